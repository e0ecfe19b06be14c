// The command window's behaviour on a text model: typing, Enter with continuation lines,
// history, transcript review, generated commands, templates, documents and output.

#include "ui/logic/command_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundations/utf8.h"
#include "ui/logic/text_model.h"
#include "unique_folder.h"

namespace orvanta {
namespace {

// Drives a CommandWindow over an in-memory TextModel and checks the text, caret, history, status
// lines and messages it leaves behind. Simulated keys pass through the window's handlers first and
// reach the model's plain editing only if no handler discards them. Entered commands come back
// through OnCommand, where a test can write output before the next prompt appears. Later tests
// open real files from a temporary folder and replace the output window with a logging fake.
// Expected strings are UTF-8 while the model holds Windows-1251, so text is converted before it is
// compared.
std::string Win(std::string_view utf8) { return Utf8ToWin1251(utf8); }

class CommandWindowTest : public ::testing::Test {
 protected:
  // The prompts and handlers have to be in place before StartInput, which already writes the
  // prompt and reports a status. Statuses and messages are stored as UTF-8 so that tests can
  // compare them with plain literals.
  CommandWindowTest() {
    window.prompt = "> ";
    window.continuationPrefix = "_ ";
    window.OnCommand = [this](const std::string& command) {
      // The command is recorded as the full string first; output receives it converted to Str255,
      // so length checks must look at commands and not at what output saw.
      commands.push_back(command);
      if (output) output(command);
    };
    window.OnStatus = [this](const Str255& text) { statuses.push_back(Win1251ToUtf8(text)); };
    window.OnMessage = [this](const Str255& text) { messages.push_back(Win1251ToUtf8(text)); };
    window.StartInput();
  }

  // One key as the toolkit delivers it: key-down, key-press for a character, the
  // control's own handling unless a handler discarded the key, key-up.
  void Press(CommandKey key, unsigned char character = 0, bool shift = false) {
    // A key discarded by KeyDown skips both KeyPress and the default editing, while KeyUp is sent
    // in every case. Keys without a character, such as Up or Home, never reach KeyPress.
    KeyEvent event;
    event.key = key;
    event.character = character;
    event.shift = shift;
    bool discarded = window.KeyDown(event);
    if (!discarded && character != 0) discarded = window.KeyPress(character);
    if (!discarded) DefaultHandling(event);
    window.KeyUp(event);
  }
  void DefaultHandling(const KeyEvent& event) {
    const std::string text = model.Text();
    const int caret = model.Caret();
    switch (event.key) {
      case CommandKey::Left:
        // A line break is two bytes but one caret step, so Left from the start of a line lands
        // before the "\r" and never between the two bytes.
        model.SetCaret(caret >= 2 && text.compare(caret - 2, 2, "\r\n") == 0 ? caret - 2 : caret - 1);
        break;
      case CommandKey::Right:
        model.SetCaret(text.compare(caret, 2, "\r\n") == 0 ? caret + 2 : caret + 1);
        break;
      case CommandKey::Backspace: model.Backspace(); break;
      case CommandKey::Enter: model.Type("\r\n"); break;
      default:
        // Control characters are dropped here, and so are keys that carry no character (0), so an
        // unhandled Up or Home changes nothing in the model.
        if (event.character >= ' ') model.Type(std::string(1, static_cast<char>(event.character)));
        break;
    }
  }
  // Sends one key per byte, so non-ASCII text would have to be passed in Windows-1251, one byte to
  // a letter. Unlike model.Type, this runs the window's handlers for each character.
  void Type(std::string_view text) {
    for (char ch : text) Press(CommandKey::Other, static_cast<unsigned char>(ch));
  }
  void Enter() { Press(CommandKey::Enter, 13); }
  void Line(std::string_view text) {
    Type(text);
    Enter();
  }
  std::string LastLine() const { return model.Line(model.LineCount() - 1); }
  std::string LastStatus() const { return statuses.empty() ? std::string() : statuses.back(); }

  TextModel model;
  // Declared after model because members are constructed in order and the window is built on the
  // model.
  CommandWindow window{model};
  std::vector<std::string> commands;
  std::vector<std::string> statuses;
  std::vector<std::string> messages;
  // Optional: while it is unset, commands produce no output and the transcript holds only prompts
  // and commands.
  std::function<void(const Str255&)> output;
};

TEST_F(CommandWindowTest, StartInputWritesThePromptAndWaitsAfterIt) {
  EXPECT_EQ(model.Text(), "> ");
  EXPECT_EQ(window.promptLength, 2);
  EXPECT_EQ(window.inputStart, 2);
  EXPECT_EQ(window.commandStart, 2);
  EXPECT_EQ(model.Caret(), 2);
  EXPECT_EQ(LastStatus(), " Ввод следующей команды");
}

TEST_F(CommandWindowTest, EnterHandsTheCommandAndStartsANewPrompt) {
  output = [this](const Str255&) { window.WriteLine("5"); };
  Type("2+3");
  EXPECT_EQ(LastStatus(), " Ввод следующей команды ");
  Enter();
  EXPECT_EQ(commands, std::vector<std::string>{"2+3"});
  // The history ends with an empty entry for the line being typed, and historyIndex points at it.
  // The last executed command is therefore at size() - 2, which later tests rely on.
  EXPECT_EQ(window.history, (std::vector<std::string>{"2+3", ""}));
  EXPECT_EQ(window.historyIndex, 1);
  EXPECT_EQ(model.Text(), "> 2+3\r\n5\r\n> ");
  EXPECT_EQ(window.inputStart, model.Length());
  EXPECT_EQ(window.commandStart, model.Length());
  EXPECT_EQ(model.Caret(), model.Length());
  EXPECT_FALSE(model.ReadOnly());
  EXPECT_FALSE(window.multiLine);
  EXPECT_EQ(LastStatus(), " Ввод следующей команды ");
  // The running status is already replaced by the input status when Enter returns, so it has to be
  // searched for in the whole list.
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), " Исполнение введенной команды"), statuses.end());
  EXPECT_GT(model.ScrollsToEnd(), 0);
}

// Write leaves the caret after "A" in mid-line; the window has to add the line break itself before
// the prompt.
TEST_F(CommandWindowTest, OutputWithoutLineEndStillLeavesThePromptOnALineOfItsOwn) {
  output = [this](const Str255&) { window.Write("A"); };
  Line("print \"A\";");
  EXPECT_EQ(model.Text(), "> print \"A\";\r\nA\r\n> ");
}

TEST_F(CommandWindowTest, KeyUpOfEnterIsDiscardedWhileTyping) {
  KeyEvent enter;
  enter.key = CommandKey::Enter;
  EXPECT_TRUE(window.KeyUp(enter));
  KeyEvent other;
  EXPECT_FALSE(window.KeyUp(other));
}

// The mark goes and the blank before it stays: "x = 1 _" and "+ 2" give " x = 1 + 2". A joined
// command also starts with one blank, which a single-line command does not get.
TEST_F(CommandWindowTest, ContinuationLinesJoinIntoOneCommandWithALeadingBlank) {
  struct Case {
    std::vector<std::string> lines;
    std::string command;
  };
  const std::vector<Case> cases = {
      {{"x = 1 _", "+ 2"}, " x = 1 + 2"},
      {{"a = 1 _", "+ 2 _", "+ 3"}, " a = 1 + 2 + 3"},
      {{"_", "b = 4"}, " b = 4"},  // the prompt and the mark alone continue
  };
  for (const Case& c : cases) {
    commands.clear();
    // Enters all lines but the last, each of which must open a continuation prompt without running
    // anything. The last line has no mark and completes the command.
    for (size_t i = 0; i + 1 < c.lines.size(); ++i) {
      Line(c.lines[i]);
      EXPECT_EQ(LastLine(), "_ ") << c.command;
      EXPECT_TRUE(window.multiLine);
      EXPECT_EQ(window.inputStart, model.Length());
      EXPECT_EQ(LastStatus(), " Ввод следующей команды ");
    }
    EXPECT_TRUE(commands.empty()) << c.command;
    Line(c.lines.back());
    EXPECT_EQ(commands, std::vector<std::string>{c.command});
    EXPECT_EQ(window.history[window.history.size() - 2], c.command);
    EXPECT_FALSE(window.multiLine);
    EXPECT_EQ(LastLine(), "> ");
  }
}

// The interpreter decides what a line too long for it means: the window cuts nothing,
// and the history keeps the whole command for Up to bring back.
TEST_F(CommandWindowTest, AJoinedCommandReachesTheInterpreterWhole) {
  const std::string part(100, 'a');
  Line(part + " _");
  Line(part + " _");
  Line(part);
  // Three parts of 100 bytes with three blanks make 303 bytes, so a cut at 255 anywhere on the way
  // would show in both the command and the history.
  const std::string joined = " " + part + " " + part + " " + part;
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], joined);
  EXPECT_EQ(window.history[window.history.size() - 2], joined);
}

TEST_F(CommandWindowTest, ALongSingleLineReachesTheInterpreterWhole) {
  const std::string line(300, '1');
  Line(line);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], line);
  Press(CommandKey::Up);
  EXPECT_EQ(LastLine(), "> " + line);
  // A generated command (a menu's, the plot dialog's) goes whole as well.
  window.ExecuteCommand(line + "+1");
  EXPECT_EQ(commands.back(), line + "+1");
}

// Three Backspaces meet two typed characters, so the last one arrives at the input start and must
// leave the prompt alone.
TEST_F(CommandWindowTest, BackspaceDeletesNothingBeforeTheInput) {
  Press(CommandKey::Backspace, 8);
  EXPECT_EQ(model.Text(), "> ");
  Type("ab");
  Press(CommandKey::Backspace, 8);
  Press(CommandKey::Backspace, 8);
  Press(CommandKey::Backspace, 8);
  EXPECT_EQ(model.Text(), "> ");
  EXPECT_EQ(model.Caret(), 2);
}

TEST_F(CommandWindowTest, UpAndDownWithOnlyTheEmptyEntryDoNothing) {
  Type("x");
  Press(CommandKey::Up);
  EXPECT_EQ(model.Text(), "> x");
  Press(CommandKey::Down);
  EXPECT_EQ(model.Text(), "> x");
  EXPECT_EQ(window.historyIndex, 0);
}

// Up stops at the oldest command and Down at the open last entry, hence the repeated steps at both
// ends. The unfinished "c" has to be kept on the first Up, or the final Down could not bring it
// back.
TEST_F(CommandWindowTest, UpAndDownBrowseTheCommandsAndComeBackToTheTypedText) {
  Line("a=1");
  Line("b=2");
  Type("c");
  const std::vector<std::pair<CommandKey, std::string>> steps = {
      {CommandKey::Up, "> b=2"},   {CommandKey::Up, "> a=1"},   {CommandKey::Up, "> a=1"},
      {CommandKey::Down, "> b=2"}, {CommandKey::Down, "> c"},   {CommandKey::Down, "> c"},
  };
  for (const auto& [key, line] : steps) {
    Press(key);
    EXPECT_EQ(LastLine(), line);
    EXPECT_EQ(model.Caret(), model.Length());
  }
  // The recalled command runs as typed.
  Press(CommandKey::Up);
  Enter();
  EXPECT_EQ(commands.back(), "b=2");
}

TEST_F(CommandWindowTest, HomeGoesToTheInputStart) {
  Type("abc");
  Press(CommandKey::Home);
  EXPECT_EQ(model.Caret(), window.inputStart);
  Type("x");
  EXPECT_EQ(LastLine(), "> xabc");
}

// With no transcript above, Left at the input start neither moves the caret into the prompt nor
// switches to review. After "ab" the caret is at 4 and the default handling takes it to 3.
TEST_F(CommandWindowTest, LeftOnTheOnlyLineIsDiscarded) {
  Press(CommandKey::Left);
  EXPECT_EQ(model.Caret(), 2);
  EXPECT_FALSE(model.ReadOnly());
  Type("ab");
  Press(CommandKey::Left);  // elsewhere Left moves as usual
  EXPECT_EQ(model.Caret(), 3);
}

TEST_F(CommandWindowTest, ReviewModeRefusesTypingAndRightReturnsToTheInput) {
  Line("1");
  Press(CommandKey::Left);
  EXPECT_TRUE(model.ReadOnly());
  // The text is "> 1", a line break and "> ", so inputStart is 7. Going back over the two-byte
  // prompt and the two-byte break gives 3, the end of the first line.
  EXPECT_EQ(model.Caret(), window.inputStart - 4);  // end of the previous line
  EXPECT_EQ(LastStatus(), " Просмотр результатов ");
  const std::string before = model.Text();
  Type("z");
  EXPECT_EQ(model.Text(), before);
  EXPECT_EQ(LastStatus(), " Просмотр результатов");
  // The default handling would only step over the line break, from 3 to 5, in front of the prompt.
  // Reaching 7 takes the window's own treatment of Right.
  Press(CommandKey::Right);
  EXPECT_FALSE(model.ReadOnly());
  EXPECT_EQ(model.Caret(), window.inputStart);
  EXPECT_EQ(LastStatus(), "Ввод следующей команды");
  Type("z");
  EXPECT_EQ(LastLine(), "> z");
}

TEST_F(CommandWindowTest, ACaretPutIntoTheTranscriptMakesTheWindowReadOnly) {
  Line("1");
  // Moving the caret in the model tells the window nothing. It notices the new position on the
  // next key, which is why read-only is checked only after a key press.
  model.SetCaret(1);  // a mouse click
  Press(CommandKey::Other, 'q');
  EXPECT_TRUE(model.ReadOnly());
  EXPECT_EQ(model.Text(), "> 1\r\n> ");
  model.SetCaret(model.Length());  // a click into the input line, then a key
  Type("q");
  EXPECT_EQ(LastLine(), "> q");
}

// The typed "si" is taken off the prompt line, the generated command is written and run there, and
// "si" returns after the new prompt. Only the generated command enters the history; inputStart
// lies two bytes before the end, in front of the restored text.
TEST_F(CommandWindowTest, AGeneratedCommandLeavesTheUnfinishedInputAfterItsOutput) {
  output = [this](const Str255&) { window.WriteLine("ok"); };
  Type("si");
  window.ExecuteCommand("load\"a.bas\"");
  EXPECT_EQ(commands, std::vector<std::string>{"load\"a.bas\""});
  EXPECT_EQ(model.Text(), "> load\"a.bas\"\r\nok\r\n> si");
  EXPECT_EQ(model.Caret(), model.Length());
  EXPECT_EQ(window.inputStart, model.Length() - 2);
  EXPECT_EQ(window.commandStart, window.inputStart);
  EXPECT_EQ(window.history, (std::vector<std::string>{"load\"a.bas\"", ""}));
  EXPECT_EQ(LastStatus(), " Ввод следующей команды");
  // The input goes on where it stood.
  Type("n(0)");
  Enter();
  EXPECT_EQ(commands.back(), "sin(0)");
}

TEST_F(CommandWindowTest, AGeneratedCommandAfterEarlierOutputKeepsTheTranscript) {
  Line("1");
  window.ExecuteCommand("2");
  EXPECT_EQ(model.Text(), "> 1\r\n> 2\r\n> ");
}

// While a continuation is open, a generated command is refused with a message and the "_ " line
// stays as it was, so the half-entered command is not broken up.
TEST_F(CommandWindowTest, AGeneratedCommandWaitsForAnUnfinishedMultiLineCommand) {
  Line("x = 1 _");
  window.ExecuteCommand("cls");
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(messages, std::vector<std::string>{"Сначала закончите ввод многострочной команды"});
  EXPECT_EQ(LastLine(), "_ ");
}

TEST_F(CommandWindowTest, TemplatesGoToTheCaretWithTheCaretAfterTheFirstBracket) {
  struct Case {
    std::string text;
    std::string line;
    int caretAfterPrompt;
  };
  const std::vector<Case> cases = {
      {"diff(,)", "> x+diff(,)", 7},
      {"sin()", "> x+sin()", 6},
      {"pi", "> x+pi", 4},
  };
  for (const Case& c : cases) {
    // The line is replaced directly in the model, which leaves inputStart at 2 since the prompt
    // has the same length. Each case thus starts from the same "x+" input.
    model.ReplaceLastLine("> x+");
    model.SetCaret(model.Length());
    const int focus = model.FocusRequests();
    window.PasteTemplate(c.text);
    EXPECT_EQ(LastLine(), c.line) << c.text;
    // Caret offsets count from the input start: "x+diff(" is 7 bytes and "x+sin(" is 6. "pi" has
    // no bracket, so the caret goes to the end, after 4.
    EXPECT_EQ(model.Caret(), window.inputStart + c.caretAfterPrompt) << c.text;
    EXPECT_EQ(model.FocusRequests(), focus + 1);
  }
}

// A lone "\r" is not inserted as text but acts as Enter on the current input line.
TEST_F(CommandWindowTest, ACarriageReturnTemplateExecutesTheLine) {
  Type("2*2");
  window.PasteTemplate("\r");
  EXPECT_EQ(commands, std::vector<std::string>{"2*2"});
  EXPECT_EQ(LastLine(), "> ");
}

// Checks two separate grounds for refusal: first the caret is in the transcript with the window
// idle, then the caret is back in the input line but the window is busy.
TEST_F(CommandWindowTest, TemplatesAreRefusedInTheTranscriptAndWhileBusy) {
  Line("1");
  model.SetCaret(0);
  window.PasteTemplate("sin()");
  EXPECT_EQ(model.Text(), "> 1\r\n> ");
  model.SetCaret(model.Length());
  window.busy = true;
  window.PasteTemplate("sin()");
  EXPECT_EQ(model.Text(), "> 1\r\n> ");
}

TEST_F(CommandWindowTest, WhileBusyKeysAndGeneratedCommandsAreIgnored) {
  window.busy = true;
  const size_t statusCount = statuses.size();
  KeyEvent up;
  up.key = CommandKey::Up;
  // False means that the key was not discarded, not that it was handled. The unchanged status
  // count shows that the window did nothing with it.
  EXPECT_FALSE(window.KeyDown(up));
  EXPECT_FALSE(window.KeyPress(13));
  window.ExecuteCommand("1");
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(statuses.size(), statusCount);
}

TEST_F(CommandWindowTest, ClearScreenInTheCalculatorLeavesAnEmptyWindowReadyForInput) {
  // The screen is cleared from inside the running command, so the window still writes its new
  // prompt afterwards and input starts at 2 again.
  output = [this](const Str255& command) {
    if (command == "cls") window.ClearScreen(true);
  };
  Line("1");
  Line("cls");
  EXPECT_EQ(model.Text(), "> ");
  EXPECT_EQ(window.inputStart, 2);
  Line("2");
  EXPECT_EQ(commands.back(), "2");

  // Called outside a command, the same clear is followed by no prompt: the text is empty and both
  // offsets are 0.
  window.ClearScreen(true);
  EXPECT_EQ(model.Text(), "");
  EXPECT_EQ(window.inputStart, 0);
  EXPECT_EQ(window.commandStart, 0);
  EXPECT_EQ(model.Caret(), 0);
}

// With false only the model is emptied. inputStart keeps its old value, here 7, although the text
// now has length 0.
TEST_F(CommandWindowTest, ClearScreenInProgramsOnlyEmptiesTheWindow) {
  Line("1");
  const int inputStart = window.inputStart;
  window.ClearScreen(false);
  EXPECT_EQ(model.Text(), "");
  EXPECT_EQ(window.inputStart, inputStart);
}

TEST(CommandWindowOutput, CaretColumnAndRowFollowTheWrittenText) {
  TextModel model;
  CommandWindow window(model);
  struct Step {
    std::function<void()> write;
    int column;
    int row;
  };
  // The steps build on each other and must run in this order. Column and row count from 1, so
  // "abc" puts the caret in column 4.
  const std::vector<Step> steps = {
      {[&] {}, 1, 2},
      {[&] { window.Write("abc"); }, 4, 2},
      {[&] { window.WriteLine("d"); }, 1, 2},  // line 1 also answers 2
      {[&] { window.WriteLine("e"); }, 1, 3},
      {[&] { window.Write("xy"); }, 3, 3},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    steps[i].write();
    EXPECT_EQ(window.CaretColumn(), steps[i].column) << i;
    EXPECT_EQ(window.CaretRow(), steps[i].row) << i;
  }
  EXPECT_EQ(model.Text(), "abcd\r\ne\r\nxy");
  // One scroll for each of the four Write and WriteLine calls.
  EXPECT_EQ(model.ScrollsToEnd(), 4);
  window.AppendLine("z");
  EXPECT_EQ(model.ScrollsToEnd(), 4);  // engine messages do not scroll
  EXPECT_EQ(window.CaretRow(), 4);
}

// After 257 bytes the caret would be in column 258. The answer stops at 255 and does not wrap
// round, which would give 2.
TEST(CommandWindowOutput, ColumnAndRowAreBytes) {
  TextModel model;
  CommandWindow window(model);
  window.Write(std::string(255, 'a'));
  window.Write("bc");
  EXPECT_EQ(window.CaretColumn(), 255);
}

// Adds a temporary folder of its own to each test and removes it with its contents afterwards. The
// base constructor runs first, so the prompt is already in the window when a document is opened.
class CommandWindowDocumentTest : public CommandWindowTest {
 protected:
  CommandWindowDocumentTest() {
    folder = UniqueTempFolder("orvanta_cmdwin_");
  }
  ~CommandWindowDocumentTest() override { std::filesystem::remove_all(folder); }
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder / name;
    // Binary mode keeps line breaks and code page bytes exactly as given. The unnamed stream is
    // closed at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::filesystem::path folder;
};

// "ПРИВЕТ" in CP866, and in Windows-1251.
const std::string kDosHello = "\x8F\x90\x88\x82\x85\x92";
const std::string kWinHello = "\xCF\xD0\xC8\xC2\xC5\xD2";

TEST_F(CommandWindowDocumentTest, OpeningADocumentConvertsItsCodePage) {
  struct Case {
    CodePage codePage;
    CodePage kept;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {CodePage::kCp866, CodePage::kCp866, "PRINT \"" + kWinHello + "\""},
      {static_cast<CodePage>(4), CodePage::kWindows1251,
       "PRINT \"" + kDosHello + "\""},  // pages above 3: no conversion
      {CodePage::kWindows1251, CodePage::kWindows1251, "PRINT \"" + kDosHello + "\""},
  };
  const std::string path = WriteFile("hello.bas", "PRINT \"" + kDosHello + "\"\r\nEND\r\n");
  for (const Case& c : cases) {
    window.editorMode = false;
    // No case expects KOI8-R, so a page left unset by OpenDocument would fail the comparison
    // below.
    window.documentCodePage = CodePage::kKoi8R;
    EXPECT_TRUE(window.OpenDocument(path, c.codePage));
    EXPECT_EQ(window.documentCodePage, c.kept) << static_cast<int>(c.codePage);
    EXPECT_EQ(model.Line(0), c.firstLine) << static_cast<int>(c.codePage);
    EXPECT_EQ(model.Line(1), "END");
    EXPECT_TRUE(window.editorMode);
    EXPECT_FALSE(model.ReadOnly());
    EXPECT_EQ(LastStatus(), "Редактирование Basic - программы");
  }
}

TEST_F(CommandWindowDocumentTest, TheTranscriptMovesToTheHistoryAndUtf8IsNotConvertedAgain) {
  Line("1");
  WriteFile("Utf8.BAS", "' Привет\n");
  EXPECT_TRUE(window.OpenDocument((folder / "utf8.bas").string(),
                                  CodePage::kCp866));  // letter case differs
  // The history now holds the transcript's lines, prompts included, in place of the executed
  // commands; otherwise it would be "1" and an empty entry.
  EXPECT_EQ(window.history, (std::vector<std::string>{"> 1", "> "}));
  // The UTF-8 text arrives in Windows-1251 even though CP866 was asked for, and the closing line
  // break adds no empty line.
  EXPECT_EQ(model.Text(), Win("' Привет"));
}

TEST_F(CommandWindowDocumentTest, AnEmptyNameGivesAnEmptyDocumentAndAMissingFileIsReported) {
  Line("1");
  EXPECT_TRUE(window.OpenDocument("", CodePage::kWindows1251));
  EXPECT_EQ(model.Text(), "");
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(window.OpenDocument((folder / "missing.bas").string(), CodePage::kWindows1251));
  ASSERT_EQ(messages.size(), 1u);
  // Finding the text at position 0 makes this a prefix check, so whatever follows the fixed
  // wording does not matter.
  EXPECT_EQ(messages[0].rfind("Ошибка открытия файла ", 0), 0u) << messages[0];
  EXPECT_TRUE(window.editorMode);
}

// Enter adds a line break, the first Backspace removes it as one unit and the second removes the
// "1", leaving "a = ". Left then puts the caret before the last blank, so "b" gives "a =b ".
TEST_F(CommandWindowDocumentTest, TheEditorLeavesEveryKeyToTheControl) {
  window.OpenDocument("", CodePage::kWindows1251);
  Type("a = 1");
  Enter();
  Press(CommandKey::Backspace, 8);
  Press(CommandKey::Backspace, 8);
  Press(CommandKey::Left);
  Type("b");
  EXPECT_EQ(model.Text(), "a =b ");
  EXPECT_TRUE(commands.empty());
  window.ExecuteCommand("1");
  EXPECT_TRUE(commands.empty());
  window.PasteTemplate("sin()");  // anywhere in the document
  EXPECT_EQ(model.Text(), "a =bsin() ");
  // In the editor "\r" becomes a line break at the caret, which the previous template left after
  // its opening bracket; no command is run.
  window.PasteTemplate("\r");
  EXPECT_EQ(model.Text(), "a =bsin(\r\n) ");
}

TEST_F(CommandWindowTest, FillFromSupplierReplacesTheTextUpToTheEndMarker) {
  const std::vector<Str255> lines = {"SUB a", "  PRINT 1", "END SUB", "\x1b", "never"};
  size_t next = 0;
  window.FillFromSupplier([&] { return lines[next++]; }, "\x1b");
  EXPECT_EQ(model.Text(), "SUB a\r\n  PRINT 1\r\nEND SUB");
  // Four calls: three lines and the marker, which is not stored. The supplier does not check its
  // index, so asking further would soon read past the vector.
  EXPECT_EQ(next, 4u);
  ASSERT_EQ(window.Lines().size(), 3u);
  EXPECT_EQ(window.Lines()[1], "  PRINT 1");
}

// A text window that records what is done with it.
class FakeTextWindow : public TextWindow {
 public:
  explicit FakeTextWindow(std::vector<std::string>& log) : log_(log) {}
  void SetCaption(const Str255& caption) override { log_.push_back("caption " + Win1251ToUtf8(caption)); }
  void SetLines(const std::vector<std::string>& lines) override {
    lines_ = lines;
    log_.push_back("lines " + std::to_string(lines.size()));
  }
  std::vector<std::string> Lines() const override { return lines_; }
  void ClearStopLink() override { log_.push_back("no stop link"); }
  void Show() override { log_.push_back("show"); }
  void Hide() override { log_.push_back("hide"); }
  // Logs the line count again to prove that the text was already in place when the modal display
  // began.
  void ShowModal() override { log_.push_back("modal " + std::to_string(lines_.size())); }

  std::vector<std::string> lines_;

 private:
  std::vector<std::string>& log_;
};

TEST_F(CommandWindowTest, TheOutputScreenShowsTheHistoryModally) {
  std::vector<std::string> log;
  window.CreateTextWindow = [&] { return std::make_unique<FakeTextWindow>(log); };
  Line("a");
  Line("b");
  window.ShowOutputScreen();
  // Three lines for two commands, as the open empty entry at the end of the history is shown too.
  EXPECT_EQ(log, (std::vector<std::string>{"no stop link", "caption Orvanta - История команд ", "lines 3",
                                           "modal 3"}));
}

TEST_F(CommandWindowTest, RunningTheDocumentKeepsItsOutputInTheHistory) {
  std::vector<std::string> log;
  window.CreateTextWindow = [&] { return std::make_unique<FakeTextWindow>(log); };
  window.OnRun = [&](TextWindow& output) {
    log.push_back("run");
    output.SetLines({"1", "2"});
  };
  window.RunDocument();  // not in the editor: nothing
  EXPECT_TRUE(log.empty());
  window.OpenDocument("", CodePage::kWindows1251);
  window.RunDocument();
  // The output window is first shown non-modally so that OnRun can fill it, then hidden and shown
  // again modally with the finished output. Its lines afterwards replace the history.
  EXPECT_EQ(log, (std::vector<std::string>{"caption Orvanta - Экран вывода программы ", "show", "run", "lines 2",
                                           "hide", "modal 2"}));
  EXPECT_EQ(window.history, (std::vector<std::string>{"1", "2"}));
  log.clear();
  window.ShowOutputScreen();
  // Entry 0 is the cleared stop link, so the caption is entry 1. It now names the program's
  // output, where the same call after typed commands names the command history.
  EXPECT_EQ(log[1], "caption Orvanta - Экран вывода программы ");
}

TEST_F(CommandWindowTest, FormattingAndTheCodePageChooserRespectTheState) {
  int formats = 0;
  window.OnFormat = [&] { ++formats; };
  window.FormatDocument();
  EXPECT_EQ(formats, 0);
  window.OpenDocument("", CodePage::kWindows1251);
  window.FormatDocument();
  EXPECT_EQ(formats, 1);

  window.ChooseDocumentCodePage();  // no chooser: the page stays
  EXPECT_EQ(window.documentCodePage, CodePage::kWindows1251);
  // The chooser flips between two pages, so if the busy call below were carried out, it would
  // switch CP866 back to Windows-1251 and be noticed.
  window.ChooseCodePage = [](CodePage current) {
    return current == CodePage::kWindows1251 ? CodePage::kCp866 : CodePage::kWindows1251;
  };
  window.ChooseDocumentCodePage();
  EXPECT_EQ(window.documentCodePage, CodePage::kCp866);
  window.busy = true;
  window.ChooseDocumentCodePage();
  EXPECT_EQ(window.documentCodePage, CodePage::kCp866);
}

}  // namespace
}  // namespace orvanta
