#pragma once
// An interpreter bound to a recording host, started in the calculator or prepared
// for a program, with helpers that speak UTF-8 so expectations stay readable.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/array_store.h"
#include "engine/fp_environment.h"
#include "engine/name_tables.h"
#include "engine/number_text.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {

class InterpreterTest : public ::testing::Test {
 protected:
  InterpreterTest() : interpreter(&host) { InitFloatingPoint(); }

  void StartCalculator() { interpreter.StartCalculator(); }

  // Program mode with an empty program: the state a program run starts from.
  void StartProgramMode() {
    interpreter.SetCalculatorMode(false);
    interpreter.SetLowerCaseDialect(false);
    SelectProgramDialect();
    InterpreterProbe::SetProgramFormat(interpreter);
    interpreter.ClearError();
    interpreter.ResetRunState();
  }

  // Program mode with these stored rows after "DEFDBL A-Z", not yet run.
  void StoreProgram(std::initializer_list<const char*> rows) {
    StartProgramMode();
    for (const char* row : rows) InterpreterProbe::Program(interpreter).Lines.AddString(Str255(row));
  }

  // The value text of an expression; the empty text after an error.
  std::string Eval(const std::string& utf8) {
    return interpreter.Evaluate(Utf8ToStr255(utf8)).ToString();
  }
  double Value(const std::string& utf8) { return TextToNumber(interpreter.Evaluate(Utf8ToStr255(utf8))); }

  void Command(const std::string& utf8) { interpreter.ExecuteCommandLine(Utf8ToStr255(utf8)); }

  // An array in the current frame: bounds as written in DIM (lower bound 0 unless
  // lowers are given).
  void MakeArray(const char* name, std::vector<int32_t> uppers, std::vector<int32_t> lowers = {}) {
    auto store = std::make_shared<ArrayStore>();
    ASSERT_TRUE(store->Create(uppers.data(), lowers.empty() ? nullptr : lowers.data(),
                              static_cast<int>(uppers.size())));
    ASSERT_NE(interpreter.AppendArray(name, store), 0);
  }

  double Variable(const char* name) {
    const int index = interpreter.FindVariable(name);
    EXPECT_NE(index, 0) << name;
    return index ? InterpreterProbe::Variables(interpreter).Values[static_cast<size_t>(index)] : 0;
  }

  std::string Output() const { return host.TranscriptUtf8(); }
  void ClearOutput() { host.transcript.clear(); host.screen.clear(); }

  // Clears the error flag and the output after an expected error.
  void Recover() {
    interpreter.ClearError();
    ClearOutput();
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 1; r <= interpreter.LineCount(); ++r) {
      rows.push_back(interpreter.ProgramLines().GetString(r).ToString());
    }
    return rows;
  }

  RecordingHost host;
  Interpreter interpreter;
};

// The engine form of a number, to compare computed value texts with.
inline std::string EngineForm(double x) { return NumberToText(x).ToString(); }

// The report of error `number` for a calculator command, as written.
inline std::string CalculatorReport(int number, const std::string& message,
                                    const std::string& command) {
  const std::string code = std::to_string(number);
  return "Код ошибки : " + std::string(8 - code.size(), ' ') + code + ";" + message +
         "\r\n string : " + command + "\r\n";
}

}  // namespace orvanta
