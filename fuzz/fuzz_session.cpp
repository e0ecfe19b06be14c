/*
 * Counts finished lines, line reads and event polls against one budget, and sets up a session's
 * interpreter with its limits and code pages. The count is never reset, so each event past the
 * budget asks for the stop again.
 */
#include "fuzz_session.h"

#include "engine/array_memory.h"
#include "engine/fp_environment.h"
#include "foundations/code_pages.h"

namespace orvanta::fuzz {

void FuzzHost::Write(const Str255& text) { column_ += text.Length(); }

void FuzzHost::WriteLine(const Str255&) {
  column_ = 1;
  ++row_;
  Spend();
}

std::string FuzzHost::InputLine(const Str255&) {
  Spend();
  return std::string();
}

void FuzzHost::ProcessPendingEvents() { Spend(); }

void FuzzHost::Spend() {
  if (++statements_ > statementBudget) BudgetSpent();
}

FuzzSession::FuzzSession() : interpreter(&host) {
  InitFloatingPoint();
  SetArrayMemoryLimit(kArrayBudget);
  interpreter.SetTargetCodePage(CodePage::kWindows1251);
  interpreter.SetSourceCodePage(CodePage::kWindows1251);
  host.stopFlag = interpreter.StopFlag();
}

// Runs before the members are destroyed, so the interpreter lets go of the host while both still
// exist.
FuzzSession::~FuzzSession() { interpreter.SetHost(nullptr); }

// The views point into data, which must outlive them. Empty input gives one empty line, and "a\n"
// gives "a" and an empty line.
std::vector<std::string_view> InputLines(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start <= text.size() && lines.size() < kMaxLines) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace orvanta::fuzz
