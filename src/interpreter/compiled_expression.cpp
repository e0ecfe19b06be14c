#include "interpreter/compiled_expression.h"

#include <cassert>
#include <cmath>

#include "engine/array_store.h"
#include "engine/binary_operators.h"
#include "engine/builtins.h"
#include "engine/char_classes.h"
#include "engine/integer_conversion.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "interpreter/postfix_progress.h"
#include "engine/round15.h"
#include "engine/string_primitives.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_functions.h"

namespace orvanta {

namespace {

// What name means now; callable and variable are where it stands. The constants
// and the built-ins are the dialect's (a row is compiled again in another dialect),
// so a name already known is not looked up in them again; a built-in is found before
// anything else.
NameMeaning LookUp(Interpreter& in, const Str255& name, const NameMeaning* known, int& variable,
                   int& callable) {
  NameMeaning m;
  m.constant = known ? known->constant : in.FindConstant(name);
  variable = in.FindVariable(name);
  m.variable = variable != 0;
  // A name that was no built-in is none in the same dialect.
  callable = !known                                   ? in.FindCallable(name)
             : known->callable == NameMeaning::kBuiltin ? known->builtin
                                                        : in.FindUserCallable(name);
  // Callable numbers fall into ranges: 0 is none, 1 to kBuiltinCallables are built-ins, and higher
  // ones are arrays or user functions, told apart by ArrayIndexOf.
  if (callable == 0) {
    m.callable = NameMeaning::kNone;
  } else if (callable <= kBuiltinCallables) {
    m.callable = NameMeaning::kBuiltin;
    m.builtin = callable;
  } else if (in.ArrayIndexOf(callable) != 0) {
    m.callable = NameMeaning::kArray;
  } else {
    m.callable = NameMeaning::kFunction;
  }
  // The argument count is part of the meaning, so an array or function that comes back under the
  // same name with another count no longer compares equal in Bind.
  m.arguments = in.ArgumentCount(callable);
  return m;
}

// UBOUND, LBOUND and DIMENS read their arguments as texts of the work lists.
bool IsBoundFunctionName(const Str255& name) {
  // All three names have six letters, so the length test spares most names the conversion to upper
  // case.
  if (name.Length() != 6) return false;
  const Str255 upper = UpperCase866(name);
  return upper == "UBOUND" || upper == "LBOUND" || upper == "DIMENS";
}

// Subscripts of the array read being made (no call runs while they are in use).
std::vector<int64_t>& SubscriptScratch() {
  // Kept between reads so that an array access need not allocate each time; the caller resizes it
  // to the number of subscripts.
  static thread_local std::vector<int64_t> subscripts;
  return subscripts;
}

// Round15 with the commonest case first: a whole number of at most 15 digits is its
// own 15-digit text. Zero's text has no sign: -0 comes back as 0.
inline double Carry(double x) {
  constexpr double kWholeLimit = 1e15;
  // The limit is tested first because the cast to int64_t is defined only for values in its range.
  // NAN fails the comparison and goes on to Round15, as does a fraction such as 0.1 + 0.2.
  if (std::fabs(x) < kWholeLimit && x == static_cast<double>(static_cast<int64_t>(x))) {
    return x == 0 ? 0.0 : x;
  }
  return Round15(x);
}

// An expression longer than this cannot overflow the postfix conversion's lists, so
// compiling it raises no error.
constexpr int kLongestCompiled = 240;

}  // namespace

// ---- RowNames ---------------------------------------------------------------------------

int RowNames::Add(const Str255& name) {
  if (const int slot = Find(name); slot >= 0) return slot;
  if (Count() >= NameBindings::kMaxNames) return -1;
  // Both lists grow together, so a slot indexes either. The new meaning is blank until Capture
  // fills it, and Capture must follow before the next Bind, since the layout of recent_ depends on
  // Count().
  names_.push_back(name);
  meanings_.emplace_back();
  return Count() - 1;
}

int RowNames::Find(const Str255& name) const {
  for (int i = 0; i < Count(); ++i) {
    if (names_[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

RowNames::TablesState RowNames::StateOf(const Interpreter& in) {
  const NameTablesState now = in.NameTablesNow();
  return TablesState{now.stamp, now.variables, now.arrays, now.functions};
}

void RowNames::Remember(const Interpreter& in, const NameBindings& bindings) const {
  boundState_ = StateOf(in);
  for (int i = 0; i < Count(); ++i) {
    bound_.variables[i] = bindings.variables[i];
    bound_.callables[i] = bindings.callables[i];
  }
}

void RowNames::RememberRecent(const TablesState& state, const NameBindings& bindings) const {
  if (!recent_) {
    // Each entry takes Count() variables followed by Count() callables. With 3 names an entry is 6
    // wide, so entry 2 has its variables at 12 to 14 and its callables at 15 to 17.
    recent_ = std::make_unique<RecentBindings>();
    recent_->slots.resize(static_cast<size_t>(RecentBindings::kEntries) * Count() * 2);
  }
  // Variable counts 32 apart share an entry, 3 and 35 for example, and the later one replaces the
  // earlier.
  const auto entry = static_cast<size_t>(state.variables) % RecentBindings::kEntries;
  recent_->states[entry] = state;
  int* slots = recent_->slots.data() + entry * Count() * 2;
  for (int i = 0; i < Count(); ++i) {
    slots[i] = bindings.variables[i];
    slots[Count() + i] = bindings.callables[i];
  }
}

bool RowNames::RecallRecent(const TablesState& state, NameBindings& bindings) const {
  if (!recent_) return false;
  const auto entry = static_cast<size_t>(state.variables) % RecentBindings::kEntries;
  // The whole state is compared because different tables can fall on the same entry. An entry not
  // yet written has stamp 0 and so matches no state of the interpreter.
  if (!(recent_->states[entry] == state)) return false;
  const int* slots = recent_->slots.data() + entry * Count() * 2;
  for (int i = 0; i < Count(); ++i) {
    bindings.variables[i] = slots[i];
    bindings.callables[i] = slots[Count() + i];
  }
  return true;
}

void RowNames::Capture(Interpreter& in, NameBindings& bindings) {
  recent_.reset();  // of other meanings
  for (int i = 0; i < Count(); ++i) {
    // No known meaning is passed, so constants and built-ins are looked up as well.
    meanings_[static_cast<size_t>(i)] = LookUp(in, names_[static_cast<size_t>(i)], nullptr,
                                               bindings.variables[i], bindings.callables[i]);
  }
  Remember(in, bindings);
}

NameBindings* RowNames::Bound(const Interpreter& in) const {
  return boundState_ == StateOf(in) ? &bound_ : nullptr;
}

bool RowNames::Bind(Interpreter& in, NameBindings& bindings) const {
  // Tries the cheapest answer first: the last success, then the recent ones, then a lookup of
  // every name.
  const TablesState now = StateOf(in);
  if (boundState_ == now) {
    for (int i = 0; i < Count(); ++i) {
      bindings.variables[i] = bound_.variables[i];
      bindings.callables[i] = bound_.callables[i];
    }
    return true;
  }
  // The same stamp and counts as at an earlier success: every lookup answers as then.
  if (RecallRecent(now, bindings)) {
    Remember(in, bindings);
    return true;
  }
  for (int i = 0; i < Count(); ++i) {
    const NameMeaning& known = meanings_[static_cast<size_t>(i)];
    if (!(LookUp(in, names_[static_cast<size_t>(i)], &known, bindings.variables[i],
                 bindings.callables[i]) == known)) {
      // The bindings are partly overwritten by now, so a caller must not use them after false. The
      // remembered state is left as it was.
      return false;
    }
  }
  // A row bound anew keeps the old tables' bindings too.
  if (boundState_.stamp != 0) RememberRecent(boundState_, bound_);
  Remember(in, bindings);
  RememberRecent(now, bindings);
  return true;
}

// ---- Compile ----------------------------------------------------------------------------

bool CompiledExpression::Compile(Interpreter& in, const Str255& expression,
                                 const RowNames& names) {
  source_ = expression;
  ops_.clear();
  items_.clear();
  texts_.clear();
  hasCall_ = false;
  shape_ = Shape::kGeneral;
  if (in.ErrorFlag || in.Eval.KeepLastItem || expression.Length() > kLongestCompiled) return false;
  // Compiled forms carry numbers only: an expression that touches a text runs on the
  // text reader. The text kind would be added here, with ops that hold a text.
  if (TouchesText(expression)) return false;
  if (!in.SyntaxAccepts(expression,
                        in.Eval.SemicolonEnds ? SyntaxMode::kPrintItems : SyntaxMode::kExpression)) {
    return false;
  }
  int count = 0;
  int position = 1;
  in.ToPostfix(expression, count, position);
  if (in.ErrorFlag || count < 1 || count > kEvaluatorListSize) return false;
  items_.assign(in.Eval.PostfixList.begin() + 1, in.Eval.PostfixList.begin() + 1 + count);

  auto addText = [&](const Str255& text) {
    texts_.push_back(text);
    return static_cast<int16_t>(texts_.size() - 1);
  };

  // One item alone is resolved by the evaluation's last step, which asks for a
  // variable before a constant and calls only what takes no arguments.
  if (count == 1) {
    const Str255& item = items_[0];
    Op op;
    op.item = 1;
    if (!IsNameStart(item[1])) {
      if (!IsNumberText(item)) return false;
      op.number = TextToNumber(item);
      op.literal = addText(item);
      ops_.push_back(op);
      return Classified();
    }
    const int slot = names.Find(item);
    if (slot < 0) return false;
    const NameMeaning& m = names.Meaning(slot);
    op.slot = static_cast<int16_t>(slot);
    if (m.variable) {
      op.kind = OpKind::kVariable;
    } else if (m.constant != 0) {
      const Str255 text = NumberToText(in.ConstantValue(item));
      op.number = TextToNumber(text);
      op.literal = addText(text);
    } else if (m.callable == NameMeaning::kBuiltin && m.arguments == 0) {
      op.kind = OpKind::kBuiltin;
    } else if (m.callable == NameMeaning::kFunction && m.arguments == 0 &&
               !IsBoundFunctionName(item)) {
      op.kind = OpKind::kCall;
      hasCall_ = true;
    } else {
      return false;
    }
    ops_.push_back(op);
    return Classified();
  }

  // The evaluation loop of the text path, followed with the stack depth only: an
  // operator, a function or an array read replaces its item by the result, which is
  // then read again.
  int remaining = count;
  int read = 1;
  int top = 0;
  int depth = 0;
  bool resultPending = false;
  while (remaining > 1 || top > 0) {
    if (remaining == 0) return false;
    const Str255& item = items_[static_cast<size_t>(read) - 1];
    const bool wasPending = resultPending;
    resultPending = false;
    const bool lastItem = read == count;
    --remaining;
    ++read;
    if (wasPending) {  // the result, already on the compiled stack
      if (top >= kEvaluatorListSize) return false;
      ++top;
      continue;
    }
    if (item.Length() > 1 && item.Last() == ' ') return false;  // an array passed by name

    Op op;
    op.item = static_cast<int16_t>(read - 1);
    auto result = [&](int arity) {
      op.arity = static_cast<uint8_t>(arity);
      top -= arity;
      depth += 1 - arity;
      ++remaining;
      --read;
      resultPending = true;
      ops_.push_back(op);
    };
    auto operand = [&]() {
      if (top >= kEvaluatorListSize) return false;
      ++top;
      ++depth;
      ops_.push_back(op);
      return true;
    };

    if (item.Length() == 1 && IsOperatorChar(item[1])) {
      op.code = item[1];
      if (op.code == kNotCode || op.code == kUnaryMinusCode) {
        if (top < 1) return false;
        op.kind = OpKind::kUnary;
        op.literal = addText(item);
        result(1);
      } else {
        if (top < 2) return false;
        op.kind = OpKind::kBinary;
        result(2);
      }
    } else if (!IsNameStart(item[1]) && IsNumberText(item)) {
      op.number = TextToNumber(item);
      op.literal = addText(item);
      if (!operand()) return false;
    } else {
      const int slot = names.Find(item);
      if (slot < 0) return false;
      const NameMeaning& m = names.Meaning(slot);
      op.slot = static_cast<int16_t>(slot);
      if (m.constant != 0 && !(m.variable && in.HidesConstant(item))) {
        const Str255 text = NumberToText(in.ConstantValue(item));
        op.number = TextToNumber(text);
        op.literal = addText(text);
        if (!operand()) return false;
      } else if (m.variable && m.arguments == 0) {
        op.kind = OpKind::kVariable;
        if (!operand()) return false;
      } else if (m.callable == NameMeaning::kNone || m.arguments > top) {
        return false;
      } else if (m.callable == NameMeaning::kBuiltin) {
        op.kind = OpKind::kBuiltin;
        result(m.arguments);
      } else if (m.callable == NameMeaning::kArray) {
        if (m.arguments == 0) return false;
        op.kind = OpKind::kArray;
        op.lastItem = lastItem;
        result(m.arguments);
      } else {
        if (IsBoundFunctionName(item)) return false;
        op.kind = OpKind::kCall;
        hasCall_ = true;
        result(m.arguments);
      }
    }
    if (depth > kMaxDepth) return false;
  }
  return depth == 1 && resultPending && Classified();
}

bool CompiledExpression::KeepsDepthRule() const {
  int depth = 0;
  for (const Op& op : ops_) {
    bool arityFits = false;
    switch (op.kind) {
      case OpKind::kNumber:
      case OpKind::kVariable: arityFits = op.arity == 0; break;
      case OpKind::kUnary: arityFits = op.arity == 1; break;
      case OpKind::kBinary: arityFits = op.arity == 2; break;
      case OpKind::kBuiltin: arityFits = op.arity <= 2; break;
      case OpKind::kArray: arityFits = op.arity >= 1; break;
      case OpKind::kCall: arityFits = true; break;
    }
    if (!arityFits || depth < op.arity) return false;
    depth += 1 - op.arity;
    if (depth > kMaxDepth) return false;
  }
  return depth == 1;
}

bool CompiledExpression::Classified() {
  assert(KeepsDepthRule());
  auto isOperand = [](const Op& op) { return op.kind == OpKind::kNumber || op.kind == OpKind::kVariable; };
  shape_ = Shape::kGeneral;
  if (ops_.size() == 1 && isOperand(ops_[0])) shape_ = Shape::kOperand;
  if (ops_.size() == 3 && isOperand(ops_[0]) && isOperand(ops_[1]) && ops_[2].kind == OpKind::kBinary) {
    shape_ = Shape::kBinaryOfOperands;
  }
  return true;
}

bool CompiledExpression::EndsWithElementOf(int slot) const {
  return !ops_.empty() && ops_.back().kind == OpKind::kArray && ops_.back().slot == slot &&
         ops_.back().lastItem;
}

// ---- Run --------------------------------------------------------------------------------

Str255 CompiledExpression::StackText(double value, int16_t literal) const {
  // A literal keeps the text it had in the postfix list, since NumberToText may write the same
  // number differently.
  return literal >= 0 ? texts_[static_cast<size_t>(literal)] : NumberToText(value);
}

bool CompiledExpression::HandOver(Interpreter& in, int from, const Str255* replacement,
                                  const double* stack, const int16_t* literals, int depth,
                                  double& value, Str255* text) const {
  const int count = static_cast<int>(items_.size());
  // Items before from are already worked off and are not restored. With 5 items and from 4, items
  // 4 and 5 are copied back and remaining is 2.
  for (int i = from; i <= count; ++i) {
    in.Eval.PostfixList[static_cast<size_t>(i)] = items_[static_cast<size_t>(i) - 1];
  }
  // Comes after the copy, which would otherwise overwrite it. The word takes the place of the
  // array item, so the text path goes on by reading the word.
  if (replacement) in.Eval.PostfixList[static_cast<size_t>(from)] = *replacement;
  PostfixProgress progress;
  progress.remaining = count - from + 1;
  progress.read = from;
  progress.top = depth;
  for (int i = 0; i < depth; ++i) {
    // The evaluator's stack counts from 1 and holds texts; the numbers go along in progress at the
    // same positions.
    in.Eval.ValueStack[static_cast<size_t>(i) + 1] = StackText(stack[i], literals[i]);
    progress.numbers[static_cast<size_t>(i) + 1] = stack[i];
  }
  const Str255 result = in.ContinuePostfix(count, progress);
  if (in.ErrorFlag) return false;
  value = TextToNumber(result);
  if (text) *text = result;
  return true;
}

bool CompiledExpression::Run(Interpreter& in, const RowNames& names, NameBindings& bindings,
                             double& value, Str255* text) const {
  // The commonest shapes, a value alone and an operator between two, straight.
  if (shape_ != Shape::kGeneral && !text) {
    auto operand = [&](const Op& op) {
      return op.kind == OpKind::kNumber
                 ? op.number
                 : Carry(in.Variables.Values[static_cast<size_t>(bindings.variables[op.slot])]);
    };
    if (shape_ == Shape::kOperand) {
      value = operand(ops_[0]);
      return true;
    }
    bool divisionByZero = false;
    const double result =
        ApplyBinaryOperator(ops_[2].code, operand(ops_[0]), operand(ops_[1]), divisionByZero);
    if (divisionByZero) {
      in.RaiseError(ErrDivisionByZero);
      return false;
    }
    value = Carry(result);
    return true;
  }
  double stack[kMaxDepth];
  int16_t literals[kMaxDepth];
  stack[0] = 0;
  int depth = 0;
  // The last value pushed as it was computed, before it was carried: the text path
  // answers its text (or the literal's own text).
  double raw = 0;
  int16_t rawLiteral = -1;
  // The depth rule, step by step: what an op takes is there, what it puts back fits.
  [[maybe_unused]] auto takes = [&](int arity) { return depth >= arity; };
  auto push = [&](double x, int16_t literal) {
    assert(depth < kMaxDepth);
    stack[depth] = x;
    literals[depth] = literal;
    ++depth;
  };
  auto pushCarried = [&](double x) {
    raw = x;
    rawLiteral = -1;
    push(Carry(x), -1);
  };
  const size_t opCount = ops_.size();
  for (size_t k = 0; k < opCount; ++k) {
    const Op& op = ops_[k];
    assert(takes(op.arity));
    switch (op.kind) {
      case OpKind::kNumber:
        push(op.number, op.literal);
        raw = op.number;
        rawLiteral = op.literal;
        break;
      case OpKind::kVariable:
        pushCarried(in.Variables.Values[static_cast<size_t>(bindings.variables[op.slot])]);
        break;
      case OpKind::kUnary: {
        const double x = stack[depth - 1];
        --depth;
        pushCarried(ApplyFunction1(texts_[static_cast<size_t>(op.literal)], x, in.Modes.LowerCaseDialect));
        break;
      }
      case OpKind::kBinary: {
        const double right = stack[depth - 1];
        const double left = stack[depth - 2];
        depth -= 2;
        bool divisionByZero = false;
        const double result = ApplyBinaryOperator(op.code, left, right, divisionByZero);
        if (divisionByZero) {
          in.RaiseError(ErrDivisionByZero);
          return false;
        }
        pushCarried(result);
        break;
      }
      case OpKind::kBuiltin: {
        const Str255& name = names.Name(op.slot);
        double result = 0;
        if (op.arity == 0) {
          result = ApplyFunction0(name, *in.Random);
        } else if (op.arity == 1) {
          if (!ApplyBuiltin1(name, stack[depth - 1], in.Modes.LowerCaseDialect, *in.Random, result)) {
            in.RaiseError(ErrOverflow);
            return false;
          }
        } else {
          result = ApplyFunction2(name, stack[depth - 2], stack[depth - 1], in.Modes.LowerCaseDialect);
        }
        depth -= op.arity;
        pushCarried(result);
        break;
      }
      case OpKind::kArray: {
        std::vector<int64_t>& subscripts = SubscriptScratch();
        subscripts.resize(op.arity);
        for (int d = 0; d < op.arity; ++d) {
          subscripts[static_cast<size_t>(d)] = TruncSubscript(stack[depth - op.arity + d]);
        }
        depth -= op.arity;
        const ArrayStore* store = in.ArrayAt(in.ArrayIndexOf(bindings.callables[op.slot]));
        if (!store || store->OutOfRange(subscripts) != 0) {
          in.RaiseError(ErrBadIndex);
          in.Modes.EchoAssignments = false;
          return false;
        }
        if (in.Eval.ElementReference && op.lastItem) {
          in.Eval.PendingElement.found = true;
          in.Eval.PendingElement.name = names.Name(op.slot);
          in.Eval.PendingElement.subscripts = subscripts;
        }
        const double element = store->Element(store->ElementIndex(subscripts));
        if (!std::isfinite(element)) {
          // Its text is a word, which the text path reads as a name.
          const Str255 word = NumberToText(element);
          return HandOver(in, op.item, &word, stack, literals, depth, value, text);
        }
        pushCarried(element);
        break;
      }
      case OpKind::kCall: {
        // Every value on the stack is what the text path reads back from its text
        // (a literal's or the carried value's), so the arguments go in binary.
        in.Eval.LivePostfixCount = 0;
        const double result = in.CallUserFunction(names.Name(op.slot), bindings.callables[op.slot],
                                                  stack + depth - op.arity, op.arity);
        if (in.ErrorFlag) return false;
        depth -= op.arity;
        pushCarried(result);
        // The body may have erased, re-dimensioned or replaced what the names stand for.
        if (!names.Bind(in, bindings) && k + 1 < opCount) {
          return HandOver(in, op.item + 1, nullptr, stack, literals, depth, value, text);
        }
        break;
      }
    }
  }
  assert(depth == 1);
  value = stack[0];
  if (text) *text = rawLiteral >= 0 ? texts_[static_cast<size_t>(rawLiteral)] : NumberToText(raw);
  return true;
}

}  // namespace orvanta
