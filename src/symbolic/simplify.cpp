/*
 * Runs three text passes over a formula, round after round, until a round no longer shortens it.
 * Simplify does this once under the current power switches, the preparation three times under
 * switches it sets itself. The switches sit in one file-level variable, and a single outcome
 * record gathers overflow and skipping across the preparation's runs.
 */
#include "symbolic/simplify.h"

#include "symbolic/formula_search.h"
#include "symbolic/formula_tokens.h"
#include "symbolic/simplify_passes.h"

namespace orvanta {

namespace {

PowerModes g_powerModes;

// Sets the power switches for one run and turns both off again afterwards.
class PowerModesScope {
 public:
  PowerModesScope() = default;
  ~PowerModesScope() { g_powerModes = PowerModes{}; }
  void Set(bool wrap, bool expLn) { g_powerModes = PowerModes{wrap, expLn}; }
};

struct SimplifyOutcome {
  bool overflow = false;  // a pass could not fit its result
  bool skipped = false;   // 255 characters: no pass was run
};

Str255 SimplifyWith(const Str255& s, PowerModes modes, SimplifyOutcome& outcome) {
  if (!IsSymbolicFormula(s)) return s;
  Str255 text = s;
  if (text.Length() == Str255::kCapacity) outcome.skipped = true;
  if (!text.Empty() && text.Length() != Str255::kCapacity) {
    // Every repetition after the first follows one that made the text shorter.
    for (int round = 0; round <= Str255::kCapacity; ++round) {
      int before = text.Length();
      Str255 a, b, c;
      // Each pass reads the result of the one before it, and text changes only after all three
      // succeed, so an overflow leaves the last complete round's result.
      if (!RemoveRedundantParentheses(text, a) || !NormaliseTerms(a, modes, b) ||
          !RemoveUnitFactors(b, modes, c)) {
        outcome.overflow = true;
        break;
      }
      text = c;
      // Lengths 40, 33, 33 mean two rounds. A round that lengthens the text is kept, but it is
      // also the last.
      if (text.Length() >= before || text.Length() == 0) break;
    }
  }
  if (!text.Empty() && (text[1] == '+' || text[1] == ' ')) Delete(text, 1, 1);
  return text;
}

bool HoldsPower(const Str255& s) {
  int pos = 1;
  while (!AtFormulaEnd(s, pos)) {
    FormulaToken t = ReadFormulaToken(s, pos, false);
    if (t.kind == TokenKind::kDelimiter && t.text == "^") return true;
  }
  return false;
}

}  // namespace

PowerModes CurrentPowerModes() { return g_powerModes; }

Str255 Simplify(const Str255& s) {
  SimplifyOutcome outcome;
  return SimplifyWith(s, g_powerModes, outcome);
}

Str255 PrepareForDifferentiation(const Str255& s, bool& ok) {
  SimplifyOutcome outcome;
  PowerModesScope scope;
  scope.Set(true, true);
  Str255 text = SimplifyWith(s, g_powerModes, outcome);
  scope.Set(false, false);
  text = SimplifyWith(text, g_powerModes, outcome);
  // The wrapping run comes last: with the switch off, (sin(x))^2 would lose its outer parentheses
  // again.
  scope.Set(true, false);
  text = SimplifyWith(text, g_powerModes, outcome);
  // A skipped text still counts as prepared if it holds no power, since the switches concern
  // powers only.
  ok = !outcome.overflow && !(outcome.skipped && HoldsPower(text));
  return text;
}

Str255 PrepareForDifferentiation(const Str255& s) {
  bool ok = true;
  return PrepareForDifferentiation(s, ok);
}

}  // namespace orvanta
