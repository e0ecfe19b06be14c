// Reading program files: lines of at most 255 characters, line ends, UTF-8 files
// against files in the chosen code page, continuation lines, the empty program,
// a missing file, and Stop while reading.

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/code_pages.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/program_file.h"
#include "interpreter/interpreter_probe.h"
#include "loading_files.h"

namespace orvanta {
namespace {

// Checks program reading at two levels: the line reader alone, and the interpreter loading whole
// programs through it. Test files are written to temporary paths. The reader decides on UTF-8 for
// the file as a whole and delivers lines without their ends. The loader puts them behind "DEFDBL
// A-Z", joining continuation lines, converting from the source to the target code page and
// expanding include directives in place. Code pages therefore have to be set before loading.
// Pending events are handled between lines, which is where a stop request takes effect.
class ProgramFileTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines(const std::string& bytes, bool* utf8 = nullptr) {
    const std::string path = files.Write("lines.txt", bytes);
    ProgramFile file;
    EXPECT_TRUE(file.Open(path));
    if (utf8) *utf8 = file.IsUtf8();
    std::vector<std::string> lines;
    Str255 line;
    while (file.ReadLine(line)) lines.push_back(line.ToString());
    // ReadLine returns false at the end of the file, and this check makes sure that the loop did
    // not end because of a read failure instead.
    EXPECT_FALSE(file.Failed());
    return lines;
  }
  TempFiles files;
};

TEST_F(ProgramFileTest, LinesWithoutTheirEnds) {
  // A final line end closes the last line and does not start an empty one, while an empty line in
  // the middle is kept. Both kinds of line end may occur in one file.
  EXPECT_EQ(Lines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(Lines("a\n"), (std::vector<std::string>{"a"}));
  EXPECT_EQ(Lines(""), (std::vector<std::string>{}));
}

TEST_F(ProgramFileTest, LongLinesKeepTheirFirst255Characters) {
  const std::string latin(300, 'A');
  // The characters beyond 255 are discarded up to the line end. They do not reappear as a line of
  // their own, so "B" is the second line.
  EXPECT_EQ(Lines(latin + "\nB"), (std::vector<std::string>{std::string(255, 'A'), "B"}));
  // UTF-8: 300 two-byte letters become 255 Windows-1251 letters.
  std::string cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "Ж";
  bool utf8 = false;
  const std::vector<std::string> lines = Lines(cyrillic, &utf8);
  EXPECT_TRUE(utf8);
  ASSERT_EQ(lines.size(), 1u);
  // The limit applies after conversion. Counted in bytes, 255 would hold just 127 whole two-byte
  // letters.
  EXPECT_EQ(lines[0], std::string(255, '\xC6'));
}

TEST_F(ProgramFileTest, Utf8OnlyWhenValidAndNotPlainAscii) {
  struct Case {
    std::string bytes;
    bool utf8;
    std::string first;  // the first line as delivered, Windows-1251
  };
  const Case cases[] = {
      {"PRINT 1", false, "PRINT 1"},
      {"\xEF\xBB\xBFX=\"\xD0\xAF\"", true, "X=\"\xDF\""},        // byte-order mark dropped
      {"X=\"\xDF\"", false, "X=\"\xDF\""},                         // Windows-1251: invalid UTF-8
      {"X=\"\xD0\xAF\"\n\xFF", false, "X=\"\xD0\xAF\""},           // one bad byte anywhere
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected answer makes the comparison fail if the flag is
    // never written.
    bool utf8 = !c.utf8;
    const std::vector<std::string> lines = Lines(c.bytes, &utf8);
    EXPECT_EQ(utf8, c.utf8) << c.bytes;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.first);
  }
}

TEST_F(ProgramFileTest, FoldersAndMissingFilesDoNotOpen) {
  ProgramFile file;
  EXPECT_FALSE(file.Open(files.Path("missing.bas")));
  EXPECT_FALSE(file.Open(files.Path("")));
  EXPECT_FALSE(file.AtEnd() && file.IsOpen());
}

class LoadingFileTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartProgramMode();
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
  }
  void LoadMain(const std::string& path) {
    interpreter.LoadProgramFile(Str255(path));
  }
  TempFiles files;
};

TEST_F(LoadingFileTest, AnEmptyProgramIsDefdblAndEnd) {
  const std::string path = files.Write("empty.bas", "");
  LoadMain(path);
  // The added END belongs to the empty program. A file with a single PRINT line, as in the code
  // page test below, gives two rows and no END.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z", "END"}));
  EXPECT_EQ(Output(), "Открытие " + path + "\r\nЗагрузка с " + path + "\r\n");
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(LoadingFileTest, AMissingProgramFileReportsError4) {
  const std::string path = files.Path("missing.bas");
  interpreter.RunProgramFile(Str255(path));
  EXPECT_EQ(Output(), "Открытие " + path + "\r\n Файл : " + path +
                          "\r\nСтрока :      1 (Внутренняя нумерация) \r\n"
                          "Код ошибки :        4;Ошибка открытия файла \r\n string : \r\n");
}

TEST_F(LoadingFileTest, ContinuationLinesAreJoinedAndTheLastKeepsItsUnderscore) {
  // "X=1+_" and "2" become X=1+2, which prints 3. The last underscore has no line to join and
  // stays in the text.
  LoadMain(files.Write("joined.bas", "X=1+_\r\n2\r\n\r\nPRINT X\r\nREM END_"));
  ASSERT_FALSE(interpreter.HasError()) << Output();
  EXPECT_EQ(Rows().back().back(), '_');
  ClearOutput();
  interpreter.RunProgram();
  EXPECT_EQ(Output(), " 3.00000000000E+0000 \r\n");
}

TEST_F(LoadingFileTest, Utf8FilesAndFilesInTheChosenCodePage) {
  const Str255 word = Utf8ToStr255("Привет");  // Windows-1251
  struct Case {
    const char* what;
    std::string bytes;
    CodePage sourceCodePage;
  };
  const Case cases[] = {
      {"UTF-8, whatever the code page", "PRINT \"Привет\"", CodePage::kCp866},
      {"DOS",
       "PRINT \"" + ConvertText(word, CodePage::kWindows1251, CodePage::kCp866).ToString() + "\"",
       CodePage::kCp866},
      {"KOI-8",
       "PRINT \"" + ConvertText(word, CodePage::kWindows1251, CodePage::kKoi8R).ToString() + "\"",
       CodePage::kKoi8R},
      {"ISO",
       "PRINT \"" + ConvertText(word, CodePage::kWindows1251, CodePage::kIso8859_5).ToString() +
           "\"",
       CodePage::kIso8859_5},
      {"Windows", "PRINT \"" + word.ToString() + "\"", CodePage::kWindows1251},
  };
  for (const Case& c : cases) {
    StartProgramMode();
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
    interpreter.SetSourceCodePage(c.sourceCodePage);
    LoadMain(files.Write("page.bas", c.bytes));
    ASSERT_EQ(interpreter.LineCount(), 2) << c.what;
    // Index 1 is row 2, behind DEFDBL. The target page is Windows-1251 in each case, so five
    // different byte sequences must end as the same stored word.
    EXPECT_NE(Rows()[1].find("\"" + word.ToString() + "\""), std::string::npos) << c.what;
  }
}

TEST_F(LoadingFileTest, IncludedModulesStandWhereTheirDirectiveStands) {
  // The files are written from the inside out because each directive needs the path of the next
  // one. Both comment forms, the apostrophe and REM, carry a directive, and the Begin row takes
  // its place.
  const std::string inner = files.Write("inner.inc", "C=3\n");
  const std::string outer = files.Write("outer.inc", "B=2\n' $INCLUDE \"" + inner + "\"\n");
  LoadMain(files.Write("main.bas", "A=1\nREM $INCLUDE \"" + outer + "\"\nD=4\n"));
  ASSERT_FALSE(interpreter.HasError()) << Output();
  const std::string begin = "REM #Begin Module \"";
  const std::string end = "REM #End   Module \"";
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z", "A=1", begin + outer + "\"", "B=2",
                                              begin + inner + "\"", "C=3", end + inner + "\"",
                                              end + outer + "\"", "D=4"}));
}

TEST_F(LoadingFileTest, AModuleThatIncludesItselfIsRefused) {
  // The path is needed before the file exists, since the file names itself. The main program opens
  // it, and its own directive then meets a module that is still open, which raises error 50.
  const std::string path = files.Path("self.inc");
  files.Write("self.inc", "X=1\nREM $INCLUDE \"" + path + "\"\n");
  LoadMain(files.Write("main.bas", "REM $INCLUDE \"" + path + "\"\n"));
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_NE(Output().find("Код ошибки :       50;"), std::string::npos) << Output();
  // The list of open modules must be emptied on failure too, or a later load would find the module
  // still marked as open.
  EXPECT_TRUE(InterpreterProbe::Loading(interpreter).OpenModules.empty());
}

TEST_F(LoadingFileTest, StopEndsTheReadingAtTheNextLine) {
  std::string program;
  for (int i = 0; i < 1000; ++i) program += "X=" + std::to_string(i) + "\n";
  int calls = 0;
  host.onPendingEvents = [&](bool*) {
    // One event call comes with each line, so the tenth call ends the reading after about ten of
    // the 1000 lines. The bounds leave room for the DEFDBL row and the line in progress. A stop
    // here is not an error.
    if (++calls == 10) interpreter.RequestStop();
  };
  LoadMain(files.Write("long.bas", program));
  EXPECT_LT(interpreter.LineCount(), 20);
  EXPECT_GT(interpreter.LineCount(), 5);
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(LoadingFileTest, EveryLineYieldsToPendingEvents) {
  LoadMain(files.Write("three.bas", "A=1\nB=2\nC=3\n"));
  // The DEFDBL row does not come from the file and adds no call.
  EXPECT_EQ(host.pendingEventCalls, 3);
}

}  // namespace
}  // namespace orvanta
