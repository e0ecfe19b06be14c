// Files that are no regular text files within the size bound: a device that never
// ends, a FIFO without a writer, a folder, a file above 64 MiB. Each is refused at
// once with the file error of its statement, as program, INCLUDE, LOAD and OPEN.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundations/text_files.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/program_file.h"
#include "loading_files.h"

namespace orvanta {
namespace {

const std::string kFileOpen = "Ошибка открытия файла ";
const std::string kNotFound = "Файл не найден";

class SpecialFilesTest : public InterpreterTest {
 protected:
  SpecialFilesTest() {
    const std::string fifo = files.Path("fifo");
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = files.Path("folder");
    std::filesystem::create_directories(folder);
    const std::string huge = files.Path("huge.bas");
    files.Write("huge.bas", "");
    // A sparse file one byte above the bound: refused before anything is read.
    EXPECT_EQ(truncate(huge.c_str(), static_cast<off_t>(kMaxTextFileSize) + 1), 0);
    targets = {"/dev/zero", fifo, folder, huge};
  }
  TempFiles files;
  std::vector<std::string> targets;
};

TEST_F(SpecialFilesTest, TheReaderRefusesThemAndTakesARegularFileUpToTheBound) {
  for (const std::string& path : targets) {
    EXPECT_FALSE(IsReadableTextFile(path)) << path;
    std::string data;
    EXPECT_EQ(ReadTextFile(path, data), TextFileRead::kRefused) << path;
    ProgramFile file;
    EXPECT_FALSE(file.Open(path)) << path;
  }
  const std::string atBound = files.Write("bound.bas", "");
  ASSERT_EQ(truncate(atBound.c_str(), static_cast<off_t>(kMaxTextFileSize)), 0);
  EXPECT_TRUE(IsReadableTextFile(atBound));
  std::string data;
  EXPECT_EQ(ReadTextFile(files.Write("small.bas", "PRINT 1\n"), data), TextFileRead::kRead);
  EXPECT_EQ(data, "PRINT 1\n");
}

TEST_F(SpecialFilesTest, AsProgramFilesTheyReportError4) {
  for (const std::string& path : targets) {
    ClearOutput();
    interpreter.RunProgramFile(Str255(path));
    EXPECT_NE(Output().find("4;" + kFileOpen), std::string::npos) << path << "\n" << Output();
  }
}

TEST_F(SpecialFilesTest, AsIncludedModulesTheyReportError4) {
  for (const std::string& path : targets) {
    ClearOutput();
    const std::string main =
        files.Write("main.bas", "' $INCLUDE \"" + path + "\"\nPRINT 1\n");
    interpreter.RunProgramFile(Str255(main));
    EXPECT_NE(Output().find("4;" + kFileOpen), std::string::npos) << path << "\n" << Output();
    EXPECT_EQ(Output().find("E+0000"), std::string::npos) << path;  // nothing ran
  }
}

TEST_F(SpecialFilesTest, LoadAndOpenReportError76AndTheCommandGoesOn) {
  StartCalculator();
  for (const std::string verb : {"load", "open"}) {
    for (const std::string& path : targets) {
      ClearOutput();
      const std::string statement = verb + " \"" + path + "\"";
      Command(statement);
      EXPECT_EQ(Output(), CalculatorReport(76, kNotFound, statement)) << statement;
    }
  }
  ClearOutput();
  Command("2+2");
  EXPECT_EQ(Output(), " ans =      4 \r\n");
}

}  // namespace
}  // namespace orvanta
