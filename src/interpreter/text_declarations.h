#pragma once
// Names declared to hold texts without a "$" of their own: DIM X AS STRING, a
// parameter S AS STRING, FUNCTION F(...) AS STRING, DEFSTR letter ranges. The
// preprocessor writes such a name with its "$" in every stored row (X is stored as
// X$), so it is the text variable, array or function X$ everywhere after.
//
// A declaration in a SUB or FUNCTION header or body holds until its END SUB or END
// FUNCTION; the parameters of a DECLARE only within that statement; one at the
// module level (and a FUNCTION's own name) for the rest of the program.

#include <array>
#include <string>
#include <unordered_set>

namespace orvanta {

enum class TextScope : uint8_t { kModule, kProcedure, kStatement };

struct TextDeclarations {
  std::array<bool, 26> byLetter{};  // DEFSTR
  std::unordered_set<std::string> module;
  std::unordered_set<std::string> procedure;
  std::unordered_set<std::string> statement;
  std::unordered_set<std::string> subs;  // SUB names are never texts
  bool inProcedure = false;

  void Clear() { *this = TextDeclarations(); }
  bool Any() const {
    for (bool letter : byLetter) {
      if (letter) return true;
    }
    return !module.empty() || !procedure.empty() || !statement.empty();
  }
  // name: upper case, without a suffix.
  bool IsText(const std::string& name) const {
    if (name.empty() || subs.count(name) != 0) return false;
    const unsigned char first = static_cast<unsigned char>(name[0]);
    if (first >= 'A' && first <= 'Z' && byLetter[first - 'A']) return true;
    return module.count(name) != 0 || procedure.count(name) != 0 || statement.count(name) != 0;
  }
  void Declare(const std::string& name, TextScope scope) {
    switch (scope) {
      case TextScope::kModule: module.insert(name); break;
      case TextScope::kProcedure: procedure.insert(name); break;
      case TextScope::kStatement: statement.insert(name); break;
    }
  }
  void EnterProcedure() {
    procedure.clear();
    inProcedure = true;
  }
  void LeaveProcedure() {
    procedure.clear();
    inProcedure = false;
  }
};

}  // namespace orvanta
