// The compiler: reads the rows of a loop or of a function body as the dispatcher
// would, and turns each statement the machine covers into ops that compute what the
// text path computes (the postfix list the evaluator makes, followed with registers
// instead of texts); other statements of a loop become text rows. A function body
// compiles only when it computes from its arguments alone.

#include "interpreter/bytecode/compiler.h"

#include <cmath>
#include <cstring>
#include <map>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "engine/round15.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/bytecode/compiler_parts.h"
#include "interpreter/bytecode/seam.h"
#include "interpreter/bytecode/values.h"
#include "interpreter/parsed_lists.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/procedures_text.h"
#include "interpreter/scopes.h"
#include "interpreter/value_types.h"

namespace orvanta::bytecode {

namespace {

// An expression longer than this may overflow the postfix conversion's lists.
constexpr int kLongestCompiled = 240;
// The most rows a loop may span to be compiled.
constexpr int kMaxLoopRows = 4000;

// kCall: a CALL, a text row that moves the run into the SUB, so the machine leaves
// there and the text path finishes the pass; a loop that calls on every pass is
// left to the text path.
// kEndFunction: END FUNCTION or END DEF, the end of a function body; kEndSub: END SUB.
// kSelect, kCase, kEndSelect: a SELECT CASE block (compiler_select.cpp).
// kExit: EXIT FOR, DO, SUB, FUNCTION or DEF, a jump out of the blocks it leaves.
// kGoto: a GOTO, a text row made a plain jump when its target lies in the loop
// (compiler_jumps.cpp).
enum class RowKind : uint8_t {
  kRefuse, kRem, kWhile, kIf, kElseIf, kElse, kClose, kDo, kLoop, kAssign, kTextRow, kCall, kEndFunction, kEndSub,
  kSelect, kCase, kEndSelect, kGoto, kExit,
};

struct Row {
  RowKind kind = RowKind::kRefuse;
  Str255 text;
  Str255 arguments;  // after the keyword, trimmed
  Keyword keyword = Keyword::kNone;  // a text row's
};


// Keywords whose statements run as text rows inside a compiled loop: none of them
// opens, closes or leaves a block.
bool RunsAsTextRow(Keyword keyword) {
  switch (keyword) {
    case Keyword::kPrint:
    case Keyword::kInput:
    case Keyword::kCls:
    case Keyword::kLocate:
    case Keyword::kBeep:
    case Keyword::kFormat:
    case Keyword::kRandomize:
    case Keyword::kSwap:
    case Keyword::kDim:
    case Keyword::kRedim:
    case Keyword::kErase:
      return true;
    default:
      return false;
  }
}

class BodyCompiler final : public BodyParts {
 public:
  BodyCompiler(Interpreter& in, Chunk& chunk, const Callees& callees)
      : in_(in), c_(chunk), calleeReady_(callees.functionReady), subReady_(callees.subReady),
        subParameters_(callees.subParameters) {}

  bool Compile(int whileRow, NameBindings& bindings) {
    structural_ = true;
    if (!Extent(whileRow) || !CollectNames()) return false;
    structural_ = false;
    c_.names.Capture(in_, bindings);
    c_.assigned.assign(static_cast<size_t>(c_.NameCount()), 0);
    c_.blocks.assign(rows_.size(), {});
    rowStarts_.assign(rows_.size(), -1);
    rowStarts_[0] = 0;
    int closeRow = 0;
    const bool compiled = RowAt(whileRow).kind == RowKind::kWhile ? Loop(whileRow, {}, closeRow)
                                                                  : DoLoop(whileRow, {}, closeRow);
    if (!compiled || closeRow != c_.lastRow) return false;
    c_.Emit(Op::LEAVE, c_.lastRow, c_.lastRow);
    ResolveGotos(in_, c_, gotos_, rowStarts_);
    Finish();
    return exitJumps_.empty() && c_.Verify();
  }

  // The body of user function `function`, compiled in its frame (parameters and
  // result bound as a call binds them), when it computes from its arguments alone.
  bool CompileFunction(int function) {
    structural_ = true;
    const FunctionTable& functions = Seam::Functions(in_);
    const int header = functions.StartLines[static_cast<size_t>(function)];
    const Str255 name = functions.Names[static_cast<size_t>(function)];
    c_.function = function;
    c_.parameters = functions.ParamCounts[static_cast<size_t>(function)];
    std::vector<Str255> parameters;
    if (c_.parameters < 1 || !FunctionParameters(in_, function, parameters)) return false;
    for (const Str255& parameter : parameters) {
      if (c_.names.Add(parameter) != c_.NameCount() - 1) return false;  // a name twice
    }
    if (c_.names.Add(name) != c_.parameters || !ProcedureExtent(header, RowKind::kEndFunction) || !CollectNames()) {
      return false;
    }
    structural_ = false;
    NameBindings bindings;
    c_.names.Capture(in_, bindings);
    if (!OwnNames(bindings)) return false;
    c_.assigned.assign(static_cast<size_t>(c_.NameCount()), 0);
    c_.blocks.assign(rows_.size(), {});
    int end = 0;
    if (!Statements(header + 1, {}, end) || end != c_.lastRow || !ProgramVariablesOnlyRead()) return false;
    Label(returnJumps_);
    c_.Emit(Op::RETURN, end, c_.ResultRegister());
    Finish();
    return exitJumps_.empty() && c_.Verify();
  }

  // The body of SUB `sub`, compiled in a frame holding its parameters, when it
  // computes from its arguments alone (its effect is what it copies out).
  bool CompileSub(int sub) {
    structural_ = true;
    const SubTable& subs = Seam::Subs(in_);
    const int header = subs.StartLines[static_cast<size_t>(sub)];
    c_.sub = sub;
    std::vector<Str255> parameters;
    if (!SubParameters(in_, sub, parameters) || parameters.empty()) return false;
    c_.parameters = static_cast<int>(parameters.size());
    for (const Str255& parameter : parameters) {
      if (c_.names.Add(parameter) != c_.NameCount() - 1) return false;
    }
    if (!ProcedureExtent(header, RowKind::kEndSub) || !CollectNames()) return false;
    structural_ = false;
    NameBindings bindings;
    c_.names.Capture(in_, bindings);
    if (!OwnNames(bindings)) return false;
    c_.assigned.assign(static_cast<size_t>(c_.NameCount()), 0);
    c_.blocks.assign(rows_.size(), {});
    int end = 0;
    if (!Statements(header + 1, {}, end) || end != c_.lastRow || !ProgramVariablesOnlyRead()) return false;
    Label(returnJumps_);
    c_.Emit(Op::RETURN, end, 0);
    Finish();
    return exitJumps_.empty() && c_.Verify();
  }

 private:
  Row& RowAt(int row) { return rows_[static_cast<size_t>(row - c_.firstRow)]; }

  // A CALL of a SUB with a compiled body: the arguments in registers one after the
  // other, then each parameter whose argument is a variable's bare name copied back
  // into it (the SUB's effect); false when the text path must make it.
  bool CallStatement(int row, const Row& r) {
    Str255 name;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(r.arguments, position, name, kind);
    const int sub = in_.FindSub(name);
    if (sub == 0 || !subReady_ || !subReady_(sub)) return false;
    const std::shared_ptr<const ParsedList> actuals = ParseList(CopyFrom(r.arguments, position));
    const int count = actuals->Count();
    if (count < 1 || count != subParameters_(sub)) return false;
    const size_t mark = c_.code.size();
    const int tempsBefore = temps_;
    auto fail = [&] {
      Rollback(mark);
      temps_ = tempsBefore;
      return false;
    };
    SubCall call{sub, name, {}};
    for (int k = 0; k < count; ++k) {
      const ListItem& actual = actuals->Item(k + 1);
      Value v;
      if (!Expression(actual.trimmed, row, k, false, v)) return fail();
      if (v.reg != Temp(k)) c_.Emit(Op::MOVE, row, Temp(k), v.reg);
      if (actual.bareName) {
        // A variable takes its parameter back; a constant (no variable) keeps its value.
        const int slot = c_.names.Find(actual.leadingName);
        if (slot < 0) return fail();
        const NameMeaning& m = c_.names.Meaning(slot);
        if (!m.variable && m.constant != 0 && m.callable == NameMeaning::kNone) continue;
        if (v.reg != slot) return fail();
        call.copyOuts.push_back(CopyOut{static_cast<uint16_t>(k), static_cast<uint16_t>(slot)});
        c_.assigned[static_cast<size_t>(slot)] = 1;
      }
    }
    c_.subCalls.push_back(call);
    c_.Emit(Op::CALLS, row, static_cast<int>(c_.subCalls.size()) - 1, Temp(0), count);
    return true;
  }

  // The rows after the header up to its END FUNCTION (END SUB): blocks of the kinds
  // a loop holds, no text rows.
  bool ProcedureExtent(int header, RowKind endKind) {
    c_.firstRow = header;
    rows_.push_back(Row{RowKind::kRem, {}, {}});  // the header, read by the call
    std::vector<RowKind> open;
    for (int row = header + 1; row <= in_.LineCount() && row < header + kMaxLoopRows; ++row) {
      rows_.push_back(Read(row));
      const RowKind kind = rows_.back().kind;
      switch (kind) {
        case RowKind::kRefuse:
        case RowKind::kTextRow:
        case RowKind::kCall:
          return false;
        case RowKind::kEndFunction:
        case RowKind::kEndSub:
          if (kind != endKind || !open.empty()) return false;
          c_.lastRow = row;
          return true;
        case RowKind::kWhile:
        case RowKind::kIf:
        case RowKind::kDo:
          open.push_back(kind);
          break;
        case RowKind::kElseIf:
        case RowKind::kElse:
          if (open.empty() || open.back() != RowKind::kIf) return false;
          if (kind == RowKind::kElse) open.back() = RowKind::kElse;
          break;
        case RowKind::kClose:
        case RowKind::kLoop:
          if (open.empty() || (kind == RowKind::kLoop) != (open.back() == RowKind::kDo)) return false;
          open.pop_back();
          break;
        default:
          break;
      }
    }
    return false;
  }

  // The parameters are variables of the frame, the result its variable named like
  // the function (called, never read, by the body); every other name must mean, from
  // inside the body, a built-in, a user function, a constant or a variable of the
  // program holding a number (which the body may only read: ProgramVariablesOnlyRead).
  bool OwnNames(const NameBindings& bindings) {
    for (int i = 0; i < c_.NameCount(); ++i) {
      const NameMeaning& m = c_.names.Meaning(i);
      if (i < c_.parameters) {
        if (!m.variable || m.callable != NameMeaning::kNone || m.constant != 0) return false;
        continue;
      }
      if (i == c_.parameters && c_.IsFunction()) {
        if (!m.variable || m.callable != NameMeaning::kFunction || m.arguments != c_.parameters) return false;
        continue;
      }
      const Str255& name = c_.names.Name(i);
      const OuterMeaning outer = OuterMeaningOf(in_, name);
      const bool agrees = !m.variable && ((m.callable == NameMeaning::kBuiltin && outer.kind == OuterMeaning::kBuiltin) ||
                                          (m.callable == NameMeaning::kFunction && outer.kind == OuterMeaning::kFunction) ||
                                          (m.callable == NameMeaning::kNone && m.constant != 0 &&
                                           outer.kind == OuterMeaning::kConstant) ||
                                          (m == NameMeaning() && outer.kind == OuterMeaning::kNone));
      const bool programVariable = m.variable && m.callable == NameMeaning::kNone && m.constant == 0 &&
                                   outer.kind == OuterMeaning::kVariable && bindings.variables[i] == outer.number &&
                                   !IsTextName(name.View());
      const bool programArray = !m.variable && m.callable == NameMeaning::kArray && m.constant == 0 &&
                                outer.kind == OuterMeaning::kArray &&
                                in_.ArrayIndexOf(bindings.callables[i]) == outer.number && !IsTextName(name.View());
      // A variable of the body's own frame, made when it is compiled.
      const bool local = m.variable && m.callable == NameMeaning::kNone && m.constant == 0 &&
                         outer.kind == OuterMeaning::kNone && IsLocal(name);
      if (local) ++c_.locals;
      if (!agrees && !programVariable && !programArray && !local) return false;
      if (programVariable) c_.programReads.push_back(ProgramRead{static_cast<uint16_t>(i), outer.number});
      c_.outer.push_back(OuterName{name, outer});
    }
    return true;
  }

 public:
  // The names that mean nothing from the module level and that a row at the
  // body's own level assigns before any row mentions them: the text path makes each
  // a variable of the frame there (holding 0 while its value is computed), so every
  // later read finds it. They are compiled as variables of a frame opened with
  // them, registers of the body, 0 as the frame opens.
  std::vector<Str255> Locals(int header, RowKind endKind) {
    std::vector<Str255> locals;
    std::vector<Str255> mentioned;
    auto seen = [&](const Str255& name) {
      for (const Str255& m : mentioned) {
        if (m == name) return true;
      }
      return false;
    };
    int depth = 0;
    for (int row = header + 1; row <= in_.LineCount() && row < header + kMaxLoopRows; ++row) {
      const Row r = Read(row);
      if (r.kind == RowKind::kRefuse || r.kind == RowKind::kEndFunction || r.kind == RowKind::kEndSub) {
        return r.kind == endKind ? locals : std::vector<Str255>();
      }
      Str255 token;
      TokenKind kind = TokenKind::kDelimiter;
      int position = 1;
      bool first = true;
      while (position <= r.text.Length()) {
        in_.NextToken(r.text, position, token, kind);
        const bool name = kind != TokenKind::kKeyword && kind != TokenKind::kDelimiter && IsNameStart(token[1]);
        if (name && !seen(token)) {
          mentioned.push_back(token);
          if (first && depth == 0 && TrimSpaces(CopyFrom(r.text, position))[1] == '=' && token[1] != '_' &&
              !IsTextName(token.View()) && OuterMeaningOf(in_, token).kind == OuterMeaning::kNone &&
              in_.FindVariable(token) == 0) {
            locals.push_back(token);
          }
        }
        first = false;
      }
      switch (r.kind) {
        case RowKind::kWhile:
        case RowKind::kIf:
        case RowKind::kDo:
        case RowKind::kSelect: ++depth; break;
        case RowKind::kClose:
        case RowKind::kLoop:
        case RowKind::kEndSelect: --depth; break;
        default: break;
      }
    }
    return {};
  }

 private:
  bool IsLocal(const Str255& name) const {
    for (const Str255& local : locals_) {
      if (local == name) return true;
    }
    return false;
  }

  // A body that assigned a variable of the program would change the program's
  // state before a compiled call that gives up is made again on the text path (it
  // writes no elements either: Assignment). Notes the arrays the body reads.
  bool ProgramVariablesOnlyRead() {
    for (const ProgramRead& read : c_.programReads) {
      if (c_.assigned[read.reg]) return false;
    }
    for (const uint16_t slot : c_.arrays) {
      int index = 0;
      for (const OuterName& outer : c_.outer) {
        if (outer.name == c_.names.Name(slot) && outer.meaning.kind == OuterMeaning::kArray) index = outer.meaning.number;
      }
      if (index == 0) return false;
      c_.arrayIndexes.push_back(index);
    }
    c_.plainFrame = c_.programReads.empty() && c_.arrayIndexes.empty() && c_.locals == 0;
    c_.frameVariables = c_.parameters + c_.locals;
    return true;
  }

  // The index of the user function a name calls (the newest of that name).
  int FunctionIndexOf(const Str255& name) {
    if (c_.IsFunction() && name == c_.names.Name(c_.ResultRegister())) return c_.function;
    const OuterMeaning outer = OuterMeaningOf(in_, name);
    return outer.kind == OuterMeaning::kFunction ? outer.number : 0;
  }

  int CalleeOf(int function, const Str255& name) {
    for (size_t i = 0; i < c_.callees.size(); ++i) {
      if (c_.callees[i] == function) return static_cast<int>(i);
    }
    c_.callees.push_back(function);
    c_.calleeNames.push_back(name);
    return static_cast<int>(c_.callees.size()) - 1;
  }

  // Reads the rows from the WHILE row to the row that closes its loop.
  bool Extent(int whileRow) {
    c_.firstRow = whileRow;
    std::vector<RowKind> open;
    for (int row = whileRow; row <= in_.LineCount() && row < whileRow + kMaxLoopRows; ++row) {
      rows_.push_back(Read(row));
      const RowKind kind = rows_.back().kind;
      if (row == whileRow && kind != RowKind::kWhile && kind != RowKind::kDo) return false;
      switch (kind) {
        case RowKind::kRefuse:
        case RowKind::kEndFunction:
        case RowKind::kEndSub:
          return false;
        case RowKind::kWhile:
        case RowKind::kIf:
        case RowKind::kDo:
        case RowKind::kSelect:
          open.push_back(kind);
          break;
        case RowKind::kCase:
          if (open.back() != RowKind::kSelect) return false;
          break;
        case RowKind::kElseIf:
          if (open.back() != RowKind::kIf) return false;  // after ELSE it is an error
          break;
        case RowKind::kElse:
          if (open.back() != RowKind::kIf) return false;
          open.back() = RowKind::kElse;  // a second ELSE is refused
          break;
        case RowKind::kClose:
        case RowKind::kLoop:
        case RowKind::kEndSelect:
          // LOOP closes a DO, END SELECT a SELECT; WEND and END close the others.
          if ((kind == RowKind::kLoop) != (open.back() == RowKind::kDo)) return false;
          if ((kind == RowKind::kEndSelect) != (open.back() == RowKind::kSelect)) return false;
          open.pop_back();
          if (open.empty()) {
            c_.lastRow = row;
            return true;
          }
          break;
        default:
          break;
      }
    }
    return false;
  }

  Row Read(int row) {
    Row r;
    r.text = Seam::Program(in_).Lines.GetString(row);
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(r.text, position, token, kind);
    const unsigned char first = token[1];
    if (!(IsOperatorChar(first) || IsNameStart(first))) return r;
    token = TrimSpaces(token);
    if (kind == TokenKind::kKeyword) {
      r.arguments = TrimSpaces(CopyFrom(r.text, position));
      const Keyword keyword = KeywordOf(token);
      switch (keyword) {
        case Keyword::kRem: r.kind = RowKind::kRem; break;
        case Keyword::kCall: r.kind = RowKind::kCall; break;
        case Keyword::kWhile:
          if (in_.ForTestAt(row) != ForTest::kStepped) r.kind = RowKind::kWhile;
          break;
        case Keyword::kIf: r.kind = RowKind::kIf; break;
        case Keyword::kElse: r.kind = RowKind::kElse; break;
        case Keyword::kWend: r.kind = RowKind::kClose; break;
        case Keyword::kEnd:
          // END alone ends the run (a text row, which leaves); END SUB and END
          // FUNCTION end a procedure.
          if (r.arguments.Empty()) {
            r.kind = RowKind::kTextRow;
          } else if (in_.FirstWord(r.arguments) == "SELECT") {
            if (TrimSpaces(CopyFrom(r.arguments, 7)).Empty()) r.kind = RowKind::kEndSelect;
          } else if (in_.EndWordOf(r.arguments) == EndWord::kOther) {
            r.kind = RowKind::kClose;
          } else if (in_.EndWordOf(r.arguments) == EndWord::kFunction) {
            r.kind = RowKind::kEndFunction;
          } else if (in_.EndWordOf(r.arguments) == EndWord::kSub) {
            r.kind = RowKind::kEndSub;
          }
          break;
        default:
          if (RunsAsTextRow(keyword)) {
            r.kind = RowKind::kTextRow;
            r.keyword = keyword;
          }
          break;
      }
      return r;
    }
    const DialectWord word = DialectWordOf(token);
    if (word == DialectWord::kExit) {
      // One word and the row's end, as ExitStatement reads them; anything else is
      // left to the text path, which reports it.
      if (!in_.MeansSomethingElse(r.text, position)) {
        r.arguments = TrimSpaces(CopyFrom(r.text, position));
        if (ExitWordOf(r.arguments) != ExitWord::kNone) r.kind = RowKind::kExit;
      }
      return r;
    }
    if (word == DialectWord::kGoto && !in_.MeansSomethingElse(r.text, position)) {
      r.kind = RowKind::kGoto;
      return r;
    }
    if (word == DialectWord::kSelect || word == DialectWord::kCase) {
      if (!in_.MeansSomethingElse(r.text, position)) {
        r.arguments = TrimSpaces(CopyFrom(r.text, position));
        r.kind = word == DialectWord::kSelect ? RowKind::kSelect : RowKind::kCase;
      }
      return r;
    }
    if (word == DialectWord::kDo || word == DialectWord::kLoop || word == DialectWord::kElseIf) {
      // What the dispatcher asks: the word opens or closes a block unless the row is
      // an assignment to a variable of that name.
      if (!in_.MeansSomethingElse(r.text, position)) {
        r.arguments = TrimSpaces(CopyFrom(r.text, position));
        if (word == DialectWord::kElseIf) {
          r.kind = RowKind::kElseIf;
        } else if (LoopCondition(r.arguments, nullptr, nullptr)) {
          r.kind = word == DialectWord::kDo ? RowKind::kDo : RowKind::kLoop;
        }
        return r;
      }
    }
    // Anything else the dispatcher runs: DATA, READ, RESTORE, CONST, a SUB called
    // by its name, or a row it reports as wrong.
    // The dispatcher offers a row that touches a text to the text statements first.
    if (TouchesText(r.text)) {
      r.kind = IsTextAssignment(r.text) ? RowKind::kAssign : RowKind::kTextRow;
    } else {
      r.kind = in_.SyntaxAccepts(r.text, SyntaxMode::kStatement) ? RowKind::kAssign : RowKind::kTextRow;
    }
    return r;
  }

  // name = expression or name(subscripts) = expression, as the text statements read
  // it (not MID$ as a statement, which runs as a text row).
  bool IsTextAssignment(const Str255& text) {
    Str255 name;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(text, position, name, kind);
    if (!IsNameStart(name[1]) || kind == TokenKind::kKeyword || DialectWordOf(name) != DialectWord::kNone ||
        in_.FindSub(name) != 0) {
      return false;
    }
    if (EqualsIgnoreCase866(name, "MID$")) return false;
    const Str255 rest = CopyFrom(text, position);
    Str255 next;
    in_.NextToken(text, position, next, kind);
    return kind == TokenKind::kDelimiter && (next == "=" || (next == "(" && PosOutsideParens("=", rest) != 0));
  }

  // The names of the conditions and assignments, as the row cache collects them.
  bool CollectNames() {
    for (const Row& r : rows_) {
      if (r.kind != RowKind::kAssign && r.kind != RowKind::kWhile && r.kind != RowKind::kIf &&
          r.kind != RowKind::kElseIf && r.kind != RowKind::kDo && r.kind != RowKind::kLoop && r.kind != RowKind::kCall &&
          r.kind != RowKind::kSelect && r.kind != RowKind::kCase) {
        continue;
      }
      Str255 token;
      TokenKind kind = TokenKind::kDelimiter;
      int position = 1;
      while (position <= r.text.Length()) {
        in_.NextToken(r.text, position, token, kind);
        if (kind == TokenKind::kKeyword || kind == TokenKind::kDelimiter || !IsNameStart(token[1])) continue;
        if (c_.names.Add(token) < 0) return false;
      }
    }
    return true;
  }

  void SetBlocks(int row, const std::vector<OpenBlock>& open) override {
    c_.blocks[static_cast<size_t>(row - c_.firstRow)] = open;
    c_.deepestBlocks = std::max(c_.deepestBlocks, static_cast<int>(open.size()));
  }

  void Label(const std::vector<int>& jumps) override {
    for (int at : jumps) c_.PatchTarget(at, c_.Here());
    labelAt_ = c_.Here();
  }

  // Rows from row on, up to the ELSE or the closing row of the innermost block
  // (stop).
  bool Statements(int row, const std::vector<OpenBlock>& open, int& stop) override {
    while (row <= c_.lastRow) {
      SetBlocks(row, open);
      Row& r = RowAt(row);
      // Where a jump to the row lands (a row that starts a statement of a loop).
      const size_t at = static_cast<size_t>(row - c_.firstRow);
      if (at < rowStarts_.size() && rowStarts_[at] < 0 && IsStatementStart(r.kind)) rowStarts_[at] = c_.Here();
      switch (r.kind) {
        case RowKind::kGoto:
          gotos_.push_back(c_.Emit(Op::TEXTROW, row, row));
          ++row;
          break;
        case RowKind::kRem:
          ++row;
          break;
        case RowKind::kAssign:
          if (!Assignment(row, r)) {
            if (c_.IsProcedure()) return false;  // a body has no text rows
            c_.Emit(Op::TEXTROW, row, row);
          }
          ++row;
          break;
        case RowKind::kCall:
          if (c_.IsProcedure()) return false;
          if (CallStatement(row, r)) {
            ++row;
            break;
          }
          // A text row only inside an IF of a WHILE loop: one made on every pass would
          // leave the machine on every pass.
          if (!open.empty() && open.back().state == BlockState::kWhileHeld &&
              RowAt(open.back().loopRow).kind == RowKind::kWhile) {
            return false;
          }
          c_.Emit(Op::TEXTROW, row, row);
          ++row;
          break;
        case RowKind::kTextRow:
          if (c_.IsProcedure()) return false;
          if (r.keyword != Keyword::kPrint || !CompilePrint(*this, row)) c_.Emit(Op::TEXTROW, row, row);
          ++row;
          break;
        case RowKind::kWhile:
        case RowKind::kIf:
        case RowKind::kDo:
        case RowKind::kSelect: {
          int close = 0;
          const bool compiled = r.kind == RowKind::kWhile    ? Loop(row, open, close)
                                : r.kind == RowKind::kIf     ? If(row, open, close)
                                : r.kind == RowKind::kSelect ? CompileSelect(*this, row, open, close)
                                                             : DoLoop(row, open, close);
          if (!compiled) return false;
          row = close + 1;
          break;
        }
        case RowKind::kElseIf:
        case RowKind::kElse:
        case RowKind::kClose:
        case RowKind::kLoop:
        case RowKind::kCase:
        case RowKind::kEndSelect:
        case RowKind::kEndFunction:
        case RowKind::kEndSub:
          stop = row;
          return true;
        case RowKind::kExit:
          if (!Exit(row, r, open)) return false;
          ++row;
          break;
        case RowKind::kRefuse:
          return false;
      }
    }
    return false;
  }

  enum class ExitWord : uint8_t { kNone, kFor, kDo, kSub, kFunction };

  ExitWord ExitWordOf(const Str255& arguments) {
    Str255 word, after;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(arguments, position, word, kind);
    in_.NextToken(arguments, position, after, kind);
    if (!(kind == TokenKind::kDelimiter && after == ":")) return ExitWord::kNone;
    word = UpperCase866(word);
    if (word == "FOR") return ExitWord::kFor;
    if (word == "DO") return ExitWord::kDo;
    if (word == "SUB") return ExitWord::kSub;
    if (word == "FUNCTION" || word == "DEF") return ExitWord::kFunction;
    return ExitWord::kNone;
  }

  // EXIT: a jump past the innermost loop of its kind, found as ExitStatement finds
  // it (through the branches that run and the loops of other kinds), or to the
  // RETURN of the procedure body it leaves; false when that lies outside the body.
  bool Exit(int row, const Row& r, const std::vector<OpenBlock>& open) {
    const ExitWord word = ExitWordOf(r.arguments);
    for (auto block = open.rbegin(); block != open.rend(); ++block) {
      if (block->state == BlockState::kIfHeld || block->state == BlockState::kElseOfFailedIf) continue;
      if (block->state != BlockState::kWhileHeld) return false;
      const bool found = (word == ExitWord::kFor && in_.ForTestAt(block->loopRow) != ForTest::kNone) ||
                         (word == ExitWord::kDo && in_.IsDoRow(block->loopRow));
      if (!found) continue;
      exitJumps_[block->loopRow].push_back(c_.Emit(Op::JUMP, row));
      return true;
    }
    // Past the blocks of the body: the procedure's own.
    if ((word == ExitWord::kFunction && c_.IsFunction()) || (word == ExitWord::kSub && c_.sub > 0)) {
      returnJumps_.push_back(c_.Emit(Op::JUMP, row));
      return true;
    }
    return false;
  }

  // The EXIT jumps out of the loop of row land where its own exits do.
  void TakeExits(int row, std::vector<int>& exits) {
    const auto found = exitJumps_.find(row);
    if (found == exitJumps_.end()) return;
    exits.insert(exits.end(), found->second.begin(), found->second.end());
    exitJumps_.erase(found);
  }

  // A loop laid out with its test at the bottom as well as at the top.
  bool Loop(int row, const std::vector<OpenBlock>& open, int& close) {
    SetBlocks(row, open);
    const Str255 condition = RowAt(row).arguments;
    std::vector<int> exits;
    if (!Condition(condition, row, false, exits)) return false;
    const int bodyTop = c_.Here();
    labelAt_ = bodyTop;
    std::vector<OpenBlock> inner = open;
    inner.push_back({BlockState::kWhileHeld, row});
    if (!Statements(row + 1, inner, close) || RowAt(close).kind != RowKind::kClose) return false;
    SetBlocks(close, inner);
    if (!FusedStep(condition, row, bodyTop)) {
      std::vector<int> back;
      if (!Condition(condition, row, true, back)) return false;
      for (int at : back) c_.PatchTarget(at, bodyTop);
    }
    TakeExits(row, exits);
    Label(exits);
    return true;
  }

  // The FOR rewrite's "v=v+s" just before the WEND and the test "v<=limit": one op.
  bool FusedStep(const Str255& condition, int row, int bodyTop) {
    if (c_.Here() == 0 || labelAt_ == c_.Here()) return false;
    Ins& step = c_.code.back();
    if (step.op != Op::ADD || (step.b != step.a && step.c != step.a) || step.a >= kTempTag) return false;
    const size_t mark = c_.code.size();
    Value v;
    if (!Expression(condition, row, 0, true, v) || c_.code.size() != mark) {
      Rollback(mark);
      return false;
    }
    if (v.compare != kLessEqualCode || v.left != step.a) return false;
    const int stepReg = step.b == step.a ? step.c : step.b;
    step = Ins{Op::INCJLE, static_cast<uint16_t>(bodyTop), step.a, static_cast<uint16_t>(v.right),
               static_cast<uint16_t>(stepReg)};
    c_.rows.back() = row;
    return true;
  }

  bool If(int row, const std::vector<OpenBlock>& open, int& close) {
    SetBlocks(row, open);
    const Str255 condition = IfCondition(RowAt(row).arguments);
    if (condition.Empty()) return false;
    std::vector<int> toElse;
    if (!Condition(condition, row, false, toElse)) return false;
    std::vector<OpenBlock> held = open;
    held.push_back({BlockState::kIfHeld, 0});
    std::vector<OpenBlock> failed = open;
    failed.push_back({BlockState::kIfFailed, 0});
    int stop = 0;
    if (!Statements(row + 1, held, stop)) return false;
    std::vector<int> toEnd;
    // ELSEIF: after a branch that ran, the rest is skipped; after none, its
    // condition is tested where the IF failed.
    while (RowAt(stop).kind == RowKind::kElseIf) {
      SetBlocks(stop, failed);
      toEnd.push_back(c_.Emit(Op::JUMP, stop));
      Label(toElse);
      toElse.clear();
      if (!Condition(RowAt(stop).arguments, stop, false, toElse)) return false;
      if (!Statements(stop + 1, held, stop)) return false;
    }
    SetBlocks(stop, held);
    if (RowAt(stop).kind == RowKind::kElse) {
      const int skip = c_.Emit(Op::JUMP, stop);
      Label(toElse);
      std::vector<OpenBlock> otherwise = open;
      otherwise.push_back({BlockState::kElseOfFailedIf, 0});
      if (!Statements(stop + 1, otherwise, close) || RowAt(close).kind != RowKind::kClose) return false;
      SetBlocks(close, otherwise);
      toEnd.push_back(skip);
      Label(toEnd);
    } else {
      if (RowAt(stop).kind != RowKind::kClose) return false;
      close = stop;
      toEnd.insert(toEnd.end(), toElse.begin(), toElse.end());
      Label(toEnd);
    }
    return true;
  }

  // The condition after DO or LOOP: none, WHILE c or UNTIL c (what LoopGoesOn reads);
  // false for another word.
  bool LoopCondition(const Str255& arguments, Str255* condition, bool* whileWord) {
    Str255 word;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(arguments, position, word, kind);
    if (kind == TokenKind::kDelimiter && word == ":") {
      if (condition) condition->Clear();
      return true;
    }
    const Str255 upper = UpperCase866(word);
    if (upper != "WHILE" && upper != "UNTIL") return false;
    if (condition) *condition = CopyFrom(arguments, position);
    if (whileWord) *whileWord = upper == "WHILE";
    return true;
  }

  // A jump taken when the loop goes on (or, goesOn false, when it stops); nothing
  // for a DO or LOOP without a condition (which always goes on).
  bool LoopTest(int row, bool goesOn, std::vector<int>& jumps, bool& always) {
    Str255 condition;
    bool whileWord = true;
    LoopCondition(RowAt(row).arguments, &condition, &whileWord);
    always = condition.Empty();
    if (always) return true;
    return Condition(condition, row, whileWord == goesOn, jumps);
  }

  // DO ... LOOP: going on means going back to the DO row, which tests its own
  // condition again.
  bool DoLoop(int row, const std::vector<OpenBlock>& open, int& close) {
    SetBlocks(row, open);
    const int top = c_.Here();
    labelAt_ = top;
    std::vector<int> exits;
    bool always = false;
    if (!LoopTest(row, false, exits, always)) return false;
    std::vector<OpenBlock> inner = open;
    inner.push_back({BlockState::kWhileHeld, row});
    if (!Statements(row + 1, inner, close) || RowAt(close).kind != RowKind::kLoop) return false;
    SetBlocks(close, inner);
    std::vector<int> back;
    if (!LoopTest(close, true, back, always)) return false;
    if (always) back.push_back(c_.Emit(Op::JUMP, row));
    // The jump back is the DO row's: a stop lands there.
    for (int at : back) {
      c_.PatchTarget(at, top);
      c_.rows[static_cast<size_t>(at)] = row;
    }
    TakeExits(row, exits);
    Label(exits);
    return true;
  }

  // The condition of an IF row: up to THEN, which must end the row.
  Str255 IfCondition(const Str255& arguments) {
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    for (;;) {
      in_.NextToken(arguments, position, token, kind);
      if (kind == TokenKind::kDelimiter && token == ":") return arguments;
      if (EqualsIgnoreCase866(token, "THEN")) {
        const Str255 condition = Copy(arguments, 1, position - token.Length() - 1);
        in_.NextToken(arguments, position, token, kind);
        return kind == TokenKind::kDelimiter && token == ":" ? condition : Str255();
      }
    }
  }

  // A jump (to be patched into jumps) taken when the condition holds, or when it
  // does not.
  bool Condition(const Str255& condition, int row, bool whenHolds, std::vector<int>& jumps) {
    const size_t mark = c_.code.size();
    Value v;
    if (!Expression(condition, row, 0, true, v)) {
      Rollback(mark);
      return false;
    }
    if (v.textCompare) {
      const unsigned char code = whenHolds ? v.compare : NegatedTextComparison(v.compare);
      jumps.push_back(c_.Emit(Op::JTCMP, row, 0, v.left, v.right, code));
    } else if (v.compare != 0) {
      jumps.push_back(c_.Emit(JumpOf(v.compare, whenHolds), row, 0, v.left, v.right));
    } else {
      if (v.text) return false;  // a text is no condition: the text path reports it
      jumps.push_back(c_.Emit(whenHolds ? Op::JTRUE : Op::JNTRUE, row, 0, v.reg));
    }
    return true;
  }

  void Rollback(size_t mark) override {
    c_.code.resize(mark);
    c_.rows.resize(mark);
  }

  int Constant(double value) override {
    for (size_t i = 0; i < c_.constants.size(); ++i) {
      if (!c_.constantTexts[i] && std::memcmp(&c_.constants[i], &value, sizeof value) == 0) {
        return kConstantTag + static_cast<int>(i);
      }
    }
    c_.constants.push_back(value);
    c_.constantTexts.emplace_back();
    return kConstantTag + static_cast<int>(c_.constants.size()) - 1;
  }

  int FunctionName(const Str255& text) override { return Function(text); }
  int Function(const Str255& text) { return c_.FunctionIndex(text); }

  int Temp(int index) override {
    temps_ = std::max(temps_, index + 1);
    return kTempTag + index;
  }

  // The ops of an expression, following the postfix list the evaluator makes, with
  // the names as they mean now. Temporaries from tempBase on.
  bool Expression(const Str255& expression, int row, int tempBase, bool condition, Value& out) {
    EvaluatorState& eval = Seam::Eval(in_);
    if (Seam::ErrorFlag(in_) || eval.KeepLastItem || expression.Length() > kLongestCompiled) return false;
    if (TouchesText(expression)) return TextExpression(*this, expression, row, tempBase, condition, out);
    if (!in_.SyntaxAccepts(expression, SyntaxMode::kExpression)) return false;
    int count = 0;
    int position = 1;
    in_.ToPostfix(expression, count, position);
    if (Seam::ErrorFlag(in_) || count < 1 || count > kEvaluatorListSize) return false;
    const std::vector<Str255> items(eval.PostfixList.begin() + 1, eval.PostfixList.begin() + 1 + count);

    if (count == 1) {
      // The evaluation's last step reads a variable before a constant.
      const Str255& item = items[0];
      if (!IsNameStart(item[1])) {
        if (!IsNumberText(item)) return false;
        out.reg = Constant(TextToNumber(item));
        return true;
      }
      const int slot = c_.names.Find(item);
      if (slot < 0) return false;
      const NameMeaning& m = c_.names.Meaning(slot);
      if (m.variable && !IsResult(slot)) {
        out.reg = slot;
      } else if (m.constant != 0) {
        out.reg = Constant(TextToNumber(NumberToText(in_.ConstantValue(item))));
      } else {
        return false;  // a call, or RND
      }
      return true;
    }

    std::vector<int> stack;
    // The n values from stack[first] on, in registers one after the other (as
    // subscripts and arguments are read): the first of them.
    auto consecutive = [&](int first, int n) {
      if (n == 1) return stack[static_cast<size_t>(first)];
      for (int d = 0; d < n; ++d) {
        const int reg = stack[static_cast<size_t>(first + d)];
        const int temp = Temp(tempBase + first + d);
        if (reg != temp) c_.Emit(Op::MOVE, row, temp, reg);
      }
      return Temp(tempBase + first);
    };
    for (int k = 0; k < count; ++k) {
      const Str255& item = items[static_cast<size_t>(k)];
      const bool last = k == count - 1;
      if (item.Length() > 1 && item.Last() == ' ') return false;  // an array passed by name
      const int top = static_cast<int>(stack.size());
      if (item.Length() == 1 && IsOperatorChar(item[1])) {
        const unsigned char code = item[1];
        if (code == kNotCode || code == kUnaryMinusCode) {
          if (top < 1) return false;
          const int dest = Temp(tempBase + top - 1);
          c_.Emit(Op::UNARY, row, dest, stack.back(), 0, Function(item));
          stack.back() = dest;
          continue;
        }
        if (top < 2) return false;
        const int left = stack[static_cast<size_t>(top) - 2];
        const int right = stack[static_cast<size_t>(top) - 1];
        stack.pop_back();
        if (last && condition && IsComparisonCode(code)) {
          out.compare = code;
          out.left = left;
          out.right = right;
          return true;
        }
        const int dest = Temp(tempBase + top - 2);
        NumberOperator(code, row, dest, left, right);
        stack.back() = dest;
        continue;
      }
      if (!IsNameStart(item[1])) {
        if (!IsNumberText(item)) return false;
        stack.push_back(Constant(TextToNumber(item)));
        continue;
      }
      const int slot = c_.names.Find(item);
      if (slot < 0) return false;
      const NameMeaning& m = c_.names.Meaning(slot);
      // A variable made by assigning to a constant's name hides the constant.
      if (m.constant != 0 && !(m.variable && in_.HidesConstant(item))) {
        stack.push_back(Constant(TextToNumber(NumberToText(in_.ConstantValue(item)))));
      } else if (m.variable && m.arguments == 0 && !IsResult(slot)) {
        stack.push_back(slot);
      } else if (m.callable == NameMeaning::kNone || m.arguments > top || m.arguments == 0) {
        return false;
      } else if (m.callable == NameMeaning::kBuiltin) {
        if (m.arguments > 2) return false;
        const int first = top - m.arguments;
        const int dest = Temp(tempBase + first);
        if (m.arguments == 1) {
          c_.Emit(Op::UNARY, row, dest, stack.back(), 0, Function(item));
        } else {
          c_.Emit(Op::CALL2, row, dest, stack[static_cast<size_t>(first)], stack.back(), Function(item));
        }
        stack.resize(static_cast<size_t>(first));
        stack.push_back(dest);
      } else if (m.callable == NameMeaning::kArray) {
        const int first = top - m.arguments;
        const int subscripts = consecutive(first, m.arguments);
        const int dest = Temp(tempBase + first);
        c_.Emit(Op::GETE, row, dest, subscripts, m.arguments, ArrayOf(slot));
        stack.resize(static_cast<size_t>(first));
        stack.push_back(dest);
      } else if (m.callable == NameMeaning::kFunction) {
        // A function with a compiled body: its arguments in registers one after the
        // other, the call an op; one without runs on the text path.
        const int function = FunctionIndexOf(item);
        if (function == 0 || (function != c_.function && !(calleeReady_ && calleeReady_(function)))) {
          return false;
        }
        const int first = top - m.arguments;
        const int arguments = consecutive(first, m.arguments);
        const int dest = Temp(tempBase + first);
        c_.Emit(Op::CALLF, row, dest, arguments, m.arguments, CalleeOf(function, item));
        stack.resize(static_cast<size_t>(first));
        stack.push_back(dest);
      } else {
        return false;
      }
      if (tempBase + static_cast<int>(stack.size()) > kMaxTemps) return false;
    }
    if (stack.size() != 1) return false;
    out.reg = stack[0];
    return true;
  }

  void NumberOperator(unsigned char code, int row, int dest, int left, int right) override {
    switch (code) {
      case '+': c_.Emit(Op::ADD, row, dest, left, right); break;
      case '-': c_.Emit(Op::SUB, row, dest, left, right); break;
      case '*': c_.Emit(Op::MUL, row, dest, left, right); break;
      case '/': c_.Emit(Op::DIV, row, dest, left, right); break;
      case kModCode: c_.Emit(Op::MOD, row, dest, left, right); break;
      default: c_.Emit(Op::BINARY, row, dest, left, right, code); break;
    }
  }

  // The result variable of the function compiled: assigned, never read.
  bool IsResult(int slot) const { return c_.IsFunction() && slot == c_.ResultRegister(); }

  int ArrayIndex(int slot) override { return ArrayOf(slot); }
  int ArrayOf(int slot) {
    for (size_t i = 0; i < c_.arrays.size(); ++i) {
      if (c_.arrays[i] == slot) return static_cast<int>(i);
    }
    c_.arrays.push_back(static_cast<uint16_t>(slot));
    return static_cast<int>(c_.arrays.size()) - 1;
  }

  // name=expression to a variable, name(subscripts)=expression to an element.
  bool Assignment(int row, const Row& r) {
    Str255 name;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(r.text, position, name, kind);
    const Str255 rest = CopyFrom(r.text, position);
    const int target = c_.names.Find(name);
    if (target < 0) return false;
    const NameMeaning& m = c_.names.Meaning(target);
    const size_t mark = c_.code.size();
    const int tempsBefore = temps_;
    auto fail = [&] {
      Rollback(mark);
      temps_ = tempsBefore;
      return false;
    };
    if ((m.variable && m.callable == NameMeaning::kNone && m.constant == 0) || IsResult(target)) {
      const int equals = Pos('=', rest);
      if (equals == 0 || !TrimSpaces(Copy(rest, 1, equals - 1)).Empty()) return fail();
      const Str255 right = CopyFrom(rest, equals + 1);
      if (IsTextName(name.View())) {
        if (!TextAssignment(row, target, name, right)) return fail();
        c_.assigned[static_cast<size_t>(target)] = 1;
        return true;
      }
      Value v;
      if (!Expression(right, row, 0, false, v) || v.text) return fail();
      if (v.raw) c_.Emit(Op::CARRY, row, v.reg, v.reg);
      if (v.reg >= kConstantTag) {
        // A number as written is stored as read, so it must be its own carried value.
        const double value = c_.constants[static_cast<size_t>(v.reg - kConstantTag)];
        const double carried = Carry(value);
        if (std::memcmp(&value, &carried, sizeof value) != 0) return fail();
      }
      if (const int type = WholeTypeOf(name); type >= 0) {
        c_.Emit(Op::FIT, row, target, v.reg, type);  // a rounding that may overflow comes last
      } else if (v.reg >= kConstantTag) {
        c_.Emit(Op::MOVE, row, target, v.reg);
      } else if (v.reg >= kTempTag && c_.code.size() > mark && c_.code.back().a == v.reg &&
                 InfoOf(c_.code.back().op).kinds[0] == 'r') {
        c_.code.back().a = static_cast<uint16_t>(target);  // the last op writes the variable
      } else {
        c_.Emit(Op::MOVE, row, target, v.reg);
      }
      c_.assigned[static_cast<size_t>(target)] = 1;
      return true;
    }
    if (m.callable != NameMeaning::kArray || c_.IsProcedure()) return false;
    const int elementEquals = PosOutsideParens("=", rest);
    if (elementEquals == 0) return false;
    // The element as read (its subscripts in registers), then the value.
    const bool textElement = IsTextName(name.View());
    Value element;
    if (!Expression(name + Copy(rest, 1, elementEquals - 1), row, 0, false, element)) return fail();
    if (c_.code.size() == mark || c_.code.back().op != (textElement ? Op::GETT : Op::GETE) ||
        c_.code.back().x != ArrayOf(target) || c_.code.back().a != element.reg) {
      return fail();
    }
    const Ins located = c_.code.back();
    c_.code.pop_back();
    c_.rows.pop_back();
    Value v;
    textTarget = textElement;
    const bool compiled = Expression(CopyFrom(rest, elementEquals + 1), row, located.c, false, v);
    textTarget = false;
    if (!compiled || v.text != textElement) return fail();
    if (v.raw) {
      const int carried = Temp(located.c);
      c_.Emit(Op::CARRY, row, carried, v.reg);
      v.reg = carried;
    }
    if (const int type = WholeTypeOf(name); type >= 0 && !textElement) {
      const int fitted = Temp(located.c);
      c_.Emit(Op::FIT, row, fitted, v.reg, type);
      v.reg = fitted;
    }
    c_.Emit(textElement ? Op::SETT : Op::SETE, row, v.reg, located.b, located.c, located.x);
    return true;
  }

  // name = right for a text variable: "name + rest" appends the rest in place, as
  // the text statement does, so that a text built piece by piece grows in linear time.
  bool TextAssignment(int row, int target, const Str255& name, const Str255& right) {
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(right, position, token, kind);
    if (token == name) {
      in_.NextToken(right, position, token, kind);
      if (kind == TokenKind::kDelimiter && token == "+") {
        Value piece;
        textTarget = true;
        const bool compiled = Expression(CopyFrom(right, position), row, 0, false, piece);
        textTarget = false;
        if (!compiled || !piece.text) return false;
        c_.Emit(Op::TCAT, row, target, target, piece.reg);
        return true;
      }
    }
    Value v;
    textTarget = true;
    const bool compiled = Expression(right, row, 0, false, v);
    textTarget = false;
    if (!compiled || !v.text) return false;
    if (v.reg >= kTempTag && v.reg < kConstantTag && !c_.code.empty() && c_.code.back().a == v.reg &&
        InfoOf(c_.code.back().op).kinds[0] == 's') {
      c_.code.back().a = static_cast<uint16_t>(target);  // the last op writes the variable
    } else {
      c_.Emit(Op::TMOVE, row, target, v.reg);
    }
    return true;
  }

  static bool IsStatementStart(RowKind kind) {
    switch (kind) {
      case RowKind::kRem:
      case RowKind::kAssign:
      case RowKind::kTextRow:
      case RowKind::kCall:
      case RowKind::kWhile:
      case RowKind::kIf:
      case RowKind::kDo:
      case RowKind::kSelect:
      case RowKind::kGoto:
        return true;
      default:
        return false;
    }
  }

  // The whole-number type a variable or array of that name is declared with (its
  // ValueType), or -1: assignments to it round and may overflow.
  int WholeTypeOf(const Str255& name) const {
    if (!in_.DeclaresTypes()) return -1;
    const ValueType type = in_.TypeOfName(name);
    return orvanta::InfoOf(type).whole ? static_cast<int>(type) : -1;
  }

  // Registers numbered: names, temporaries, constants.
  void Finish() {
    const int names = c_.NameCount();
    auto fix = [&](uint16_t& operand) {
      if (operand >= kConstantTag) {
        operand = static_cast<uint16_t>(names + temps_ + (operand - kConstantTag));
      } else if (operand >= kTempTag) {
        operand = static_cast<uint16_t>(names + (operand - kTempTag));
      }
    };
    auto isRegister = [](char kind) { return kind == 'r' || kind == 's'; };
    for (Ins& ins : c_.code) {
      const std::string_view kinds = InfoOf(ins.op).kinds;
      if (isRegister(kinds[0])) fix(ins.a);
      if (isRegister(kinds[1])) fix(ins.b);
      if (isRegister(kinds[2])) fix(ins.c);
      if (isRegister(kinds[3])) fix(ins.x);
    }
    // The constants follow the temporaries.
    c_.temps = temps_;
    c_.registers = names + temps_ + static_cast<int>(c_.constants.size());
  }

  Interpreter& In() override { return in_; }
  Chunk& Code() override { return c_; }
  bool NumberExpression(const Str255& expression, int row, int tempBase, bool condition, Value& out) override {
    return Expression(expression, row, tempBase, condition, out);
  }
  SelectRow SelectRowAt(int row) override {
    switch (RowAt(row).kind) {
      case RowKind::kCase: return SelectRow::kCase;
      case RowKind::kEndSelect: return SelectRow::kEnd;
      case RowKind::kRem: return SelectRow::kRem;
      default: return SelectRow::kOther;
    }
  }
  const Str255& ArgumentsAt(int row) override { return RowAt(row).arguments; }

  Interpreter& in_;
  Chunk& c_;
  const CalleeReady& calleeReady_;
  const CalleeReady& subReady_;
  const std::function<int(int sub)>& subParameters_;
  std::vector<Row> rows_;
  std::vector<int> rowStarts_;  // per row of a loop, the op a jump to it lands on (-1: none)
  std::vector<int> gotos_;      // the GOTO rows' TEXTROW ops
  std::map<int, std::vector<int>> exitJumps_;  // per loop row, its EXIT jumps
 public:
  std::vector<Str255> locals_;  // the body's own variables, in the frame compiled in
 private:
  std::vector<int> returnJumps_;               // EXIT SUB and EXIT FUNCTION jumps
  int temps_ = 0;
  int labelAt_ = -1;  // the op index a jump was last made to land on

 public:
  bool structural_ = false;  // the last Compile failed on the rows themselves
};

}  // namespace

namespace {

std::shared_ptr<Chunk> NewChunk(Interpreter& in) {
  auto chunk = std::make_shared<Chunk>();
  chunk->revision = Seam::Program(in).Lines.Revision();
  chunk->generation = Seam::Run(in).Generation;
  chunk->dialect = ActiveDialect();
  chunk->truth = in.ConstantValue("TRUE");
  return chunk;
}

}  // namespace

std::shared_ptr<Chunk> CompileLoop(Interpreter& in, int whileRow, NameBindings& bindings, const Callees& callees,
                                   bool* structural) {
  std::shared_ptr<Chunk> chunk = NewChunk(in);
  BodyCompiler compiler(in, *chunk, callees);
  const bool compiled = compiler.Compile(whileRow, bindings);
  if (structural) *structural = !compiled && compiler.structural_;
  if (!compiled) return nullptr;
  return chunk;
}

std::shared_ptr<Chunk> CompileFunction(Interpreter& in, int function, const Callees& callees, bool* structural,
                                       const std::vector<Str255>& locals) {
  std::shared_ptr<Chunk> chunk = NewChunk(in);
  BodyCompiler compiler(in, *chunk, callees);
  compiler.locals_ = locals;
  const bool compiled = compiler.CompileFunction(function);
  if (structural) *structural = !compiled && compiler.structural_;
  if (!compiled) return nullptr;
  return chunk;
}

std::shared_ptr<Chunk> CompileSub(Interpreter& in, int sub, const Callees& callees, bool* structural,
                                  const std::vector<Str255>& locals) {
  std::shared_ptr<Chunk> chunk = NewChunk(in);
  BodyCompiler compiler(in, *chunk, callees);
  compiler.locals_ = locals;
  const bool compiled = compiler.CompileSub(sub);
  if (structural) *structural = !compiled && compiler.structural_;
  if (!compiled) return nullptr;
  return chunk;
}

std::vector<Str255> ProcedureLocals(Interpreter& in, int function, int sub) {
  Chunk chunk;
  BodyCompiler compiler(in, chunk, Callees());
  return function > 0 ? compiler.Locals(Seam::Functions(in).StartLines[static_cast<size_t>(function)], RowKind::kEndFunction)
                      : compiler.Locals(Seam::Subs(in).StartLines[static_cast<size_t>(sub)], RowKind::kEndSub);
}

bool FunctionParameters(Interpreter& in, int function, std::vector<Str255>& names) {
  // After the keyword and the name, the names the postfix conversion leaves.
  const FunctionTable& functions = Seam::Functions(in);
  const Str255 text = Seam::Program(in).Lines.GetString(functions.StartLines[static_cast<size_t>(function)]);
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  in.NextToken(text, position, token, kind);
  in.NextToken(text, position, token, kind);
  int count = 0;
  in.ToPostfix(text, count, position);
  if (Seam::ErrorFlag(in) || count != functions.ParamCounts[static_cast<size_t>(function)]) return false;
  for (int i = 1; i <= count; ++i) {
    const Str255& item = Seam::Eval(in).PostfixList[static_cast<size_t>(i)];
    if (item.Empty() || !IsNameStart(item[1]) || item.Last() == ' ' || IsTextName(item.View()) ||
        in.FindCallable(item) != 0 || in.FindConstant(item) != 0) {
      return false;
    }
    names.push_back(item);
  }
  return true;
}

bool SubParameters(Interpreter& in, int sub, std::vector<Str255>& names) {
  // Each a variable the call appends as it stands.
  const Str255 header = Seam::Program(in).Lines.GetString(Seam::Subs(in).StartLines[static_cast<size_t>(sub)]);
  const std::shared_ptr<const ParsedList> formals = ParseList(FormalList(header));
  for (int k = 1; k <= formals->Count(); ++k) {
    const ListItem& formal = formals->Item(k);
    if (!formal.plainName || formal.arrayParameter || formal.rawHasParen || FindKeyword(formal.withoutAs) != 0 ||
        !(formal.withoutAs == formal.formalName) || IsTextName(formal.withoutAs.View()) ||
        in.FindCallable(formal.withoutAs) != 0 || in.FindConstant(formal.withoutAs) != 0) {
      return false;
    }
    names.push_back(formal.withoutAs);
  }
  return true;
}

OuterMeaning OuterMeaningOf(Interpreter& in, const Str255& name) {
  // As the body's frame finds it: a built-in, then a function (the newest of the
  // name), then a module-level array or variable, then a constant.
  if (const int builtin = FindBuiltinFunction(name)) return {OuterMeaning::kBuiltin, builtin};
  const FunctionTable& functions = Seam::Functions(in);
  for (int j = functions.Count; j >= 1; --j) {
    if (functions.Names[static_cast<size_t>(j)] == name) return {OuterMeaning::kFunction, j};
  }
  const ArrayTable& arrays = Seam::Arrays(in);
  for (int i = 1; i <= arrays.Count && !IsAnyArrayMarker(arrays.Names[static_cast<size_t>(i)]); ++i) {
    if (arrays.Names[static_cast<size_t>(i)] == name) return {OuterMeaning::kArray, i};
  }
  const VariableTable& variables = Seam::Variables(in);
  for (int i = 1; i <= variables.Count && !IsAnyVariableMarker(variables.Names[static_cast<size_t>(i)]); ++i) {
    if (variables.Names[static_cast<size_t>(i)] == name) return {OuterMeaning::kVariable, i};
  }
  if (const int constant = in.FindConstant(name)) return {OuterMeaning::kConstant, constant};
  return {};
}

}  // namespace orvanta::bytecode
