#include "input_generator.h"

#include <map>
#include <string_view>
#include <utility>

#include "expression_writer.h"

namespace orvanta::fuzz {

namespace {

enum class LoopWord : uint8_t { kFor, kWhile, kDo };

// A FOR loop's range; every whole-number counter stays from 0 to 6, so it can be a
// subscript. A computed bound or step is made from a whole number ("@").
struct ForRange {
  const char* from;
  const char* to;
  const char* step;
  bool wholeNumbers;
};

constexpr ForRange kForRanges[] = {
    {"1", "3", "", true},
    {"0", "4", "", true},
    {"5", "1", " STEP -1", true},
    {"0", "6", " STEP 2", true},
    {"1", "2", " STEP 0.5", false},
    {"2", "2", "", true},
    {"3", "1", "", true},
    {"1", "@ MOD 4", "", true},
    {"0", "5", " STEP (@ MOD 2) + 1", true},
    {"6", "0", " STEP -3", true},
};

// Statements of a main program and of each procedure body, at most.
constexpr int kMainStatements = 40;
constexpr int kBodyStatements = 6;
// A line or calculator command longer than this could pass 255 characters once a
// FOR loop in it is rewritten into rows, and be refused.
constexpr size_t kLongestCommand = 200;

constexpr const char* kFormats[] = {"####.##", "##.####", "######", "#.###^^^^"};

// The statements of the text being generated, where they stand.
struct Context {
  Scope scope;
  std::vector<LoopWord> loops;  // the loops around, innermost last
  int depth = 0;                // blocks around
  int forDepth = 0;             // FOR loops around, which name the next counter
  int whileDepth = 0;           // WHILE and DO loops around
  std::string procedure;        // "" in the main program, else the procedure's number
  const char* exitProcedure = nullptr;  // "EXIT SUB" or "EXIT FUNCTION" in a body
  bool joined = false;          // the lines become one calculator command
};

class Generator {
 public:
  Generator(Choices& choices, Style style) : choices_(choices), style_(style), writer_(choices, style) {}

  std::vector<std::string> StructuredProgram();
  std::vector<std::string> LineNumberProgram();
  std::vector<std::string> CalculatorSession();

 private:
  void Emit(const Context& context, const std::string& text);
  void EmitShort(const Context& context, const std::string& text);
  void Statements(Context& context, int most);
  void Statement(Context& context);
  std::string SimpleStatement(Context& context);
  void BlockIf(Context& context);
  void ForLoop(Context& context);
  void WhileLoop(Context& context);
  void DoLoop(Context& context);
  void SelectCase(Context& context);
  std::string Assignment(Context& context);
  std::string PrintStatement(Context& context);
  std::string CallStatement(Context& context);
  std::string Exit(const Context& context);
  void Function(Context& main, int number);
  void RecursiveFunction(Context& main);
  void Sub(Context& main, int number);
  void Procedures(Context& main);
  void Declarations(Context& main);
  void Dump(const Context& main);
  std::string Joined(size_t from);
  bool KeptWhole(const Context& context, size_t from);

  // Line-number programs: a jump names a label, numbered once all lines are there.
  std::string Target(int label) { return "\x01" + std::to_string(label) + "\x02"; }
  void Label(int label) { labels_[label] = lines_.size(); }
  void JumpSegment(Context& context);
  std::vector<std::string> Numbered();

  Choices& choices_;
  Style style_;
  ExpressionWriter writer_;
  std::vector<std::string> lines_;
  int budget_ = kMainStatements;  // statements left for the part being generated
  std::vector<Callable> subs_;
  std::string closedFor_;  // the counter of a FOR whose "NEXT I" is the last line
  std::map<int, size_t> labels_;
  int nextLabel_ = 0;
  std::vector<int> gosubTargets_;
  bool inSubroutines_ = false;  // generating the subroutines after END
};

std::string Pad(int depth) { return std::string(static_cast<size_t>(depth) * 2, ' '); }

void Generator::Emit(const Context& context, const std::string& text) {
  lines_.push_back(style_ == Style::kCalculator ? text : Pad(context.depth) + text);
  closedFor_.clear();
}

void Generator::Statements(Context& context, int most) {
  for (int i = 0; i < most && budget_ > 0; ++i) {
    if (i > 0 && choices_.Percent(35)) break;
    Statement(context);
  }
}

void Generator::Statement(Context& context) {
  --budget_;
  const bool blocksAllowed = context.depth < 3 && budget_ > 2;
  switch (blocksAllowed ? choices_.Below(16) : 0) {
    case 9:
      return BlockIf(context);
    case 10:
    case 11:
      return ForLoop(context);
    case 12:
      return WhileLoop(context);
    case 13:
      return DoLoop(context);
    case 14:
      return SelectCase(context);
    case 15:
      // A one-line IF takes the rest of its line: in a calculator command that would
      // be the block's closing words, so there it is written as a block.
      if (!context.joined) {
        std::string line = "IF " + writer_.Condition(context.scope, 2) + " THEN " + SimpleStatement(context);
        if (choices_.Percent(30)) line += ": " + SimpleStatement(context);
        if (choices_.Percent(40)) line += " ELSE " + SimpleStatement(context);
        return EmitShort(context, line);
      }
      return BlockIf(context);
    default:
      return EmitShort(context, SimpleStatement(context));
  }
}

// A statement line too long to stay whole is left as a plain step instead.
void Generator::EmitShort(const Context& context, const std::string& text) {
  Emit(context, text.size() <= kLongestCommand ? text : "A = A + 1");
}

std::string Generator::Exit(const Context& context) {
  if (!context.loops.empty()) {
    if (context.loops.back() == LoopWord::kFor) return "EXIT FOR";
    if (context.loops.back() == LoopWord::kDo) return "EXIT DO";
  }
  if (context.exitProcedure != nullptr) return context.exitProcedure;
  return "A = A + 1";
}

std::string Generator::SimpleStatement(Context& context) {
  switch (choices_.Below(12)) {
    case 1:
    case 2:
      return PrintStatement(context);
    case 3:
      return "V(" + writer_.Subscript(context.scope, kVectorSize) + ") = " + writer_.Number(context.scope, 2);
    case 4:
      return "M(" + writer_.Subscript(context.scope, kMatrixSize) + ", " +
             writer_.Subscript(context.scope, kMatrixSize) + ") = " + writer_.Number(context.scope, 2);
    case 5: {
      const std::string& name = context.scope.texts[choices_.Below(static_cast<int>(context.scope.texts.size()))];
      // The in-place append, cut now and then so that a loop cannot make it too long.
      if (choices_.Percent(50)) return name + " = " + name + " + " + writer_.Text(context.scope, 1);
      return name + " = LEFT$(" + writer_.Text(context.scope, 2) + ", 40)";
    }
    case 6:
      return "Q$(" + writer_.Subscript(context.scope, kTextArraySize) + ") = " + writer_.Text(context.scope, 2);
    case 7:
      if (!subs_.empty()) return CallStatement(context);
      break;
    case 8:
      if (choices_.Percent(50)) return "SWAP A, " + std::string(choices_.Pick({"B", "C", "D"}));
      return "SWAP V(" + writer_.Subscript(context.scope, kVectorSize) + "), V(" +
             writer_.Subscript(context.scope, kVectorSize) + ")";
    case 9:
      if (choices_.Percent(50)) return Exit(context);
      break;
    case 10:
      // In a line-number program, a GOSUB from anywhere in the main part, loops and
      // one-line IFs included.
      if (style_ == Style::kLineNumbers && !inSubroutines_) {
        const int target = nextLabel_++;
        gosubTargets_.push_back(target);
        return "GOSUB " + Target(target);
      }
      break;
    default:
      break;
  }
  return Assignment(context);
}

std::string Generator::Assignment(Context& context) {
  // Only the variables that are not counters are assigned: a loop keeps its bound.
  static constexpr const char* kTargets[] = {"A", "B", "C", "D"};
  std::string name = choices_.Pick(kTargets);
  if (!context.procedure.empty() && choices_.Percent(40)) name = "L" + context.procedure;
  return name + " = " + writer_.Number(context.scope, 3);
}

std::string Generator::PrintStatement(Context& context) {
  std::string line = "PRINT";
  const int items = 1 + choices_.Below(3);
  for (int i = 0; i < items; ++i) {
    if (i > 0) line += choices_.Percent(70) ? ";" : ",";
    line += " ";
    line += choices_.Percent(40) ? writer_.Text(context.scope, 2) : writer_.Number(context.scope, 2);
  }
  if (choices_.Percent(20)) line += ";";
  return line;
}

std::string Generator::CallStatement(Context& context) {
  const Callable& sub = subs_[choices_.Below(static_cast<int>(subs_.size()))];
  // The second argument is a variable the SUB may change, or a value.
  const std::string first = writer_.Number(context.scope, 2);
  const std::string second = choices_.Percent(60) ? std::string(choices_.Pick({"A", "B", "C", "D"}))
                                                  : writer_.Number(context.scope, 1);
  if (choices_.Percent(30)) return sub.name + " " + first + ", " + second;
  return "CALL " + sub.name + "(" + first + ", " + second + ")";
}

void Generator::BlockIf(Context& context) {
  const std::string then = context.joined ? " THEN:" : " THEN";
  Emit(context, "IF " + writer_.Condition(context.scope, 2) + then);
  Context inner = context;
  ++inner.depth;
  Statements(inner, 3);
  while (choices_.Percent(25) && budget_ > 0) {
    Emit(context, "ELSEIF " + writer_.Condition(context.scope, 2) + " THEN");
    Statements(inner, 2);
  }
  if (choices_.Percent(50)) {
    Emit(context, "ELSE");
    Statements(inner, 3);
  }
  Emit(context, "END IF");
}

void Generator::ForLoop(Context& context) {
  static constexpr const char* kCounters[] = {"I", "J", "K"};
  const std::string counter = context.procedure.empty()
                                  ? kCounters[context.forDepth]
                                  : "U" + context.procedure + std::to_string(context.forDepth);
  const ForRange& range = choices_.Pick(kForRanges);
  auto written = [&](std::string text) {
    const size_t at = text.find('@');
    if (at != std::string::npos) text.replace(at, 1, writer_.Whole(writer_.Number(context.scope, 1)));
    return text;
  };
  Emit(context, "FOR " + counter + " = " + range.from + " TO " + written(range.to) + written(range.step));
  Context inner = context;
  ++inner.depth;
  ++inner.forDepth;
  inner.loops.push_back(LoopWord::kFor);
  if (range.wholeNumbers) inner.scope.counters.push_back(counter);
  else inner.scope.numbers.push_back(counter);
  Statements(inner, 4);
  if (!closedFor_.empty() && choices_.Percent(50)) {
    // The inner loop's "NEXT J" closes this one too: "NEXT J, I".
    lines_.back() += ", " + counter;
  } else if (choices_.Percent(50)) {
    Emit(context, "NEXT " + counter);
  } else {
    Emit(context, "NEXT");
    return;
  }
  closedFor_ = counter;
}

std::string WhileCounter(const Context& context) {
  return "W" + context.procedure + std::to_string(context.whileDepth + 1);
}

void Generator::WhileLoop(Context& context) {
  const std::string counter = WhileCounter(context);
  const std::string bound = std::to_string(1 + choices_.Below(4));
  Emit(context, counter + " = 0");
  std::string test = counter + " < " + bound;
  if (choices_.Percent(30)) test += " AND (" + writer_.Condition(context.scope, 1) + ")";
  Emit(context, "WHILE " + test);
  Context inner = context;
  ++inner.depth;
  ++inner.whileDepth;
  inner.loops.push_back(LoopWord::kWhile);
  Emit(inner, counter + " = " + counter + " + 1");
  inner.scope.numbers.push_back(counter);
  Statements(inner, 3);
  Emit(context, "WEND");
}

void Generator::DoLoop(Context& context) {
  const std::string counter = WhileCounter(context);
  const std::string bound = std::to_string(1 + choices_.Below(4));
  std::string extra;
  if (choices_.Percent(30)) extra = " OR (" + writer_.Condition(context.scope, 1) + ")";
  const int form = choices_.Below(5);
  Emit(context, counter + " = 0");
  Emit(context, form == 0   ? "DO WHILE " + counter + " < " + bound
                : form == 1 ? "DO UNTIL " + counter + " >= " + bound + extra
                            : "DO");
  Context inner = context;
  ++inner.depth;
  ++inner.whileDepth;
  inner.loops.push_back(LoopWord::kDo);
  Emit(inner, counter + " = " + counter + " + 1");
  inner.scope.numbers.push_back(counter);
  if (form == 4) {
    const std::string leave = "IF " + counter + " >= " + bound + " THEN";
    if (context.joined) {
      Emit(inner, leave + ":");
      Emit(inner, "EXIT DO");
      Emit(inner, "END IF");
    } else {
      Emit(inner, leave + " EXIT DO");
    }
  }
  Statements(inner, 3);
  Emit(context, form == 2 ? "LOOP WHILE " + counter + " < " + bound
                : form == 3 ? "LOOP UNTIL " + counter + " >= " + bound + extra
                            : "LOOP");
}

void Generator::SelectCase(Context& context) {
  Context inner = context;
  ++inner.depth;
  if (choices_.Percent(30)) {
    Emit(context, "SELECT CASE " + writer_.Text(context.scope, 1));
    const int cases = 1 + choices_.Below(3);
    for (int i = 0; i < cases && budget_ > 0; ++i) {
      Emit(context, choices_.Percent(50) ? "CASE " + writer_.TextLiteral() + ", " + writer_.TextLiteral()
                                         : "CASE IS >= " + writer_.TextLiteral());
      Statements(inner, 2);
    }
  } else {
    // A counter meets the bounds of the cases exactly now and then.
    const std::vector<std::string>& counters = context.scope.counters;
    std::string subject = writer_.Number(context.scope, 2);
    if (!counters.empty() && choices_.Percent(50)) {
      subject = counters[choices_.Below(static_cast<int>(counters.size()))] + choices_.Pick({"", " + 1", " MOD 4"});
    }
    Emit(context, "SELECT CASE " + subject);
    static constexpr const char* kCases[] = {"CASE 1",      "CASE 0, 2",   "CASE 3 TO 6", "CASE IS > 2",
                                             "CASE IS < 0", "CASE 2 TO 4", "CASE IS <= 3", "CASE 5, 6 TO 7"};
    const int cases = 1 + choices_.Below(3);
    for (int i = 0; i < cases && budget_ > 0; ++i) {
      Emit(context, choices_.Pick(kCases));
      Statements(inner, 2);
    }
  }
  if (choices_.Percent(50)) {
    Emit(context, "CASE ELSE");
    Statements(inner, 2);
  }
  Emit(context, "END SELECT");
}

void Generator::Function(Context& main, int number) {
  budget_ = kBodyStatements;
  const std::string name = "F" + std::to_string(number);
  const int arity = 1 + choices_.Below(2);
  const size_t first = lines_.size();
  Context body;
  body.procedure = std::to_string(number);
  body.exitProcedure = "EXIT FUNCTION";
  body.depth = 1;
  body.joined = main.joined;
  body.scope = main.scope;
  body.scope.numbers.push_back("X");
  if (arity == 2) body.scope.numbers.push_back("Y");
  Emit(main, "FUNCTION " + name + (arity == 2 ? " (X, Y)" : " (X)"));
  // The result and the local first: a body may leave early.
  Emit(body, name + " = " + writer_.Number(body.scope, 2));
  Emit(body, "L" + body.procedure + " = " + writer_.Number(body.scope, 2));
  body.scope.numbers.push_back("L" + body.procedure);
  if (choices_.Percent(30)) {
    // An array of the call's own, made anew by every call.
    const std::string local = "Z" + body.procedure;
    Emit(body, "DIM " + local + "(4)");
    Emit(body, local + "(" + writer_.Subscript(body.scope, kMatrixSize) + ") = " + writer_.Number(body.scope, 2));
    Emit(body, "L" + body.procedure + " = L" + body.procedure + " + " + local + "(" +
                   writer_.Subscript(body.scope, kMatrixSize) + ")");
  }
  Statements(body, 3);
  Emit(body, name + " = L" + body.procedure + " + " + writer_.Number(body.scope, 2));
  Emit(main, "END FUNCTION");
  if (KeptWhole(main, first)) main.scope.functions.push_back(Callable{name, arity});
}

void Generator::RecursiveFunction(Context& main) {
  const size_t first = lines_.size();
  Context body;
  body.depth = 1;
  body.scope = main.scope;
  Emit(main, "FUNCTION R (N)");
  Emit(body, "IF N <= 0 THEN" + std::string(main.joined ? ":" : ""));
  Emit(body, "R = " + writer_.Number(body.scope, 2));
  Emit(body, "ELSE");
  body.scope.numbers.push_back("N");
  Emit(body, "R = " + writer_.Number(body.scope, 2) + choices_.Pick({" + ", " - ", " * "}) + "R(N - 1)");
  Emit(body, "END IF");
  Emit(main, "END FUNCTION");
  // Its argument is cut to a small whole number: the depth stays small.
  if (KeptWhole(main, first)) main.scope.functions.push_back(Callable{"R", 1, true});
}

void Generator::Sub(Context& main, int number) {
  budget_ = kBodyStatements;
  const std::string name = "P" + std::to_string(number);
  const size_t first = lines_.size();
  Context body;
  body.procedure = std::to_string(number);
  body.exitProcedure = "EXIT SUB";
  body.depth = 1;
  body.joined = main.joined;
  body.scope = main.scope;
  body.scope.numbers.push_back("X");
  body.scope.numbers.push_back("Y");
  Emit(main, "SUB " + name + " (X, Y)");
  Emit(body, "L" + body.procedure + " = " + writer_.Number(body.scope, 1));
  body.scope.numbers.push_back("L" + body.procedure);
  Statements(body, 3);
  if (choices_.Percent(60)) Emit(body, "Y = " + writer_.Number(body.scope, 2));
  Emit(main, "END SUB");
  if (KeptWhole(main, first)) subs_.push_back(Callable{name, 2});
}

// The lines from `from` on as one calculator command, in its small letters.
std::string Generator::Joined(size_t from) {
  std::string command;
  for (size_t i = from; i < lines_.size(); ++i) command += (i > from ? ": " : "") + lines_[i];
  lines_.resize(from);
  return CalculatorCase(command);
}

// In a calculator session, the lines from `from` on become one command, left out
// when it would be too long; false when it was left out.
bool Generator::KeptWhole(const Context& context, size_t from) {
  if (!context.joined) return true;
  std::string command = Joined(from);
  if (command.size() > kLongestCommand) return false;
  lines_.push_back(std::move(command));
  return true;
}

void Generator::Declarations(Context& main) {
  main.scope.numbers = {"A", "B", "C", "D"};
  main.scope.texts = {"S$", "T$"};
  for (const char* line : {"DIM V(10)", "DIM M(4, 4)", "DIM Q$(5)"}) Emit(main, line);
  for (const char* name : {"A", "B", "C", "D"}) Emit(main, std::string(name) + " = " + writer_.NumberLiteral());
  for (const char* name : {"S$", "T$"}) Emit(main, std::string(name) + " = " + writer_.TextLiteral());
}

// What the run left in the variables, written at its end.
void Generator::Dump(const Context& main) {
  Emit(main, "PRINT A; B; C; D");
  Emit(main, "PRINT S$; \"|\"; T$");
  Emit(main, "FOR I = 0 TO 10: PRINT V(I);: NEXT I: PRINT");
  Emit(main, "FOR I = 0 TO 4: FOR J = 0 TO 4: PRINT M(I, J);: NEXT J, I: PRINT");
  Emit(main, "FOR I = 0 TO 5: PRINT Q$(I); \",\";: NEXT I: PRINT");
}

void Generator::Procedures(Context& main) {
  budget_ = kBodyStatements;
  const int functions = choices_.Below(3);
  for (int i = 1; i <= functions; ++i) Function(main, i);
  if (choices_.Percent(30)) RecursiveFunction(main);
  const int subs = choices_.Below(3);
  for (int i = 1; i <= subs; ++i) Sub(main, functions + i);
  budget_ = kMainStatements;
}

std::vector<std::string> Generator::StructuredProgram() {
  Context main;
  if (choices_.Percent(15)) Emit(main, "FORMAT \"" + std::string(choices_.Pick(kFormats)) + "\"");
  Declarations(main);
  Procedures(main);
  while (budget_ > 0) {
    Statement(main);
    if (choices_.Percent(3)) break;
  }
  Dump(main);
  return lines_;
}

// A part of a line-number program's top level: a jump forward, a loop made of a
// counter and a jump back, an ON list, a GOSUB, or a FOR left or continued by a jump.
void Generator::JumpSegment(Context& context) {
  --budget_;
  switch (choices_.Below(7)) {
    case 1: {  // forward over some lines
      const int over = nextLabel_++;
      Emit(context, (choices_.Percent(50) ? "GOTO " : "IF " + writer_.Condition(context.scope, 1) + " THEN ") +
                        Target(over));
      Statements(context, 2);
      Label(over);
      Emit(context, SimpleStatement(context));
      return;
    }
    case 2: {  // a counted loop of jumps back
      const int top = nextLabel_++;
      const std::string counter = "G" + std::to_string(top);
      Emit(context, counter + " = 0");
      Label(top);
      Emit(context, counter + " = " + counter + " + 1");
      Statements(context, 2);
      const std::string test = "IF " + counter + " < " + std::to_string(2 + choices_.Below(3)) + " THEN ";
      if (choices_.Percent(50)) {
        Emit(context, test + Target(top));
      } else {
        const int after = nextLabel_++;
        Emit(context, test + Target(top) + " ELSE " + Target(after));
        Label(after);
        Emit(context, SimpleStatement(context));
      }
      return;
    }
    case 3: {  // ON k GOTO: each target goes on past the others
      const int end = nextLabel_++;
      const int targets = 2 + choices_.Below(2);
      std::string line = "ON " + writer_.Whole(writer_.Number(context.scope, 1)) + " MOD " + std::to_string(targets + 1) + " GOTO ";
      for (int i = 0; i < targets; ++i) line += (i > 0 ? ", " : "") + Target(nextLabel_ + i);
      const int first = nextLabel_;
      nextLabel_ += targets;
      Emit(context, line);
      for (int i = 0; i < targets; ++i) {
        Label(first + i);
        Emit(context, PrintStatement(context) + ": GOTO " + Target(end));
      }
      Label(end);
      Emit(context, SimpleStatement(context));
      return;
    }
    case 4: {  // GOSUB, plain or from a list
      const int target = nextLabel_++;
      gosubTargets_.push_back(target);
      if (choices_.Percent(70)) {
        Emit(context, "GOSUB " + Target(target));
      } else {
        const int other = nextLabel_++;
        gosubTargets_.push_back(other);
        Emit(context, "ON " + writer_.Whole(writer_.Number(context.scope, 1)) + " MOD 3 GOSUB " + Target(target) + ", " +
                          Target(other));
      }
      return;
    }
    case 5: {  // a FOR whose body a jump ends early, or that a jump leaves
      const int label = nextLabel_++;
      const bool leave = choices_.Percent(50);
      Emit(context, "FOR I = 1 TO " + std::to_string(1 + choices_.Below(5)));
      Context inner = context;
      ++inner.depth;
      ++inner.forDepth;
      inner.loops.push_back(LoopWord::kFor);
      inner.scope.counters.push_back("I");
      Statements(inner, 2);
      Emit(inner, "IF " + writer_.Condition(inner.scope, 1) + " THEN " + Target(label));
      Statements(inner, 2);
      if (!leave) Label(label);
      Emit(context, "NEXT I");
      if (leave) {
        Label(label);
        Emit(context, "PRINT \"left\"; I");
      }
      return;
    }
    default:
      Statement(context);
      return;
  }
}

std::vector<std::string> Generator::Numbered() {
  std::vector<std::string> numbered;
  for (size_t i = 0; i < lines_.size(); ++i) numbered.push_back(std::to_string(10 * (i + 1)) + " " + lines_[i]);
  for (std::string& line : numbered) {
    for (size_t at = line.find('\x01'); at != std::string::npos; at = line.find('\x01')) {
      const size_t end = line.find('\x02', at);
      const int label = std::stoi(line.substr(at + 1, end - at - 1));
      line.replace(at, end - at + 1, std::to_string(10 * (labels_.at(label) + 1)));
    }
  }
  return numbered;
}

std::vector<std::string> Generator::LineNumberProgram() {
  Context main;
  Declarations(main);
  while (budget_ > 0) {
    JumpSegment(main);
    if (choices_.Percent(3)) break;
  }
  Dump(main);
  Emit(main, "END");
  // The subroutines after END; each may call the ones after it.
  // Their loops count with names of their own: a GOSUB from a loop must not move
  // its counter.
  inSubroutines_ = true;
  Context subroutine = main;
  subroutine.procedure = "9";
  for (size_t i = 0; i < gosubTargets_.size(); ++i) {
    Label(gosubTargets_[i]);
    Emit(subroutine, PrintStatement(subroutine));
    budget_ = 2;
    Statements(subroutine, 2);
    if (i + 1 < gosubTargets_.size() && choices_.Percent(30)) {
      Emit(subroutine, "GOSUB " + Target(gosubTargets_[i + 1]));
    }
    Emit(subroutine, "RETURN");
  }
  return Numbered();
}

std::vector<std::string> Generator::CalculatorSession() {
  Context main;
  main.joined = true;
  Declarations(main);
  for (std::string& line : lines_) line = CalculatorCase(line);
  Procedures(main);
  if (choices_.Percent(40)) {
    // A definition of this kind holds numbers only.
    Scope withX = main.scope;
    withX.numbers.push_back("X");
    withX.arrays = false;
    withX.textFunctions = false;
    lines_.push_back("h(x)=" + CalculatorCase(writer_.Number(withX, 2)));
    main.scope.functions.push_back(Callable{"H", 1});
  }
  while (budget_ > 0) {
    const size_t first = lines_.size();
    switch (choices_.Below(8)) {
      case 1:  // a bare expression: ans, or with ";" nothing
        lines_.push_back(CalculatorCase(writer_.Number(main.scope, 2)));
        --budget_;
        break;
      case 2:  // an assignment without its echo
        lines_.push_back(CalculatorCase(Assignment(main)) + ";");
        --budget_;
        break;
      case 3: {  // a one-line IF is a command of its own
        Context alone = main;
        alone.joined = false;
        lines_.push_back(CalculatorCase("IF " + writer_.Condition(main.scope, 2) + " THEN " + SimpleStatement(alone) +
                                        " ELSE " + SimpleStatement(alone)));
        --budget_;
        break;
      }
      case 4:  // what an earlier command could have opened
        lines_.push_back(choices_.Percent(50) ? "next" : "a");
        --budget_;
        break;
      default:
        Statement(main);
        lines_.push_back(Joined(first));
        break;
    }
    // A command cut at 255 characters would be refused; leave it out.
    if (lines_.size() > first && lines_.back().size() > kLongestCommand) lines_.resize(first);
    if (choices_.Percent(5)) break;
  }
  for (const char* name : {"a", "b", "c", "d", "s$", "t$", "print v(0); v(5); v(10); m(1, 2); q$(3)"}) {
    lines_.push_back(name);
  }
  return lines_;
}

}  // namespace

std::string GeneratedInput::Text() const {
  std::string text = calculator ? "'calculator\n" : "";
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

GeneratedInput GenerateInput(Choices& choices) {
  GeneratedInput input;
  switch (choices.Below(3)) {
    case 1:
      input.lines = Generator(choices, Style::kLineNumbers).LineNumberProgram();
      break;
    case 2:
      input.calculator = true;
      input.lines = Generator(choices, Style::kCalculator).CalculatorSession();
      break;
    default:
      input.lines = Generator(choices, Style::kProgram).StructuredProgram();
      break;
  }
  return input;
}

}  // namespace orvanta::fuzz
