/*
 * Drives ConsoleHost as a pipe and as a terminal and checks what reaches the output and error
 * streams, the caret and the line reader. A test builds a fixture, queues the replies the host is
 * to read, calls the host, and then compares the captured text, the caret position and the prompts
 * shown or replies left over. Replies and a stop flag have to be in place before the call that
 * uses them. The diary tests also write real files, in a temporary folder made for each test.
 */
#include "cli/console_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/fake_line_source.h"
#include "foundations/utf8.h"
#include "param_text.h"
#include "unique_folder.h"

namespace orvanta {
namespace {

// Literals here are UTF-8; this gives the Str255 form in which the tests hand Cyrillic text to the
// host.
Str255 Win(std::string_view utf8) { return Utf8ToStr255(utf8); }

struct ConsoleFixture {
  explicit ConsoleFixture(bool terminal) : host(out, err, input, terminal) {}
  std::ostringstream out;
  std::ostringstream err;
  FakeLineSource input;
  // Members are built in the order declared, so the streams and the reply queue, which the host is
  // given, must stay above it.
  ConsoleHost host;
};

// ---- Output text and caret ------------------------------------------------------------

struct OutputCase {
  std::vector<std::string> writes;  // UTF-8 pieces; a piece ending in "\r\n" is WriteLine
  std::string out;                  // what reaches the stream
  int column;
  // One more than the line ends written, but no less than 2: none and one both give 2, two give 3
  // and three give 4.
  int row;
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << orvanta::testing::QuotedList(c.writes); }

class ConsoleOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ConsoleOutputTest, ConvertsTextAndFollowsTheCaret) {
  const OutputCase& c = GetParam();
  for (bool terminal : {false, true}) {
    ConsoleFixture f(terminal);
    for (const std::string& piece : c.writes) {
      // Just the last line end is cut off, since WriteLine adds its own: the piece with one, two
      // and three keeps two line ends inside its text. A piece of nothing but CR LF becomes
      // WriteLine of an empty text.
      if (piece.size() >= 2 && piece.compare(piece.size() - 2, 2, "\r\n") == 0) {
        f.host.WriteLine(Win(piece.substr(0, piece.size() - 2)));
      } else {
        f.host.Write(Win(piece));
      }
    }
    EXPECT_EQ(f.out.str(), c.out) << "terminal " << terminal;
    EXPECT_EQ(f.host.CaretColumn(), c.column) << "terminal " << terminal;
    EXPECT_EQ(f.host.CaretRow(), c.row) << "terminal " << terminal;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConsoleOutputTest,
    ::testing::Values(
        OutputCase{{}, "", 1, 2},
        OutputCase{{"abc"}, "abc", 4, 2},
        OutputCase{{"abc", "de\r\n"}, "abcde\n", 1, 2},
        OutputCase{{"a\r\n", "b\r\n", "c"}, "a\nb\nc", 2, 3},
        // Cyrillic leaves as UTF-8; a column counts characters, not bytes.
        OutputCase{{"Привет"}, "Привет", 7, 2},
        // Line ends inside a text: CR LF, and the LF CR of some engine messages.
        OutputCase{{"x\r\ny"}, "x\ny", 2, 2},
        OutputCase{{"x\n\ry"}, "x\ny", 2, 2},
        OutputCase{{"one\r\ntwo\r\nthree\r\n"}, "one\ntwo\nthree\n", 1, 4},
        OutputCase{{"", "\r\n"}, "\n", 1, 2}));

TEST(ConsoleHost, ClearScreenClearsOnlyATerminal) {
  ConsoleFixture pipe(false);
  pipe.host.WriteLine("1");
  pipe.host.Write("22");
  pipe.host.ClearScreen(true);
  EXPECT_EQ(pipe.out.str(), "1\n22");
  EXPECT_EQ(pipe.host.CaretColumn(), 3);

  ConsoleFixture terminal(true);
  // Two lines and 33 leave the caret at column 3 of row 3, so the return to column 1, row 2 can be
  // told from no change.
  terminal.host.WriteLine("1");
  terminal.host.WriteLine("2");
  terminal.host.Write("33");
  terminal.host.ClearScreen(true);
  EXPECT_EQ(terminal.out.str(), "1\n2\n33\x1b[H\x1b[2J");
  EXPECT_EQ(terminal.host.CaretColumn(), 1);
  EXPECT_EQ(terminal.host.CaretRow(), 2);
}

// ---- INPUT ----------------------------------------------------------------------------

TEST(ConsoleHost, InputOnAPipeReadsTheNextLineAndEchoesIt) {
  ConsoleFixture f(false);
  f.input.Line("12,5 ёж");
  f.host.Write(Win("Value "));
  const Str255 answer(f.host.InputLine(Win("Value ")));
  EXPECT_EQ(answer, Win("12,5 ёж"));
  EXPECT_EQ(f.out.str(), "Value 12,5 ёж");
  // Six characters of prompt and seven of answer put the caret at 6 + 7 + 1 = 14; the echo adds no
  // line end.
  EXPECT_EQ(f.host.CaretColumn(), 14);

  // At the end of the input the dialog counts as cancelled: nothing, no echo.
  EXPECT_TRUE(f.host.InputLine("x").empty());
  EXPECT_EQ(f.out.str(), "Value 12,5 ёж");
}

TEST(ConsoleHost, InputTakesALongLineWhole) {
  ConsoleFixture f(false);
  std::string line;
  for (int i = 0; i < 100; ++i) line += "Слово" + std::to_string(i % 10) + "    ";  // 1,000 bytes
  f.input.Line(line);
  const std::string answer = f.host.InputLine("");
  // Each of the 100 pieces has ten characters: 15 bytes in UTF-8, ten after conversion, so 1,500
  // bytes read become 1,000.
  EXPECT_EQ(answer.size(), 1000u);
  EXPECT_EQ(answer, Utf8ToWin1251(line));
  EXPECT_EQ(f.out.str(), line);
}

TEST(ConsoleHost, InputOnATerminalEditsTheAnswerBehindThePrompt) {
  ConsoleFixture f(true);
  f.input.Line("42");
  f.host.WriteLine("first");
  f.host.Write(Win("Число "));
  const std::string answer = f.host.InputLine(Win("Число "));
  EXPECT_EQ(answer, "42");
  // The editor redraws the line so far as its prompt; after Enter the cursor goes
  // back up to the end of the answer, which the terminal shows already.
  ASSERT_EQ(f.input.prompts.size(), 1u);
  EXPECT_EQ(f.input.prompts[0], "Число ");
  // CR and 1A go to the start of the row above, where the answer was typed, and 9G to column 9:
  // six characters of prompt, two of answer, plus one. The answer itself is not written again.
  EXPECT_EQ(f.out.str(), "first\nЧисло \r\x1b[1A\x1b[9G");
  EXPECT_EQ(f.host.CaretColumn(), 9);
  f.host.WriteLine("");
  EXPECT_EQ(f.host.CaretColumn(), 1);
}

TEST(ConsoleHost, CtrlCDuringInputCancelsItAndStopsTheRun) {
  ConsoleFixture f(true);
  bool stop = false;
  f.host.BindStopFlag(&stop);
  f.input.Interrupt();
  EXPECT_TRUE(f.host.InputLine("?").empty());
  EXPECT_TRUE(stop);
}

// ---- Message boxes and questions ------------------------------------------------------------

TEST(ConsoleHost, MessageBoxGoesToTheErrorStreamAndWaitsOnlyOnATerminal) {
  ConsoleFixture pipe(false);
  pipe.input.Line("not a reply");
  pipe.host.ShowMessageBox(Win("Ошибка перезаписи файла") + "\r\n" + "d.txt");
  EXPECT_EQ(pipe.err.str(), "Ошибка перезаписи файла\nd.txt\n");
  EXPECT_EQ(pipe.out.str(), "");
  EXPECT_EQ(pipe.input.replies.size(), 1u);  // nothing was read

  ConsoleFixture terminal(true);
  // Two replies are queued so that one left over proves exactly one was read.
  terminal.input.Line("").Line("next");
  terminal.host.WaitForUser();
  EXPECT_EQ(terminal.err.str(), " нажмите OK для продолжения\n");
  EXPECT_EQ(terminal.input.replies.size(), 1u);  // Enter was waited for
}

TEST(ConsoleHost, QuitIsConfirmedOnAPipe) {
  ConsoleFixture f(false);
  EXPECT_TRUE(f.host.ConfirmDialog(Win("Хотите выйти?")));
  EXPECT_EQ(f.err.str(), "Хотите выйти?\n");
  EXPECT_TRUE(f.input.prompts.empty());
}

TEST(ConsoleHost, TerminalQuestionsTakeYesOrNo) {
  struct Case {
    std::vector<std::string> replies;
    bool answer;
    size_t asked;
  };
  // Case and surrounding spaces do not matter, in Latin or Cyrillic. A reply that is neither yes
  // nor no, the empty one included, brings the question again: maybe, empty, y needs three
  // prompts.
  const Case cases[] = {
      {{"y"}, true, 1},   {{"Yes"}, true, 1},  {{" да "}, true, 1}, {{"Д"}, true, 1},
      {{"n"}, false, 1},  {{"НЕТ"}, false, 1}, {{"maybe", "", "y"}, true, 3},
      {{}, false, 1},  // the end of the input says no
  };
  for (const Case& c : cases) {
    ConsoleFixture f(true);
    for (const std::string& reply : c.replies) f.input.Line(reply);
    EXPECT_EQ(f.host.ConfirmDialog(Win("Хотите выйти?")), c.answer) << c.replies.size();
    EXPECT_EQ(f.input.prompts.size(), c.asked);
    EXPECT_EQ(f.err.str().rfind("Хотите выйти? (y/n)\n", 0), 0u);
  }
}

TEST(ConsoleHost, ConfirmedQuitEndsTheSession) {
  ConsoleFixture f(false);
  int actions = 0;
  f.host.SetTerminateAction([&] {
    // The action runs inside Terminate, with the request already visible to it.
    EXPECT_TRUE(f.host.TerminationRequested());
    ++actions;
  });
  EXPECT_FALSE(f.host.TerminationRequested());
  f.host.Terminate();
  EXPECT_EQ(actions, 1);
}

// ---- Events -------------------------------------------------------------------------

TEST(ConsoleHost, PendingEventsTurnCtrlCIntoStop) {
  ConsoleFixture f(false);
  bool stop = false;
  bool interrupted = false;
  f.host.BindStopFlag(&stop);
  // The exchange hands back the flag and clears it, so one interrupt is reported once; the last
  // check below shows that the host did ask.
  f.host.SetInterruptCheck([&] { return std::exchange(interrupted, false); });
  f.host.ProcessPendingEvents();
  EXPECT_FALSE(stop);
  interrupted = true;
  f.host.ProcessPendingEvents();
  EXPECT_TRUE(stop);
  EXPECT_FALSE(interrupted);
}

// ---- DIARY ------------------------------------------------------------------------------

class DiaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = UniqueTempFolder("orvanta_diary_");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST_F(DiaryTest, SavesTheCommandsWithCrLf) {
  ConsoleFixture f(false);
  f.host.RecordCommand("x=1");
  f.host.RecordCommand(Win("print \"ёж\""));
  const std::filesystem::path path = folder_ / "d.txt";
  // Quotes and spaces around the name have to be dropped, or no file would stand at path.
  f.host.SaveDiary("  \"" + Str255(path.string()) + "\" ");
  // The file keeps the host's single-byte text, not UTF-8, with CR LF after each command.
  EXPECT_EQ(FileText(path), "x=1\r\n" + Win("print \"ёж\"").ToString() + "\r\n");
  EXPECT_EQ(f.err.str(), "");
}

TEST_F(DiaryTest, MissingFolderIsReportedAndNothingIsWritten) {
  ConsoleFixture f(false);
  f.host.RecordCommand("x=1");
  const std::filesystem::path path = folder_ / "none" / "d.txt";
  f.host.SaveDiary(Str255(path.string()));
  EXPECT_EQ(f.err.str(),
            " Ошибка сохранения(путь не найден)дневника в файл-\n" + path.string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none"));
}

TEST_F(DiaryTest, UnwritableFileIsReported) {
  ConsoleFixture f(false);
  const std::filesystem::path path = folder_ / "sub";
  std::filesystem::create_directories(path);  // a folder cannot be written as a file
  f.host.SaveDiary(Str255(path.string()));
  EXPECT_EQ(f.err.str(), "Ошибка перезаписи файла\n" + path.string() + "\n");
}

}  // namespace
}  // namespace orvanta
