#pragma once
// What the fuzz targets run the interpreter in: a host that keeps no output and
// answers every question with "cancel", a picture that paints nothing, a statement
// budget after which the run is stopped as if Stop were pressed, and a small memory
// budget for arrays. Every line written or read is spent from the budget too: a
// compiled loop polls for events only every so many passes, and one that prints or
// reads on every pass would otherwise run a long time before it is stopped. Each
// input gets a new session, so an input that fails fails again when it is
// replayed alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/host.h"
#include "interpreter/interpreter.h"
#include "plot/null_graphics_surface.h"

namespace orvanta::fuzz {

// Statements one input may run before it is stopped: endless loops end.
inline constexpr int kStatementBudget = 4000;
// Bytes of array memory one input may take.
inline constexpr size_t kArrayBudget = size_t{16} << 20;
// Lines one input is taken apart into, at most.
inline constexpr size_t kMaxLines = 64;

class FuzzHost : public Host {
 public:
  void Write(const Str255& text) override;
  void WriteLine(const Str255& text) override;
  int CaretColumn() override { return column_; }
  int CaretRow() override { return row_; }
  void ClearScreen(bool) override { column_ = row_ = 1; }
  std::string InputLine(const Str255&) override;
  void ShowMessageBox(const Str255&) override {}
  bool ConfirmDialog(const Str255&) override { return false; }
  bool InputDialog(const Str255&, const Str255&, Str255&) override { return false; }
  std::vector<Str255> SourceLines() override { return sourceLines; }
  void ProcessPendingEvents() override;
  GraphicsSurface* Graphics() override { return &picture_; }

  std::vector<Str255> sourceLines;
  bool* stopFlag = nullptr;
  int statementBudget = kStatementBudget;

 protected:
  // The budget is spent: the run is stopped as if Stop were pressed.
  virtual void BudgetSpent() {
    if (stopFlag) *stopFlag = true;
  }

 private:
  int column_ = 1;
  int row_ = 1;
  void Spend();

  int statements_ = 0;
  NullGraphicsSurface picture_;
};

// A new interpreter on a fuzz host, its code pages Windows-1251.
class FuzzSession {
 public:
  FuzzSession();
  ~FuzzSession();
  FuzzSession(const FuzzSession&) = delete;
  FuzzSession& operator=(const FuzzSession&) = delete;

  FuzzHost host;
  Interpreter interpreter;
};

// The input taken apart at its line ends (LF, CR LF), at most kMaxLines lines.
std::vector<std::string_view> InputLines(const uint8_t* data, size_t size);

}  // namespace orvanta::fuzz
