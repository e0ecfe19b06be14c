// What the input line adds to the command window's keys: typing from the transcript,
// completion of the word before the caret, the value of a result line, a command
// brought back; and reading numbers out of transcript lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/utf8.h"
#include "ui/logic/command_window.h"
#include "ui/logic/result_lines.h"
#include "ui/logic/text_model.h"

namespace orvanta {
namespace {

class CommandWindowInputTest : public ::testing::Test {
 protected:
  CommandWindowInputTest() {
    window.prompt = "> ";
    window.continuationPrefix = "_ ";
    window.OnCommand = [this](const std::string& command) {
      if (command == "x=2") model.Append(" x =      2 \r\n");
      if (command == "sqrt(8)") model.Append(" ans =   2.83 \r\n");
      if (command == "print 5") model.Append(" 5 \r\n");
      if (command == "w$=\"a b\"") model.Append(" w$ = a b \r\n");
      if (command == " y = 1 + 2" || command == "y = 1 + 2") model.Append(" y =      3 \r\n");
    };
    window.CompletionSource = [this](std::string_view prefix) {
      prefixes.emplace_back(prefix);
      std::vector<CompletionCandidate> found;
      for (const char* name : {"sin", "sinh", "sqrt", "скорость"})
        if (std::string_view(name).substr(0, prefix.size()) == prefix && !prefix.empty())
          found.push_back({name, CompletionKind::kFunction, "", std::string(name) + "("});
      return found;
    };
    window.StartInput();
  }
  void Command(std::string_view text) {
    model.SetCaret(model.Length());
    model.Type(std::string(text));
    window.KeyPress(13);
  }
  std::string LastLine() const { return model.Line(model.LineCount() - 1); }

  TextModel model;
  CommandWindow window{model};
  std::vector<std::string> prefixes;
};

TEST_F(CommandWindowInputTest, TypingInTheTranscriptGoesToTheEndOfTheInput) {
  Command("x=2");
  model.Type("1+");
  model.SetCaret(3);  // in the first command
  window.KeyDown({});  // the position check: review, read-only
  ASSERT_TRUE(model.ReadOnly());
  EXPECT_TRUE(window.BringCaretToInput());
  EXPECT_EQ(model.Caret(), model.Length());
  EXPECT_FALSE(model.ReadOnly());
  model.Type("1");
  EXPECT_EQ(LastLine(), "> 1+1");
  // From the input line nothing moves: typing stays where the caret is.
  model.SetCaret(window.inputStart);
  EXPECT_FALSE(window.BringCaretToInput());
  EXPECT_EQ(model.Caret(), window.inputStart);
  // Busy or in the editor the caret stays.
  model.SetCaret(0);
  window.busy = true;
  EXPECT_FALSE(window.BringCaretToInput());
  window.busy = false;
  window.editorMode = true;
  EXPECT_FALSE(window.BringCaretToInput());
  EXPECT_EQ(model.Caret(), 0);
}

// Pasted lines run one after the other, each as if typed and entered; what follows the
// last line break stays in the input line.
TEST_F(CommandWindowInputTest, PastedLinesRunAsCommands) {
  std::vector<std::string> ran;
  window.OnCommand = [&](const std::string& command) { ran.push_back(command); };
  model.Type("x");
  model.SetCaret(0);  // in the transcript: the paste goes on at the end of the input
  ASSERT_TRUE(window.PasteInput("=2\r\nsqrt(8)\ny = 1 _\r+ 2\r\nsi"));
  const std::vector<std::string> expected = {"x=2", "sqrt(8)", " y = 1 + 2"};
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(LastLine(), "> si");
  EXPECT_EQ(model.Caret(), model.Length());
  EXPECT_EQ(window.history[window.history.size() - 2], " y = 1 + 2");
  // A paste without a line break only types.
  ASSERT_TRUE(window.PasteInput("n(1)"));
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_EQ(LastLine(), "> sin(1)");
  // A closing line break runs the last line too.
  ASSERT_TRUE(window.PasteInput("\r\n"));
  EXPECT_EQ(ran.back(), "sin(1)");
  EXPECT_EQ(LastLine(), "> ");
  window.busy = true;
  EXPECT_FALSE(window.PasteInput("2\r\n"));
  window.busy = false;
  window.editorMode = true;
  EXPECT_FALSE(window.PasteInput("2\r\n"));
  EXPECT_EQ(ran.size(), 4u);
}

// The status bar follows the caret back to the input line after a paste or a recall.
TEST_F(CommandWindowInputTest, BackInTheInputLineTheStatusSaysSo) {
  std::vector<std::string> statuses;
  window.OnStatus = [&](const Str255& text) { statuses.push_back(Win1251ToUtf8(text.View())); };
  Command("x=2");
  const KeyEvent left{CommandKey::Left};
  window.KeyDown(left);  // into the transcript
  ASSERT_EQ(statuses.back(), " Просмотр результатов ");
  ASSERT_TRUE(window.PasteInput("1"));
  EXPECT_EQ(statuses.back(), " Ввод следующей команды");
  model.SetCaret(window.inputStart);
  window.KeyDown(left);
  ASSERT_EQ(statuses.back(), " Просмотр результатов ");
  ASSERT_TRUE(window.RecallCommand(0));
  EXPECT_EQ(statuses.back(), " Ввод следующей команды");
}

TEST_F(CommandWindowInputTest, CompletionOfTheWordBeforeTheCaret) {
  struct Case {
    const char* typed;
    std::vector<std::string> names;
    const char* prefix;
  };
  const Case cases[] = {
      {"2*si", {"sin", "sinh"}, "si"},
      {"sq", {"sqrt"}, "sq"},
      {"x+", {}, ""},
      {"1+ск", {"скорость"}, "ск"},
  };
  for (const Case& c : cases) {
    model.ReplaceLastLine("> ");
    model.SetCaret(model.Length());
    model.Type(Utf8ToWin1251(c.typed));
    const CommandWindow::Completion completion = window.CompletionAtCaret();
    std::vector<std::string> names;
    for (const CompletionCandidate& candidate : completion.candidates) names.push_back(candidate.name);
    EXPECT_EQ(names, c.names) << c.typed;
    EXPECT_EQ(prefixes.back(), c.prefix) << c.typed;
    EXPECT_EQ(completion.wordStart, model.Length() - static_cast<int>(Utf8ToWin1251(c.prefix).size())) << c.typed;
  }
  // The chosen name replaces the word, the text after the caret stays.
  model.ReplaceLastLine("> 2*si+1");
  model.SetCaret(model.Length() - 2);
  const CommandWindow::Completion completion = window.CompletionAtCaret();
  ASSERT_EQ(completion.candidates.size(), 2u);
  window.ApplyCompletion(completion.wordStart, completion.candidates[1]);
  EXPECT_EQ(LastLine(), "> 2*sinh(+1");
  EXPECT_EQ(model.Caret(), model.Length() - 2);
  // Before a bracket already typed, none is added; the caret goes after it.
  model.ReplaceLastLine("> sq(2)");
  model.SetCaret(model.Length() - 3);
  const CommandWindow::Completion before = window.CompletionAtCaret();
  ASSERT_EQ(before.candidates.size(), 1u);
  window.ApplyCompletion(before.wordStart, before.candidates[0]);
  EXPECT_EQ(LastLine(), "> sqrt(2)");
  EXPECT_EQ(model.Caret(), model.Length() - 2);
  // A Cyrillic name arrives in Windows-1251.
  model.ReplaceLastLine(Utf8ToWin1251("> ск"));
  model.SetCaret(model.Length());
  const CommandWindow::Completion cyrillic = window.CompletionAtCaret();
  ASSERT_EQ(cyrillic.candidates.size(), 1u);
  window.ApplyCompletion(cyrillic.wordStart, cyrillic.candidates[0]);
  EXPECT_EQ(Win1251ToUtf8(LastLine()), "> скорость(");
}

// No word before the caret: Ctrl+Space asks for every name, Tab for none.
TEST_F(CommandWindowInputTest, EveryNameWhenAskedWithNoWord) {
  window.CompletionSource = [](std::string_view prefix) {
    std::vector<CompletionCandidate> found;
    for (const char* name : {"pi", "sin"})
      if (std::string_view(name).substr(0, prefix.size()) == prefix) found.push_back({name, CompletionKind::kFunction, "", name});
    return found;
  };
  model.Type("2+");
  EXPECT_TRUE(window.CompletionAtCaret().candidates.empty());
  const CommandWindow::Completion every = window.CompletionAtCaret(true);
  ASSERT_EQ(every.candidates.size(), 2u);
  EXPECT_EQ(every.wordStart, model.Length());
  window.ApplyCompletion(every.wordStart, every.candidates[0]);
  EXPECT_EQ(LastLine(), "> 2+pi");
  // With a word, the same names either way.
  model.Type("+s");
  EXPECT_EQ(window.CompletionAtCaret(true).candidates.size(), 1u);
  EXPECT_EQ(window.CompletionAtCaret().candidates.size(), 1u);
}

TEST_F(CommandWindowInputTest, NoCompletionOutsideTheInputLine) {
  Command("x=2");
  model.Type("si");
  model.SetCaret(3);
  EXPECT_TRUE(window.CompletionAtCaret().candidates.empty());
  model.SetCaret(model.Length());
  window.busy = true;
  EXPECT_TRUE(window.CompletionAtCaret().candidates.empty());
  window.busy = false;
  EXPECT_EQ(window.CompletionAtCaret().candidates.size(), 2u);
}

TEST_F(CommandWindowInputTest, ValueOfTheResultLineOrTheLastResult) {
  EXPECT_EQ(window.ValueToCopy(), "");
  Command("x=2");
  Command("sqrt(8)");
  Command("y");  // writes nothing
  // The caret in the input line: the last result.
  EXPECT_EQ(window.ValueToCopy(), "2.83");
  // On a result line: that one's.
  model.SetCaret(static_cast<int>(model.Text().find(" x =")) + 2);
  EXPECT_EQ(window.ValueToCopy(), "2");
  // On a command line: the last result again.
  model.SetCaret(1);
  EXPECT_EQ(window.ValueToCopy(), "2.83");
  Command("print 5");
  EXPECT_EQ(window.ValueToCopy(), "5");
  // A text result is a result too.
  Command("w$=\"a b\"");
  EXPECT_EQ(window.ValueToCopy(), "a b");
}

TEST_F(CommandWindowInputTest, AnEarlierCommandBackInTheInputLine) {
  Command("x=2");
  Command("sqrt(8)");
  model.Type("abc");
  // Line 0 "> x=2", 1 " x = 2", 2 "> sqrt(8)", 3 " ans = 2.83", 4 the input.
  EXPECT_TRUE(window.RecallCommand(2));
  EXPECT_EQ(LastLine(), "> sqrt(8)");
  EXPECT_EQ(model.Caret(), model.Length());
  EXPECT_EQ(window.inputStart, model.Length() - 7);
  window.KeyPress(13);
  EXPECT_EQ(model.Line(model.LineCount() - 2), " ans =   2.83 ");
  // A result line, the input line itself: nothing.
  model.Type("q");
  EXPECT_FALSE(window.RecallCommand(1));
  EXPECT_FALSE(window.RecallCommand(model.LineCount() - 1));
  EXPECT_EQ(LastLine(), "> q");
}

TEST_F(CommandWindowInputTest, AContinuedCommandComesBackWhole) {
  Command("y = 1 _");
  Command("+ _");
  Command("2");
  Command("x=2");
  // 0 "> y = 1 _", 1 "_ + _", 2 "_ 2", 3 " y = 3", 4 "> x=2", 5 " x = 2", 6 the input.
  ASSERT_EQ(model.Line(1), "_ + _");
  // From any of its lines, the command as Enter joined it.
  for (int line : {0, 1, 2}) {
    ASSERT_TRUE(window.RecallCommand(line)) << line;
    EXPECT_EQ(LastLine(), "> y = 1 + 2") << line;
  }
  window.KeyPress(13);
  EXPECT_EQ(model.Line(model.LineCount() - 2), " y =      3 ");
  // The prompt line of a command that did not continue stands alone.
  ASSERT_TRUE(window.RecallCommand(4));
  EXPECT_EQ(LastLine(), "> x=2");
  // Output that looks like a continuation belongs to no command.
  model.SetCaret(model.Length());
  model.Append("\r\n a _\r\n_ b\r\n> ");
  window.inputStart = window.commandStart = model.Length();
  EXPECT_FALSE(window.RecallCommand(model.LineCount() - 2));
}

TEST_F(CommandWindowInputTest, UndoAndRedoInTheInputLine) {
  EXPECT_FALSE(window.UndoInput());
  window.NoteInputEdit();
  model.Type("sin");
  window.NoteInputEdit();
  model.Type("(1)");
  model.SetCaret(model.Length() - 1);
  window.NoteInputEdit();
  model.Backspace();
  EXPECT_EQ(LastLine(), "> sin()");
  ASSERT_TRUE(window.UndoInput());
  EXPECT_EQ(LastLine(), "> sin(1)");
  EXPECT_EQ(model.Caret(), model.Length() - 1);
  ASSERT_TRUE(window.UndoInput());
  EXPECT_EQ(LastLine(), "> sin");
  ASSERT_TRUE(window.UndoInput());
  EXPECT_EQ(LastLine(), "> ");
  EXPECT_FALSE(window.UndoInput());
  ASSERT_TRUE(window.RedoInput());
  EXPECT_EQ(LastLine(), "> sin");
  ASSERT_TRUE(window.RedoInput());
  EXPECT_EQ(LastLine(), "> sin(1)");
  // A new edit drops what could be redone.
  window.NoteInputEdit();
  model.Type("+");
  EXPECT_FALSE(window.RedoInput());
  // The transcript is never undone: after Enter the old input line is out of reach.
  Command("x=2");
  EXPECT_FALSE(window.UndoInput());
  EXPECT_EQ(model.Line(0), "> sin(1+)x=2");  // redo put the caret back before ")"
  window.NoteInputEdit();
  model.Type("7");
  ASSERT_TRUE(window.UndoInput());
  EXPECT_EQ(LastLine(), "> ");
  EXPECT_EQ(model.Line(0), "> sin(1+)x=2");  // redo put the caret back before ")"
}

TEST_F(CommandWindowInputTest, CharactersTypedOneAfterTheOtherAreUndoneTogether) {
  auto typeKey = [this](const char* character) {
    window.NoteInputEdit(CommandWindow::InputEdit::kTyping);
    model.Type(character);
  };
  for (const char* character : {"s", "i", "n"}) typeKey(character);
  window.NoteInputEdit();  // a completion or a paste ends the run
  model.Type("(");
  for (const char* character : {"1", "2"}) typeKey(character);
  model.SetCaret(model.Length() - 1);  // the caret moved: a new run
  typeKey("0");
  EXPECT_EQ(LastLine(), "> sin(102");
  const char* steps[] = {"> sin(12", "> sin(", "> sin", "> "};
  for (const char* step : steps) {
    ASSERT_TRUE(window.UndoInput()) << step;
    EXPECT_EQ(LastLine(), step);
  }
  EXPECT_FALSE(window.UndoInput());
  ASSERT_TRUE(window.RedoInput());
  EXPECT_EQ(LastLine(), "> sin");
  // Typing after an undo starts a run of its own.
  typeKey("h");
  ASSERT_TRUE(window.UndoInput());
  EXPECT_EQ(LastLine(), "> sin");
}

TEST(ResultLinesTest, ValueOfALine) {
  struct Case {
    const char* line;
    const char* value;
  };
  const Case cases[] = {
      {" x =   1.00 ", "1.00"},
      {" ans =      5 ", "5"},
      {" y = -2.5E+0003 ", "-2.5E+0003"},
      {" a(1,2) =   3.50 ", "3.50"},
      {" 1.41421356237310E+0000 ", "1.41421356237310E+0000"},
      {" z = Inf ", "Inf"},
      {" k% =      5 ", "5"},
      // Texts: the echo's one blank at each end is not the text's, its own blanks are.
      {" s$ = hello world ", "hello world"},
      {" s$ =   sp   ", "  sp  "},
      {" n$(2) = x=1 ", "x=1"},
      {" t$ = \"q\"", "q"},  // the variable listing quotes a text
      {" w$ = слово ", "слово"},
      {"> x = 5", ""},
      {"> 2+3", ""},
      {" string : sqrt(2", ""},
      {"Код ошибки :       87;", ""},
      {" x = abc ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultValue(Utf8ToWin1251(c.line)), Utf8ToWin1251(c.value)) << c.line;
}

TEST(ResultLinesTest, NumberUnderAColumn) {
  struct Case {
    const char* line;
    int column;
    int start;
    int length;
  };
  const Case cases[] = {
      {" ans =   2.83 ", 10, 9, 4},   // on the point
      {" ans =   2.83 ", 9, 9, 4},    // on the first digit
      {" ans =   2.83 ", 12, 9, 4},   // on the last digit
      {" ans =   2.83 ", 3, 0, 0},    // on the name
      {" ans =   2.83 ", 13, 0, 0},   // on the blank after
      {" 1.41421356237310E+0000 ", 20, 1, 22},
      {" y = -2.5 ", 7, 5, 4},        // the sign belongs to it
      {"> 2-3", 4, 4, 1},             // a minus between numbers does not
      {"> x2+1", 3, 0, 0},            // a digit in a name is no number
      {"> x2+1", 5, 5, 1},
      {" .5 ", 1, 1, 2},
  };
  for (const Case& c : cases) {
    const TextSpan span = NumberAt(c.line, c.column);
    EXPECT_EQ(span.length, c.length) << c.line << " @" << c.column;
    if (c.length > 0) {
      EXPECT_EQ(span.start, c.start) << c.line << " @" << c.column;
    }
  }
}

}  // namespace
}  // namespace orvanta
