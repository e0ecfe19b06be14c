// The command lines of both programs, run as real processes: exit status and the first
// line each writes to standard output and to standard error.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/options.h"
#include "foundations/version.h"

namespace orvanta {
namespace {

struct ProcessRun {
  int status = -1;
  std::string out, err;
};

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvanta-args-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    Write("prog.bas", "PRINT 2+3\n");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // The program with these arguments (shell words), run in the scratch folder with
  // this standard input and without a display.
  ProcessRun Start(const std::string& program, const std::string& arguments, const std::string& input) {
    Write("in.txt", input);
    const std::string command = "cd '" + folder_ + "' && env -u DISPLAY -u WAYLAND_DISPLAY '" +
                                program + "' " + arguments + " < in.txt > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(Path("out.txt")),
            Read(Path("err.txt"))};
  }

  std::string folder_;
};

struct LineCase {
  const char* arguments;
  const char* input;
  int status;
  std::string out;  // the first line of standard output
  std::string err;  // the first line of standard error
};

const std::string kCli = std::string(ORVANTA_BIN_DIR) + "/orvanta-cli";
const std::string kTry = "Try 'orvanta-cli --help' for more information.";

TEST_F(CommandLineTest, ConsoleProgram) {
  const std::string version = std::string("orvanta-cli (Orvanta) ") + kOrvantaVersion;
  const LineCase cases[] = {
      {"-e '2+3'", "", 0, " ans =      5 ", ""},
      {"--eval '2+3'", "", 0, " ans =      5 ", ""},
      {"--eval=2+3", "", 0, " ans =      5 ", ""},
      {"-e 'x=4' -e 'x*2'", "7\n", 0, " x =      4 ", ""},
      {"-e '1+'", "", 1, "Код ошибки :       87;Ошибка в арифметическо-логическом выражении",
       "orvanta:1:3: ошибка 87: Ошибка в арифметическо-логическом выражении"},
      {"-e", "", 2, "", "orvanta-cli: option -e needs an argument (EXPR)"},
      {"--eval", "", 2, "", "orvanta-cli: option --eval needs an argument (EXPR)"},
      {"-e 2+3 prog.bas", "", 2, "", "orvanta-cli: --eval takes the place of a program file: 'prog.bas'"},
      {"-x", "", 2, "", "orvanta-cli: unknown option '-x'"},
      {"-qx", "", 2, "", "orvanta-cli: unknown option '-x'"},
      {"--colour", "", 2, "", "orvanta-cli: unknown option '--colour'"},
      {"--p=g.png", "", 2, "", "orvanta-cli: option '--p' is ambiguous (--plot, --plot-size)"},
      {"--help=yes", "", 2, "", "orvanta-cli: option --help takes no argument"},
      {"--codepage", "", 2, "", "orvanta-cli: option --codepage needs an argument (win|dos|koi8|iso)"},
      {"--codepage utf8", "", 2, "", "orvanta-cli: unknown code page 'utf8' (win, dos, koi8 or iso)"},
      {"prog.bas other.bas", "", 2, "", "orvanta-cli: only one program file can be run: 'other.bas'"},
      {"--indent 4", "", 2, "", "orvanta-cli: --indent goes with --format"},
      {"--indent 9 --format prog.bas", "", 2, "",
       "orvanta-cli: the indent width must be a whole number from 0 to 8: '9'"},
      {"--indent 3 --format prog.bas", "", 0, "DEFDBL A-Z", ""},
      {"--format", "", 2, "", "orvanta-cli: option --format needs an argument (FILE)"},
      {"--format nofile.bas", "", 1, "", "orvanta-cli: cannot read 'nofile.bas'"},
      {"-e 1 --format prog.bas", "", 2, "", "orvanta-cli: --eval and --format cannot go together"},
      {"--plot", "", 2, "", "orvanta-cli: option --plot needs an argument (FILE)"},
      {"--plot-size 0x5 -e 1", "", 2, "",
       "orvanta-cli: picture size '0x5' is not WIDTHxHEIGHT with sides 1 to 8192"},
      {"--plot-size 100x80 -e 1", "", 0, " ans =      1 ", ""},
      {"-qe 2+3", "", 0, " ans =      5 ", ""},  // short options grouped
      {"-h", "", 0, "Usage: orvanta-cli [OPTION]... [FILE]", ""},
      {"--help", "", 0, "Usage: orvanta-cli [OPTION]... [FILE]", ""},
      {"--version", "", 0, version, ""},
      {"--vers", "", 0, version, ""},  // a long option may be shortened
      // The file is run; without -q its loading is announced.
      {"prog.bas", "", 0, "Открытие prog.bas", ""},
      {"-q prog.bas", "", 0, " 5.00000000000E+0000 ", ""},
      {"prog.bas --quiet", "", 0, " 5.00000000000E+0000 ", ""},
      {"-q - ", "PRINT 7\n", 0, " 7.00000000000E+0000 ", ""},
      {"-q -- -", "PRINT 7\n", 0, " 7.00000000000E+0000 ", ""},
      // Standard input is named as such, not by the temporary file it is kept in.
      {"-", "PRINT 7\n", 0, "Открытие <stdin>", ""},
      {"-q -", "PRINT 1+\n", 1, " Файл : <stdin>",
       "<stdin>:1:9: ошибка 87: Ошибка в арифметическо-логическом выражении"},
      // After "--" every argument is a file, "-h" too.
      {"-q -- -h", "", 1, " Файл : -h", "-h: ошибка 4: Ошибка открытия файла"},
      {"-q", "2+3\n", 0, " ans =      5 ", ""},
      {"--format -", "x=1:y=2\n", 0, "DEFDBL A-Z", ""},
  };
  for (const LineCase& c : cases) {
    const ProcessRun run = Start(kCli, c.arguments, c.input);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(FirstLine(run.out), c.out) << c.arguments;
    EXPECT_EQ(FirstLine(run.err), c.err) << c.arguments;
    if (c.status == 2) {
      EXPECT_NE(run.err.find(kTry), std::string::npos) << c.arguments;
    }
  }
}

// An expression where a file is expected: the run fails as before, then a hint says
// how to execute it.
TEST_F(CommandLineTest, AnExpressionForAFileIsPointedToEval) {
  const ProcessRun run = Start(kCli, "-q 2+3", "");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(FirstLine(run.out), " Файл : 2+3");
  EXPECT_EQ(run.err,
            "2+3: ошибка 4: Ошибка открытия файла\n"
            "orvanta-cli: there is no file '2+3'; to execute it as a calculator command: "
            "orvanta-cli -e '2+3'\n");
}

TEST_F(CommandLineTest, HelpNamesTheHelpFileWhereItIs) {
  // The build copies the help files beside the programs.
  const std::string expected = HelpText("orvanta-cli", std::string(ORVANTA_BIN_DIR) + "/Kestrim.txt");
  for (const char* option : {"-h", "--help"}) {
    const ProcessRun run = Start(kCli, option, "");
    EXPECT_EQ(run.out, expected) << option;
    EXPECT_EQ(run.status, 0);
  }
}

#ifdef ORVANTA_CLI_PICTURES
// The extension picks the format in any letter case; "jpeg" is JPEG too.
TEST_F(CommandLineTest, PictureExtensionsInAnyCase) {
  const struct {
    const char* name;
    std::string magic;  // the first bytes of the file
  } pictures[] = {{"g.PNG", "\x89PNG"}, {"g.Png", "\x89PNG"}, {"g.jpeg", "\xFF\xD8\xFF"},
                  {"g.JPG", "\xFF\xD8\xFF"}, {"g.JpEg", "\xFF\xD8\xFF"}, {"g.BMP", "BM"},
                  {"g.Svg", "<?xml"}, {"g.PDF", "%PDF-"}};
  for (const auto& picture : pictures) {
    const ProcessRun run = Start(kCli, std::string("--plot ") + picture.name +
                                    " -e 'plot(sin(x),x=-5..5,y=-1..1)'", "");
    EXPECT_EQ(run.status, 0) << picture.name << run.err;
    EXPECT_EQ(Read(Path(picture.name)).substr(0, picture.magic.size()), picture.magic)
        << picture.name;
  }
  for (const char* name : {"g.pngx", "g.jp", "g.gif", "g"}) {
    const ProcessRun run = Start(kCli, std::string("--plot ") + name + " -e 2+3", "");
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_EQ(FirstLine(run.err), std::string("orvanta-cli: the picture file '") + name +
                                      "' must end in .bmp, .png, .jpg, .jpeg, .emf, .svg or .pdf");
    EXPECT_EQ(run.out, "");
  }
}

// The desktop program answers these without a display, before any window opens.
TEST_F(CommandLineTest, DesktopProgramHelpAndVersion) {
  const std::string desktop = std::string(ORVANTA_BIN_DIR) + "/orvanta";
  if (!std::filesystem::exists(desktop)) GTEST_SKIP() << "no desktop program in this build";
  const std::string usage = "Usage: orvanta [WORD]... [FILE] [WORD]...";
  const LineCase cases[] = {
      {"--help", "", 0, usage, ""},
      {"-h", "", 0, usage, ""},
      {"RUN prog.bas --help", "", 0, usage, ""},
      {"--version", "", 0, std::string("orvanta (Orvanta) ") + kOrvantaVersion, ""},
  };
  for (const LineCase& c : cases) {
    const ProcessRun run = Start(desktop, c.arguments, c.input);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(FirstLine(run.out), c.out) << c.arguments;
    EXPECT_EQ(run.err, c.err) << c.arguments;
  }
  // Any other spelling keeps the desktop's own rules: "/h" and "H" are the word H,
  // "-help" a file name; the window opens (ended here by timeout, status 124) and
  // nothing is written.
  for (const char* words : {"/h", "H", "-help"}) {
    const ProcessRun run = Start("env", "QT_QPA_PLATFORM=offscreen XDG_STATE_HOME='" + folder_ +
                                            "' XDG_CONFIG_HOME='" + folder_ + "' timeout 2 '" +
                                            desktop + "' " + words,
                                 "");
    EXPECT_EQ(run.status, 124) << words << run.err;
    EXPECT_EQ(run.out, "") << words;
  }
  const ProcessRun help = Start(desktop, "--help", "");
  EXPECT_NE(help.out.find("\n" + std::string(ORVANTA_BIN_DIR) + "/Kestrim.txt\n"),
            std::string::npos)
      << help.out;
}
#endif

}  // namespace
}  // namespace orvanta
