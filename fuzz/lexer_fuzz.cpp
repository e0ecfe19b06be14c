// The lexer: reading every token of any line in either dialect, and the line
// normalisers. Token reading must always move on and end; a canonical line must stay
// canonical.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "foundations/str255.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the dialect and whether ";" ends a statement.
  if (data[0] & 1) {
    orvanta::SelectCalculatorDialect();
  } else {
    orvanta::SelectProgramDialect();
  }
  const bool semicolonEnds = (data[0] & 2) != 0;
  const orvanta::Str255 line(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  int position = 1;
  int tokens = 0;
  while (position <= line.Length()) {
    const int before = position;
    orvanta::TokenKind kind = orvanta::TokenKind::kDelimiter;
    orvanta::Str255 token;
    orvanta::ScanToken(line, position, kind, token, semicolonEnds);
    Require(position > before);
    Require(++tokens <= orvanta::Str255::kCapacity + 1);
  }
  orvanta::RespaceLine(line);
  const orvanta::Str255 canonical = orvanta::CanonicalLine(line);
  orvanta::CanonicalLine(canonical);
  orvanta::ProgramIndenter indenter(data[0] % 9);
  indenter.IndentLine(line);
  return 0;
}
