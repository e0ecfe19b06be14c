// Modules and command files: LOAD with its bracket rows and the procedures it
// registers, OPEN replaying calculator commands, their errors, and files that would
// load themselves without end.

#include <string>

#include "foundations/code_pages.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"
#include "loading_files.h"

namespace orvanta {
namespace {

// Drives LOAD and OPEN through typed commands, plus one program run, against files written to a
// folder of the test's own. Each test writes its module or command file, passes the quoted path to
// the interpreter, then compares the transcript, the stored rows, the variables or the procedure
// tables. Exact transcripts matter because both statements announce or echo what they do, so a
// missing or extra line shows a changed path. Where replayed output is hard to spell out, a second
// interpreter with its own host is fed the same commands and its transcript serves as the
// expectation.
class ModuleTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
    interpreter.SetSourceCodePage(CodePage::kWindows1251);
  }
  // The LOAD (or OPEN) command of a file of the folder.
  std::string Load(const std::string& verb, const std::string& path) {
    // Builds the command text only; the caller runs it. The same text is also the expected stored
    // row and the statement named in error reports.
    return verb + " \"" + path + "\"";
  }
  // Built anew with the fixture for each test, so equal file names in different tests never meet.
  TempFiles files;
};

TEST_F(ModuleTest, LoadBracketsTheModuleAndRegistersItsProcedures) {
  const std::string path = files.Write("m.bas", "sub twice(a)\na=a*2\nend sub\nloaded=1\n");
  const int before = interpreter.LineCount();
  Command(Load("load", path));
  EXPECT_EQ(Output(), "Открытие " + path + "\r\nЗагрузка с " + path + "\r\n");
  const std::vector<std::string> rows = Rows();
  // Seven new rows: the command itself, the opening REM, the module's four lines and the closing
  // REM.
  ASSERT_EQ(rows.size(), static_cast<size_t>(before) + 7);
  // Rows() is zero-based while the interpreter counts rows from 1, so index `before` is the first
  // row added by the command.
  EXPECT_EQ(rows[static_cast<size_t>(before)], Load("load", path));  // stored as typed
  EXPECT_EQ(std::vector<std::string>(rows.begin() + before + 1, rows.end()),
            (std::vector<std::string>{"REM #Begin Module \"" + path + "\"", "sub twice(a)", "a=a*2",
                                      "end sub", "loaded=1", "REM #End   Module \"" + path + "\""}));
  // The module's own statements run during the load, not just its declarations.
  EXPECT_EQ(Variable("loaded"), 1);
  Command("x=3;");
  Command("call twice(x)");
  // The SUB doubles its parameter and the caller's x goes from 3 to 6, so the argument is passed
  // back.
  EXPECT_EQ(Variable("x"), 6);
}

TEST_F(ModuleTest, ACalculatorCommandEndsAfterLoad) {
  const std::string path = files.Write("m.bas", "q=1\n");
  Command(Load("load", path) + ": after=1");
  // A successful LOAD drops the rest of its command line; LoadErrors shows the opposite for most
  // failed ones.
  EXPECT_EQ(interpreter.FindVariable("after"), 0);
  EXPECT_EQ(Variable("q"), 1);
}

TEST_F(ModuleTest, AFunctionRegisteredTwiceIsCalledOncePerUse) {
  // The module's header is registered by LOAD and again by the command's own
  // declaration pass.
  const std::string path = files.Write("g.bas", "def g(x)\nn=n+1\ng=x\nend def\n");
  Command("n=0;");
  const int functions = interpreter.FunctionCount();
  Command(Load("load", path));
  // One header gives two table entries, hence + 2. n counts runs of the body: g(1)+g(2) must leave
  // 2, not 4, and the sum 3.
  EXPECT_EQ(interpreter.FunctionCount(), functions + 2);
  Command("g(1)+g(2)");
  EXPECT_EQ(Variable("n"), 2);
  EXPECT_EQ(Variable("ans"), 3);
}

TEST_F(ModuleTest, LoadAndOpenRowsPassedAgainDoNothing) {
  // The body of a SUB reads its module and its command file once (when the
  // commands were typed); its calls run what they brought in, which stays in the
  // body, and the rows keep their text.
  const std::string module = files.Write("count.bas", "loads=loads+1\n");
  const std::string commands = files.Write("count.txt", "opens=opens+1;\n");
  Command("loads=0: opens=0");
  Command("sub bring");
  Command(Load("load", module));
  Command(Load("open", commands));
  Command("end sub");
  // Already 1 before any call: the commands take effect while the body is being typed.
  EXPECT_EQ(Variable("loads"), 1);
  EXPECT_EQ(Variable("opens"), 1);
  const std::vector<std::string> stored = Rows();
  ClearOutput();
  for (int call = 0; call < 3; ++call) Command("call bring");
  EXPECT_EQ(Output(), "");  // no file announced: none is read again
  // One run at typing plus three calls makes 4. The trailing ";" in count.txt keeps its command
  // from being echoed.
  EXPECT_EQ(Variable("loads"), 4);
  EXPECT_EQ(Variable("opens"), 4);
  EXPECT_EQ(Rows(), stored);
}

TEST_F(ModuleTest, LoadErrors) {
  struct Case {
    std::string command;
    int number;
    std::string message;
    std::string statement;
    bool goesOn;  // the statement after LOAD runs
  };
  const std::string missing = files.Path("missing.bas");
  const Case cases[] = {
      {Load("load", missing) + ": y=5", 76, "Файл не найден", Load("load", missing), true},
      {Load("load", files.Folder()) + ": y=5", 76, "Файл не найден", Load("load", files.Folder()), true},
      {"load 5: y=5", 78, "Ожидалось строковое выражение в кавычках после \"EXEC\" или\"Shell\" ",
       "load 5", true},
      {"load: y=5", 4, "Ошибка открытия файла ", "load", false},
  };
  for (const Case& c : cases) {
    const int rows = interpreter.LineCount();
    Command(c.command);
    EXPECT_EQ(Output(), CalculatorReport(c.number, c.message, c.statement)) << c.command;
    // y tells whether the statement after the colon ran. Only the bare "load" stops the line and
    // takes its rows away with it.
    EXPECT_EQ(interpreter.FindVariable("y") != 0, c.goesOn) << c.command;
    EXPECT_EQ(interpreter.LineCount() > rows, c.goesOn) << c.command;  // failed: rows gone
    // Without a restart, y from an earlier case would still exist and the last case, which expects
    // no y, would fail.
    Command("restart");
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
    ClearOutput();
  }
}

TEST_F(ModuleTest, AModuleThatFailsLeavesNoProcedureBehind) {
  const std::string path = files.Write("bad.bas", "sub s\nprint 1\nend sub\nerase nosuch\n");
  const int subs = interpreter.SubCount();
  Command(Load("load", path));
  EXPECT_TRUE(interpreter.ErrorCount() > 0);
  // The SUB is complete before the ERASE fails, yet its registration is undone, so the later call
  // finds nothing to run.
  EXPECT_EQ(interpreter.SubCount(), subs);
  ClearOutput();
  Command("call s");
  EXPECT_EQ(Output(), CalculatorReport(13, "Internal Error", "call s"));
}

TEST_F(ModuleTest, AModuleThatLoadsItselfIsRefused) {
  // The path is needed before the file exists, since the file's text must name itself.
  const std::string path = files.Path("self.bas");
  files.Write("self.bas", "count=count+1\n" + Load("load", path) + "\n");
  Command("count=0;");
  ClearOutput();
  Command(Load("load", path));
  const std::string announce = "Открытие " + path + "\r\nЗагрузка с " + path + "\r\n";
  // The inner LOAD gets as far as its first announcement and is refused before the second one.
  EXPECT_EQ(Output(), announce + "Открытие " + path + "\r\n" +
                          CalculatorReport(50, " Ошибка в структуре операторов ", Load("load", path)));
  // The refusal must also unwind the list of modules being loaded, the outer one included.
  EXPECT_TRUE(InterpreterProbe::Loading(interpreter).OpenModules.empty());
}

TEST_F(ModuleTest, OpenReplaysCommandsAsIfTyped) {
  // Covers CRLF ends, a blank line, which leaves no trace, and blanks around a command that ends
  // in ";".
  const std::string path = files.Write("cmds.txt", "x=2\r\n\r\n  x*3;  \r\nx+1\r\n");
  Command(Load("open", path));
  const std::string replayed = Output();

  // The same commands typed one after the other.
  RecordingHost typedHost;
  Interpreter typed(&typedHost);
  typed.StartCalculator();
  for (const char* line : {"x=2", "x*3", "x+1"}) {
    // ExecuteCommandLine does not echo, so the prompt and command are written by hand, except for
    // x*3, whose ";" hides the echo in the replay.
    if (std::string(line) != "x*3") {
      typedHost.Write("> ");
      typedHost.Write(line);
      typedHost.WriteLine("");
    }
    typed.ExecuteCommandLine(line);
  }
  EXPECT_EQ(replayed, typedHost.TranscriptUtf8());
  EXPECT_NE(replayed.find("> x=2\r\n"), std::string::npos);
  EXPECT_EQ(replayed.find("x*3"), std::string::npos);
  // The last command decides ans: x+1 with x=2.
  EXPECT_EQ(Variable("ans"), 3);
}

TEST_F(ModuleTest, AnErrorInAReplayedCommandDoesNotStopTheReplay) {
  const std::string path = files.Write("cmds.txt", "x=2;\nerase nosuch;\nz=x+1;\n");
  Command(Load("open", path));
  // A trailing ";" hides the command, not its value.
  RecordingHost typedHost;
  Interpreter typed(&typedHost);
  typed.StartCalculator();
  typed.ExecuteCommandLine("x=2");
  const std::string x = typedHost.TranscriptUtf8();
  typed.ExecuteCommandLine("z=x+1");
  // The host's transcript grows, so cutting off the part for x leaves the output of z alone.
  const std::string z = typedHost.TranscriptUtf8().substr(x.size());
  EXPECT_EQ(Output(), x + CalculatorReport(11, " Попытка уничтожить несуществующий массив", "erase nosuch") + z);
  EXPECT_EQ(Variable("z"), 3);
  // The failed command leaves no stored row.
  for (const std::string& row : Rows()) EXPECT_EQ(row.find("nosuch"), std::string::npos) << row;
}

TEST_F(ModuleTest, OpenErrors) {
  const std::string missing = files.Path("missing.txt");
  const std::string quotes = "Ожидалось строковое выражение в кавычках после \"EXEC\" или\"Shell\" ";
  const struct {
    std::string command;
    int number;
    std::string message;
    std::string statement;
  } cases[] = {
      {Load("open", missing) + ": y=1", 76, "Файл не найден", Load("open", missing)},
      {"open: y=1", 76, "Файл не найден", "open"},
      {"open x: y=1", 78, quotes, "open x"},
  };
  for (const auto& c : cases) {
    Command(c.command);
    // The report names only the failing statement, without the ": y=1" typed after it.
    EXPECT_EQ(Output(), CalculatorReport(c.number, c.message, c.statement)) << c.command;
    ClearOutput();
  }
}

TEST_F(ModuleTest, ACommandFileThatOpensItselfIsRefused) {
  const std::string path = files.Path("self.txt");
  files.Write("self.txt", "n=n+1;\n" + Load("open", path) + "\n");
  Command("n=0;");
  ClearOutput();
  Command(Load("open", path));
  // n stays 1 because the inner OPEN is refused before the file's first command can run again.
  EXPECT_EQ(Variable("n"), 1);
  EXPECT_NE(Output().find(";" + std::string(" Ошибка в структуре операторов ")), std::string::npos) << Output();
}

TEST_F(ModuleTest, AProgramGoesOnAfterLoadAndFindsModulesBesideIt) {
  files.Write("lib.bas", "SUB SHOW\nPRINT 1\nEND SUB\n");
  const std::string program = files.Write("main.bas", "LOAD \"LIB.BAS\"\nCALL SHOW\nPRINT 2\nEND\n");
  interpreter.RunProgramFile(Str255(program));  // from another folder, other letter case
  // Only the main program is announced, not lib.bas. Without a FORMAT statement the numbers print
  // in the long exponent form.
  EXPECT_EQ(Output(), "Открытие " + program + "\r\nЗагрузка с " + program +
                          "\r\n 1.00000000000E+0000 \r\n 2.00000000000E+0000 \r\n");
}

}  // namespace
}  // namespace orvanta
