#pragma once
// The compiled form of an expression: the postfix list the text path makes, with
// every item resolved once - numbers in binary, names bound to the variable or the
// array they stand for, operators and functions by code - run on a stack of
// doubles. Every intermediate value is rounded by Round15, exactly as the text path
// rounds it by writing and reading its number text.
//
// A compiled form holds only while each name of its row means what it meant when
// it was compiled (RowNames decides); where it meets what it does not cover (a
// NAN read from an array, names that changed meaning inside a user function) it
// hands the evaluation over to the text path at the point it has reached.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

class Interpreter;

// What a name means for the evaluator: the lookups that decide how the syntax
// check, the postfix conversion and the evaluation read it.
struct NameMeaning {
  enum Callable : uint8_t { kNone, kBuiltin, kArray, kFunction };
  int constant = 0;          // FindConstant
  bool variable = false;     // FindVariable found it
  Callable callable = kNone;  // what FindCallable found
  int builtin = 0;           // the built-in's number
  int arguments = 0;         // ArgumentCount of the callable

  friend bool operator==(const NameMeaning&, const NameMeaning&) = default;
};

// Where the names of one row stand in the tables during one run of the row.
struct NameBindings {
  static constexpr int kMaxNames = 32;
  int variables[kMaxNames];  // FindVariable
  int callables[kMaxNames];  // FindCallable
};

// The names of a row, each with what it meant when the row was compiled.
class RowNames {
 public:
  // The slot of name, added when new; -1 when the row has too many names.
  int Add(const Str255& name);
  // The slot of name; -1 when it is none of the row's.
  int Find(const Str255& name) const;
  int Count() const { return static_cast<int>(names_.size()); }
  const Str255& Name(int slot) const { return names_[static_cast<size_t>(slot)]; }
  const NameMeaning& Meaning(int slot) const { return meanings_[static_cast<size_t>(slot)]; }

  // Records what every name means now, and where it stands.
  void Capture(Interpreter& in, NameBindings& bindings);
  // True when every name still means what Capture found; bindings are where they
  // stand now. While the tables are as they were at the last success (the same
  // counts and Interpreter::NameTablesStamp) the names are not looked up again.
  bool Bind(Interpreter& in, NameBindings& bindings) const;
  // Where the names stand while the tables are as they were at the last success of
  // Bind or Capture; nil otherwise (Bind then looks them up). Valid until the next
  // Bind or Capture.
  NameBindings* Bound(const Interpreter& in) const;

 private:
  struct TablesState {
    uint64_t stamp = 0;  // never a stamp of the interpreter's
    int variables = 0;
    int arrays = 0;
    int functions = 0;
    friend bool operator==(const TablesState&, const TablesState&) = default;
  };
  static TablesState StateOf(const Interpreter& in);
  void Remember(const Interpreter& in, const NameBindings& bindings) const;

  // Where the names stood in tables as they were at earlier successes, by the
  // variable count: a row of a recursive function meets the tables of each depth
  // again. Made when a row first binds anew.
  struct RecentBindings {
    static constexpr int kEntries = 32;
    TablesState states[kEntries];
    std::vector<int> slots;  // per entry, the variables and then the callables
  };
  void RememberRecent(const TablesState& state, const NameBindings& bindings) const;
  bool RecallRecent(const TablesState& state, NameBindings& bindings) const;

  std::vector<Str255> names_;
  std::vector<NameMeaning> meanings_;
  // The last success of Bind or Capture: the tables then and where the names stood.
  mutable TablesState boundState_;
  mutable NameBindings bound_;
  mutable std::unique_ptr<RecentBindings> recent_;
};

class CompiledExpression {
 public:
  // Compiles what Evaluate(expression) would do with the names as they mean now
  // (all of them in names, already captured). False when the expression is not
  // covered: the text path then evaluates it (and reports its errors). Uses the
  // evaluator's work lists; raises no error.
  bool Compile(Interpreter& in, const Str255& expression, const RowNames& names);

  // Evaluates; false after an error was raised (ErrorFlag). value is the number of
  // the text Evaluate would have answered. bindings may be rebound by the run (a
  // user function changes where names stand).
  // With text, also the text Evaluate would have answered.
  bool Run(Interpreter& in, const RowNames& names, NameBindings& bindings, double& value,
           Str255* text = nullptr) const;

  // The text compiled.
  const Str255& Source() const { return source_; }
  // Whether a user function is called (it may change what names stand for).
  bool HasCall() const { return hasCall_; }
  // Whether the last step reads an element of the array in slot (Assign locates its
  // target so).
  bool EndsWithElementOf(int slot) const;

 private:
  enum class OpKind : uint8_t { kNumber, kVariable, kUnary, kBinary, kBuiltin, kArray, kCall };
  struct Op {
    OpKind kind = OpKind::kNumber;
    uint8_t code = 0;      // operator code
    uint8_t arity = 0;     // values taken from the stack
    bool lastItem = false; // an array read that is the postfix list's last item
    int16_t slot = -1;     // name slot
    int16_t item = 0;      // position of the item in the postfix list
    int16_t literal = -1;  // kNumber: index of its text in texts_, -1 for none
    double number = 0;     // kNumber: the value pushed
  };
  // The value stack's depth rule: run in order from an empty stack, every op takes
  // its arity of values from the top and puts one back (a number or a variable takes
  // none, an operator one or two, a built-in up to two, an array read its subscripts,
  // a call its arguments); no op finds fewer values than it takes, the stack never
  // holds more than kMaxDepth and ends holding one, the value. Compile makes only
  // such lists; Debug builds check it there and at every step of Run.
  static constexpr int kMaxDepth = 64;
  // Whether ops_ keeps the depth rule and each op's arity suits its kind.
  bool KeepsDepthRule() const;
  // kOperand: one number or variable; kBinaryOfOperands: two of them and an operator.
  enum class Shape : uint8_t { kGeneral, kOperand, kBinaryOfOperands };
  // Notes the shape of the ops made; true.
  bool Classified();

  // The text path from item `from` on, the stack holding depth values.
  bool HandOver(Interpreter& in, int from, const Str255* replacement, const double* stack,
                const int16_t* literals, int depth, double& value, Str255* text) const;
  Str255 StackText(double value, int16_t literal) const;

  Str255 source_;
  std::vector<Op> ops_;
  std::vector<Str255> items_;  // the postfix list, items 1..count at 0..count-1
  std::vector<Str255> texts_;  // texts of literal numbers and the operator items
  bool hasCall_ = false;
  Shape shape_ = Shape::kGeneral;
};

}  // namespace orvanta
