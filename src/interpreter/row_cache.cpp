// Compiling a stored row and running its compiled form: each step does what the
// dispatcher, Assign and the IF and WHILE handlers do with the row's text, in the
// same order, with the same errors.

#include "interpreter/row_cache.h"

#include <functional>
#include <string_view>

#include "engine/array_store.h"
#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/preprocess_rewrites.h"

namespace orvanta {

std::shared_ptr<CompiledRow>& RowCache::At(int line, int lineCount) {
  const size_t rows = static_cast<size_t>(lineCount) + 1;
  if (rows_.size() != rows) {
    rows_.resize(rows);
    seen_.resize(rows, 0);
  }
  return rows_[static_cast<size_t>(line)];
}

bool RowCache::RanBefore(int line, const Str255& text) {
  // Never 0, which stands for a row not run yet.
  const uint64_t hash = std::hash<std::string_view>()(text.View()) | 1;
  uint64_t& seen = seen_[static_cast<size_t>(line)];
  if (seen == hash) return true;
  seen = hash;
  return false;
}

CompiledRow* RowCache::Find(int line) const {
  const auto at = static_cast<size_t>(line);
  return at < rows_.size() ? rows_[at].get() : nullptr;
}

std::shared_ptr<CompiledRow> RowCache::Shared(int line) const {
  const auto at = static_cast<size_t>(line);
  return at < rows_.size() ? rows_[at] : nullptr;
}

size_t RowCache::CompiledCount() const {
  size_t count = 0;
  for (const auto& row : rows_) count += row ? 1 : 0;
  return count;
}

namespace {

using Kind = CompiledRow::Kind;

bool NeedsNames(Kind kind) {
  return kind != Kind::kTextPath && kind != Kind::kBlockKeyword && kind != Kind::kCall;
}

// Kinds whose rows the dispatcher hands to their handler in every state.
bool RunsWhenSkipped(Kind kind) { return kind == Kind::kBlockKeyword || kind == Kind::kCall; }

// Every kind with a compiled form: the stored row runs without its text.
bool IsFastKind(Kind kind) { return kind != Kind::kTextPath && kind != Kind::kNotCovered; }

bool IsAssignment(Kind kind) {
  return kind == Kind::kAssignVariable || kind == Kind::kAssignNew ||
         kind == Kind::kAssignElement;
}

// Every name of the statement; false when it has more than a row can bind. count
// is how often `counted` occurs.
bool CollectNames(Interpreter& in, const Str255& text, RowNames& names, const Str255& counted,
                  int& count) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  count = 0;
  while (position <= text.Length()) {
    in.NextToken(text, position, token, kind);
    if (kind == TokenKind::kKeyword || kind == TokenKind::kDelimiter || !IsNameStart(token[1]))
      continue;
    if (names.Add(token) < 0) return false;
    if (token == counted) ++count;
  }
  return true;
}

// The IF condition: the arguments up to THEN, when there is one.
Str255 IfCondition(Interpreter& in, const Str255& arguments) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  for (;;) {
    in.NextToken(arguments, position, token, kind);
    if (kind == TokenKind::kDelimiter && token == ":") return arguments;
    if (EqualsIgnoreCase866(token, "THEN")) return Copy(arguments, 1, position - token.Length() - 1);
  }
}

// The operands of "v TO b STEP s" as SteppedForTest finds them; false when the text
// path would report a syntax error.
bool SteppedOperands(const Str255& arguments, Str255 (&operands)[3]) {
  const Str255 upper = UpperCase866(arguments);
  const int end = arguments.Length() + 1;
  const int to = FindWordAtDepthZero(upper, "TO", 1, end);
  const int step = to != 0 ? StepPosition(arguments, to + 2, end) : 0;
  if (step == 0) return false;
  operands[0] = TrimSpaces(Copy(arguments, 1, to - 1));
  operands[1] = TrimSpaces(Copy(arguments, to + 2, step - to - 2));
  operands[2] = TrimSpaces(CopyFrom(arguments, step + 4));
  return true;
}

bool CompileLoopOperand(Interpreter& in, const Str255& operand, CompiledRow& row,
                        CompiledRow::LoopOperand& compiled) {
  using Source = CompiledRow::LoopOperand::Source;
  if (IsNameStart(operand[1])) {
    const int slot = row.names.Find(operand);
    if (slot >= 0) {
      const NameMeaning& meaning = row.names.Meaning(slot);
      if (meaning.variable && meaning.callable == NameMeaning::kNone && meaning.constant == 0) {
        compiled.source = Source::kVariable;
        compiled.slot = slot;
        return true;
      }
    }
  } else if (IsNumberText(operand)) {
    compiled.source = Source::kNumber;
    compiled.number = TextToNumber(operand);
    return true;
  }
  compiled.source = Source::kExpression;
  // A user function called by an operand may change what the names mean.
  return compiled.expression.Compile(in, operand, row.names) && !compiled.expression.HasCall();
}

void CompileSteppedTest(Interpreter& in, CompiledRow& row, NameBindings& bindings) {
  Str255 operands[3];
  if (!SteppedOperands(row.arguments, operands)) return;
  int unused = 0;
  for (const Str255& operand : operands) {
    if (!CollectNames(in, operand, row.names, Str255(), unused)) return;
  }
  row.names.Capture(in, bindings);
  row.kind = Kind::kNotCovered;
  if (!CompileLoopOperand(in, operands[0], row, row.current) ||
      !CompileLoopOperand(in, operands[1], row, row.limit) ||
      !CompileLoopOperand(in, operands[2], row, row.step)) {
    return;
  }
  row.kind = Kind::kSteppedFor;
}

void CompileKeywordRow(Interpreter& in, CompiledRow& row, NameBindings& bindings) {
  if (row.keyword == "CALL") {
    // What ReadCallTarget reads of the text CallSub is given.
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in.NextToken(row.arguments, position, row.callName, kind);
    row.callActuals = CopyFrom(row.arguments, position);
    row.kind = Kind::kCall;
    return;
  }
  if (row.keyword == "ELSE" || row.keyword == "END" || row.keyword == "WEND") {
    row.kind = Kind::kBlockKeyword;
    row.blockWord = row.keyword == "ELSE"                             ? CompiledRow::BlockWord::kElse
                    : row.keyword == "END" && row.arguments.Empty() ? CompiledRow::BlockWord::kEndOfRun
                                                                    : CompiledRow::BlockWord::kEnd;
    if (row.blockWord == CompiledRow::BlockWord::kEnd) row.endWord = in.EndWordOf(row.arguments);
    return;
  }
  if (row.keyword != "IF" && row.keyword != "WHILE") return;
  if (row.keyword == "WHILE" && row.steppedTest) {
    CompileSteppedTest(in, row, bindings);
    return;
  }
  const Str255 condition = row.keyword == "IF" ? IfCondition(in, row.arguments) : row.arguments;
  int unused = 0;
  if (!CollectNames(in, condition, row.names, Str255(), unused)) return;
  row.names.Capture(in, bindings);
  row.kind = Kind::kNotCovered;
  if (!row.value.Compile(in, condition, row.names)) return;
  row.kind = row.keyword == "IF" ? Kind::kIf : Kind::kWhile;
}

void CompileAssignment(Interpreter& in, CompiledRow& row, NameBindings& bindings) {
  Str255 name;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  in.NextToken(row.text, position, name, kind);
  const Str255 rest = CopyFrom(row.text, position);
  int occurrences = 0;
  if (!CollectNames(in, row.text, row.names, name, occurrences)) return;
  row.target = row.names.Find(name);
  if (row.target < 0) return;
  // A variable of a whole-number type rounds as the text path's Assign does.
  if (in.DeclaresTypes() && InfoOf(in.TypeOfName(name)).whole) return;
  row.names.Capture(in, bindings);
  row.kind = Kind::kNotCovered;
  if (!in.SyntaxAccepts(row.text, SyntaxMode::kStatement)) return;
  const int equals = Pos('=', rest);
  if (equals == 0) return;

  const NameMeaning& target = row.names.Meaning(row.target);
  if (target.variable || target.callable == NameMeaning::kNone) {
    // A new variable is made before the right-hand side is evaluated, which must
    // then not depend on it.
    if (!target.variable && occurrences != 1) return;
    if (!row.value.Compile(in, CopyFrom(rest, equals + 1), row.names)) return;
    row.kind = target.variable ? Kind::kAssignVariable : Kind::kAssignNew;
    return;
  }
  if (target.callable != NameMeaning::kArray) return;
  const int elementEquals = PosOutsideParens("=", rest);
  if (elementEquals == 0) return;
  row.subscripts = Copy(rest, 1, elementEquals - 1);
  if (!row.element.Compile(in, name + row.subscripts, row.names)) return;
  if (!row.element.EndsWithElementOf(row.target)) return;
  if (!row.value.Compile(in, CopyFrom(rest, elementEquals + 1), row.names)) return;
  row.kind = Kind::kAssignElement;
}

std::shared_ptr<CompiledRow> CompileRow(Interpreter& in, const Str255& text,
                                        NameBindings& bindings) {
  auto row = std::make_shared<CompiledRow>();
  row->text = text;
  row->dialect = ActiveDialect();
  row->lowerCase = in.LowerCaseDialect();
  row->calculator = in.CalculatorMode();
  row->truth = in.ConstantValue("TRUE");
  row->steppedTest = in.ForTestAt(in.CurrentLine()) == ForTest::kStepped;

  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  in.NextToken(in.LowerCaseDialect() ? LowerCase866(text) : text, position, token, kind);
  const unsigned char first = token[1];
  const bool canStart = in.CalculatorMode() ? IsLanguageChar(first) || IsOperatorChar(first)
                                          : IsOperatorChar(first) || IsNameStart(first);
  if (!canStart) return row;
  // Compiled rows carry numbers only: a row that touches a text takes the text path.
  // The text kind would be added here, with row kinds that assign texts.
  if (TouchesText(text)) return row;
  if (kind == TokenKind::kKeyword) {
    row->keyword = UpperCase866(TrimSpaces(token));
    row->arguments = TrimSpaces(CopyFrom(text, position));
    CompileKeywordRow(in, *row, bindings);
  } else if (kind != TokenKind::kDelimiter && IsNameStart(first)) {
    CompileAssignment(in, *row, bindings);
  }
  // A CALL's arguments may call user functions too.
  row->hasCall = row->value.HasCall() || row->element.HasCall() || row->kind == Kind::kCall;
  return row;
}

}  // namespace

std::optional<Step> Interpreter::RunCompiledRow(const Str255& text) {
  if (Eval.SemicolonEnds || Eval.KeepLastItem || Eval.ElementReference) return std::nullopt;
  if (Run.CurrentLine < 1 || Run.CurrentLine > LineCount()) return std::nullopt;
  if (!Compiled.Rows) Compiled.Rows = std::make_unique<RowCache>();
  std::shared_ptr<CompiledRow>& cached = Compiled.Rows->At(Run.CurrentLine, LineCount());

  NameBindings bindings;
  const bool same = cached && cached->text == text && cached->dialect == ActiveDialect() &&
                    cached->lowerCase == Modes.LowerCaseDialect && cached->calculator == Modes.Calculator &&
                    cached->steppedTest == (ForTestAt(Run.CurrentLine) == ForTest::kStepped);
  if (same && !Run.Executing() && (IsAssignment(cached->kind) || cached->kind == Kind::kIf ||
                             cached->kind == Kind::kWhile || cached->kind == Kind::kSteppedFor)) {
    // Skipped: nothing of the row runs.
    if (!IsAssignment(cached->kind)) {
      ++Run.SkipDepth;
    }
    return Step::kNext;
  }
  // Compiled on the second executed run (a command's rows are passed once more, not
  // executing, to register procedures).
  if (!same && (!Run.Executing() || !Compiled.Rows->RanBefore(Run.CurrentLine, text))) return std::nullopt;
  if (!same || (NeedsNames(cached->kind) && !cached->names.Bind(*this, bindings))) {
    cached = CompileRow(*this, text, bindings);
  }
  // Kept while it runs when a call it makes may compile this row again.
  std::shared_ptr<CompiledRow> kept;
  if (cached->hasCall) kept = cached;
  return ExecuteCompiledRow(*cached, bindings);
}

std::optional<Step> Interpreter::RunStoredCompiledRow() {
  if (!Compiled.Enabled || !Compiled.Rows || Eval.SemicolonEnds || Eval.KeepLastItem) return std::nullopt;
  CompiledRow* row = Compiled.Rows->Find(Run.CurrentLine);
  if (!row || !IsFastKind(row->kind) || row->dialect != ActiveDialect() ||
      row->lowerCase != Modes.LowerCaseDialect || row->calculator != Modes.Calculator ||
      row->steppedTest != (ForTestAt(Run.CurrentLine) == ForTest::kStepped)) {
    return std::nullopt;
  }
  // The row's text is compared only when the store may have changed since.
  if (row->rowsRevision != Program.Lines.Revision()) {
    if (row->text.View() != Program.Lines.TextView(Run.CurrentLine)) return std::nullopt;
    row->rowsRevision = Program.Lines.Revision();
  }
  const bool skipped = !Run.Executing() && !RunsWhenSkipped(row->kind);
  // A row that calls no function leaves its bindings as they are, so it runs on
  // those its names keep; a call may bind them anew, and the row again.
  NameBindings own;
  NameBindings* bindings = &own;
  if (!skipped && NeedsNames(row->kind)) {
    bindings = row->hasCall ? nullptr : row->names.Bound(*this);
    if (!bindings) {
      bindings = &own;
      if (!row->names.Bind(*this, own)) return std::nullopt;
    }
  }
  // What the dispatcher does before it runs a row.
  Eval.ElementReference = false;
  if (Modes.Calculator) Run.RespaceCurrentStatement = true;
  if (skipped) {
    // Nothing of the row runs.
    if (!IsAssignment(row->kind)) {
      ++Run.SkipDepth;
    }
    return Step::kNext;
  }
  std::shared_ptr<CompiledRow> kept;
  if (row->hasCall) kept = Compiled.Rows->Shared(Run.CurrentLine);
  return ExecuteCompiledRow(*row, *bindings);
}

}  // namespace orvanta
