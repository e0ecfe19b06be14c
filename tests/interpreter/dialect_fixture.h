#pragma once
// Small programs of the extended dialect run whole, as from the editor, and
// calculator sessions, each giving the text it wrote.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {

struct DialectCase {
  const char* name;
  std::vector<std::string> lines;  // program lines, or calculator commands
  std::string output;              // exactly as written, UTF-8, "\r\n" line ends
};

class DialectTest : public InterpreterTest {
 protected:
  // Runs the lines as a program. Numbers are printed in the picture "###.##" so the
  // expectations stay short.
  std::string Program(const std::vector<std::string>& lines) {
    ClearOutput();
    host.messageBoxes.clear();
    host.sourceLines.clear();
    interpreter.SetProgramFileName(Str255());
    host.sourceLines.push_back(Str255("FORMAT \"###.##\""));
    for (const std::string& line : lines) host.sourceLines.push_back(Utf8ToStr255(line));
    interpreter.RunEditorProgram();
    return Output();
  }

  // Runs the lines as calculator commands, one after the other.
  std::string Calculator(const std::vector<std::string>& commands) {
    StartCalculator();
    ClearOutput();
    for (const std::string& command : commands) Command(command);
    return Output();
  }

  void ExpectPrograms(const std::vector<DialectCase>& cases) {
    for (const DialectCase& c : cases) EXPECT_EQ(Program(c.lines), c.output) << c.name;
  }
  void ExpectCalculator(const std::vector<DialectCase>& cases) {
    for (const DialectCase& c : cases) EXPECT_EQ(Calculator(c.lines), c.output) << c.name;
  }
};

// The program-mode report of error `number` at stored row `row`, as written.
inline std::string ProgramReport(int row, int number, const std::string& message,
                                 const std::string& statement) {
  const std::string code = std::to_string(number);
  const std::string line = std::to_string(row);
  return " Файл : \r\nСтрока : " + std::string(6 - line.size(), ' ') + line +
         " (Внутренняя нумерация) \r\nКод ошибки : " + std::string(8 - code.size(), ' ') + code +
         ";" + message + "\r\nСтрока : " + std::string(8 - line.size(), ' ') + line + " : " +
         statement + "\r\n";
}

}  // namespace orvanta
