#pragma once
// The compiled forms of the expression texts Evaluate is given (PRINT items,
// arguments, conditions and right-hand sides the text path evaluates, plotted
// formulas), kept by text, the dialect and whether ";" ends the expression, and
// used again while every name in the text means what it meant. A text is compiled
// the second time it comes; the first time it is only noted. Bounded: when full it
// starts again empty.

#include <memory>
#include <string>
#include <unordered_map>

#include "interpreter/compiled_expression.h"
#include "foundations/str255.h"

namespace orvanta {

class Interpreter;
struct EvaluatorState;

class ExpressionCache {
 public:
  static constexpr size_t kMaxEntries = 512;

  // Evaluates expression from its compiled form: true when it did (result is then
  // set as Evaluate sets it, or an error was raised), false when the text path
  // must evaluate it. eval is the interpreter's: how the text is read (INPUT's last
  // item left unresolved, a ";" ending a PRINT item).
  bool Evaluate(Interpreter& in, const EvaluatorState& eval, const Str255& expression, Str255& result);
  // The same for the number of that text (TextToNumber of it), without the text.
  bool EvaluateNumber(Interpreter& in, const EvaluatorState& eval, const Str255& expression,
                      double& value);
  void Clear() { entries_.clear(); }
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    bool covered = false;
    RowNames names;
    CompiledExpression expression;
  };
  // The covered compiled form of expression, its names bound; null when the text
  // path must evaluate it.
  std::shared_ptr<const Entry> Ready(Interpreter& in, const EvaluatorState& eval,
                                     const Str255& expression, NameBindings& bindings);
  // Null for a text seen once.
  std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
  std::string key_;  // reused for the look-ups
};

}  // namespace orvanta
