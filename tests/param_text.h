#pragma once
// Readable, stable descriptions of the cases of parameterised tests: the test runner
// shows them in test names, where raw bytes of a case would change with every build.

#include <ostream>
#include <string>
#include <vector>

namespace orvanta::testing {

// The text in double quotes, with bytes outside printable ASCII written as \xNN.
inline std::string Quoted(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out + "\"";
}

inline std::string Quoted(const char* text) { return text ? Quoted(std::string(text)) : "null"; }

inline std::string QuotedList(const std::vector<std::string>& texts) {
  std::string out = "{";
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + Quoted(texts[i]);
  return out + "}";
}

}  // namespace orvanta::testing
