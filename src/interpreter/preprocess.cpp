// Turning one normalised source line into stored statements, one per row: program
// statements in upper case (strings and comments as written), comments as REM rows,
// FOR/NEXT as WHILE/WEND loops, one-line IF and DEF as blocks, "?" as PRINT, DEFDBL
// dropped, and types other than DOUBLE refused.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/block_structure.h"
#include "interpreter/data_items.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/long_lines.h"
#include "interpreter/line_joiner.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/text_names.h"

namespace orvanta {

namespace {

// More FOR and NEXT rewrites than this on one line only come from text that keeps
// producing new loop words; the line is refused.
constexpr int kMaxRewritesPerLine = 64;
// INCLUDE files loaded inside each other (a file that includes itself ends here).
constexpr int kMaxIncludeDepth = 16;

bool IsEnd(const Str255& token) { return token == ":"; }

bool IsDigitChar(unsigned char ch) { return ch >= '0' && ch <= '9'; }

// A number token of digits alone (blanks around them allowed): a line number.
bool IsWholeNumber(const Str255& token) {
  const Str255 digits = TrimSpaces(token);
  if (digits.Empty()) return false;
  for (int i = 1; i <= digits.Length(); ++i) {
    if (!IsDigitChar(digits[i])) return false;
  }
  return true;
}

// The stored form of a FOR's loop test: "WHILE(" or "WHILE " at the start.
bool IsLoopTest(const Str255& statement) {
  return UpperCase866(Copy(statement, 1, 5)) == "WHILE" &&
         (statement[6] == '(' || statement[6] == ' ');
}

}  // namespace

// Splits one line into stored statements (a friend of the Interpreter: it keeps the
// run position and the FOR loops of the program being read).
class LinePreprocessor {
 public:
  LinePreprocessor(Interpreter& in, const Str255& line, StringCollection& rows)
      : in_(in), working_(line), rows_(rows), firstNewRow_(rows.RowCount() + 1) {}

  bool Run();

 private:
  // The next token: from the upper-cased line for a program, as typed in the
  // calculator. False after a character outside the language.
  bool Read(int& position, Str255& token, TokenKind& kind);
  // A comment (after REM or a comment mark) that is an INCLUDE directive is
  // performed here; true when it was one.
  bool IncludeDirective(int position);
  bool Fail(int error);
  // The same, the report showing the line as it came, before any rewrite.
  bool FailOnLine(int error);
  void RemoveNewRows();
  bool Statement();
  bool CloseForLoops();
  // A line number at the start of a program line is taken off and noted as a jump
  // target, a label NAME: is noted (its row stays: it may be a SUB called as NAME:).
  bool LineStart();
  // "A-Z" or "I-N,X": the first letters given the type.
  bool DeclareLetters(const Str255& letters, ValueType type);
  bool DefWordIsName(int tokenStart);
  // A DATA statement from the position on is stored with its items as written
  // (data_items.h); false after an error, stored tells whether it was one.
  bool DataStatement(bool& stored);
  // The statement from the position on, as upper-cased tokens up to its end.
  std::vector<StatementToken> StatementTokens() const;
  // Whether the statement may declare texts or open or close a procedure.
  bool MayDeclareTexts() const;
  // A D right after a number, followed by digits (a sign allowed): an exponent.
  bool ExponentD(int& at) {
    // The line is spaced by now: "1D-3" comes as "1 D-3".
    while (at <= working_.Length() && IsReaderBlank(working_[at])) ++at;
    if (at > working_.Length() || (working_[at] != 'D' && working_[at] != 'd')) return false;
    int digit = at + 1;
    if (digit <= working_.Length() && (working_[digit] == '+' || working_[digit] == '-')) ++digit;
    return digit <= working_.Length() && IsDigitChar(working_[digit]);
  }
  // The text after THEN or ELSE is a line number: a GOTO to it.
  bool JumpsTo(const Str255& token, TokenKind kind) const {
    return !in_.Modes.Calculator && kind == TokenKind::kNumber && IsWholeNumber(token);
  }
  // What a statement about to be stored opens or closes, checked against the blocks
  // open; false, the line refused, when it would close the wrong one.
  bool CheckBlockWord(const Str255& statement, bool startsIf, bool oneLineIf);
  bool FailOnBlock(BlockFault fault);
  // In a program every closing word must find its block; in the calculator an
  // earlier command may have opened it.
  bool Strict() const { return !in_.Modes.Calculator; }

  Interpreter& in_;
  Str255 working_;
  Str255 original_;  // the line before any rewrite
  StringCollection& rows_;
  const int firstNewRow_;
  int position_ = 1;
  int pendingIfs_ = 0;
  int rewrites_ = 0;
  bool defRewritten_ = false;
  // The loop test the last FOR rewrite produced, until its row is stored.
  ForTest pendingForTest_ = ForTest::kNone;
  // WEND rows that NEXT rewrites produced and whose loops are checked already.
  int generatedWends_ = 0;
};

bool LinePreprocessor::Read(int& position, Str255& token, TokenKind& kind) {
  in_.NextToken(in_.Modes.Calculator ? working_ : UpperCase866(working_), position, token, kind);
  if (IsForeignChar(token)) return Fail(ErrBadChar);
  return true;
}

bool LinePreprocessor::FailOnLine(int error) {
  working_ = original_;
  return Fail(error);
}

void LinePreprocessor::RemoveNewRows() {
  if (&rows_ == &in_.Program.Lines) in_.ForgetRowMarks(firstNewRow_);
  for (int row = rows_.RowCount(); row >= firstNewRow_ && row >= 1; --row) {
    rows_.FreeString(row);
    rows_.DeleteRow(row);
  }
}

bool LinePreprocessor::Fail(int error) {
  in_.Run.CurrentStatement = working_;  // the calculator's report shows the line
  in_.Run.RespaceCurrentStatement = false;
  in_.RaiseError(error);
  RemoveNewRows();
  return false;
}

// The line is shown as the row its first statement would have taken.
bool LinePreprocessor::FailOnBlock(BlockFault fault) {
  const int error = fault == BlockFault::kOutsideOneLineIf ? ErrEndInOneLineIf
                    : fault == BlockFault::kWrongWord     ? ErrWrongBlockEnd
                                                          : ErrBlockNotOpen;
  RemoveNewRows();
  const int savedLine = in_.Run.CurrentLine;
  in_.Run.CurrentLine = rows_.AddString(original_);
  in_.Run.CurrentStatement = original_;
  in_.Run.RespaceCurrentStatement = false;
  in_.RaiseError(error);
  in_.Run.CurrentLine = savedLine;
  RemoveNewRows();
  return false;
}

bool LinePreprocessor::IncludeDirective(int position) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  const Str255 upper = UpperCase866(working_);
  in_.NextToken(upper, position, token, kind);
  if (token != "$") return false;
  in_.NextToken(upper, position, token, kind);
  if (token != "INCLUDE") return false;
  // The file name keeps its case. A report about the directive shows its line.
  in_.NextToken(working_, position, token, kind);
  in_.Run.CurrentStatement = working_;
  in_.Run.RespaceCurrentStatement = false;
  if (kind != TokenKind::kString || token.Length() < 2 || token.Last() != '"') {
    in_.RaiseError(ErrModuleNameQuotes);
    return true;
  }
  if (in_.Loading.IncludeDepth >= kMaxIncludeDepth) {
    in_.RaiseError(ErrStructure);
    return true;
  }
  ++in_.Loading.IncludeDepth;
  in_.LoadFile(rows_, Copy(token, 2, token.Length() - 2), Interpreter::LoadKind::kModule);
  --in_.Loading.IncludeDepth;
  return true;
}

// One statement, from the position up to its end token; false after an error.
bool LinePreprocessor::Statement() {
  const bool calculator = in_.Modes.Calculator;
  Str255 statement;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  bool awaitingThen = false;
  int depth = 0;    // parentheses open in the statement
  // The last name at each depth of parentheses, for an AS clause: DIM A(N) AS LONG,
  // SUB S(P AS INTEGER).
  std::array<Str255, 8> lastName;
  bool startsIf = false;
  bool oneLineIf = false;
  TextDeclarations& texts = in_.Program.Types.texts;
  TextNamer textNamer(texts, calculator);
  const bool namesTexts = !in_.Modes.Formatting;
  if (bool stored = false; !DataStatement(stored) || stored) return !in_.ErrorFlag;
  if (namesTexts && MayDeclareTexts()) textNamer.NoteDeclarations(StatementTokens());
  do {
    const int tokenStart = position_;
    const TokenKind previousKind = kind;
    const Str255 previousToken = token;
    if (!Read(position_, token, kind)) return false;
    Str255 word = UpperCase866(token);

    if (token == "?") {
      if (!statement.Empty()) return Fail(ErrStatementPlacement);
      token = calculator ? "print" : "PRINT";
      word = "PRINT";
      kind = TokenKind::kKeyword;
    }
    // After EXIT the words FOR, DEF and FUNCTION name the block to leave.
    const bool afterExit = UpperCase866(previousToken) == "EXIT";
    if (!in_.Modes.Formatting && (word == "FOR" || word == "NEXT") && kind == TokenKind::kKeyword &&
        !afterExit) {
      if (++rewrites_ > kMaxRewritesPerLine) return Fail(ErrSyntax);
      if (word == "FOR") {
        ForLoop loop;
        if (!RewriteFor(working_, position_, loop)) return Fail(ErrSyntax);
        pendingForTest_ = loop.test;
        in_.Program.OpenBlocks.OpenFor(loop);
        position_ -= 3;
      } else {
        if (!CloseForLoops()) return false;
        position_ -= 4;
      }
      token = ":";
      word = token;
      kind = TokenKind::kDelimiter;
    }
    if (statement.Empty() && word == "IF" && UpperCase866(previousToken) != "END") {
      awaitingThen = true;
      startsIf = true;
    }
    if ((word == "UBOUND" || word == "LBOUND") && !in_.Modes.Formatting) {
      AddDefaultDimension(working_, position_);
    }
    if (word == "DEF" && kind == TokenKind::kKeyword && !defRewritten_ && !afterExit) {
      defRewritten_ = RewriteOneLineDef(working_, position_);
    }
    if (word == "IF" && UpperCase866(previousToken) != "END") ++pendingIfs_;
    if (word == "THEN") {
      awaitingThen = false;
      // THEN at the end of the statement opens a block IF; otherwise the text after
      // it is a statement of its own, closed by an END IF at the end of the line.
      const int afterThen = position_;
      if (!Read(position_, token, kind)) return false;
      if (IsEnd(token) && pendingIfs_ > 0) {
        --pendingIfs_;
      } else if (JumpsTo(token, kind)) {
        Insert("GOTO ", working_, afterThen);
        position_ = afterThen;
        token = ":";
      } else {
        position_ = afterThen;
        token = ":";
        oneLineIf = true;
      }
      kind = TokenKind::kDelimiter;
      word = token;
    }
    // CASE ELSE is one statement.
    if (word == "ELSE" && !statement.Empty() && UpperCase866(statement) != "CASE") {
      position_ = tokenStart;  // ELSE starts the next statement
      token = ":";
      word = token;
      kind = TokenKind::kDelimiter;
    }
    if (statement.Empty() && TypeOfWord(word, true) != nullptr && !DefWordIsName(tokenStart)) {
      // DEFINT A-Z, DEFLNG I-N, K ...: the type of the names by their first letter,
      // from here on; the statement itself is not stored.
      const ValueType type = TypeOfWord(word, true)->type;
      Str255 letters;
      while (true) {
        if (!Read(position_, token, kind)) return false;
        if (IsEnd(token)) break;
        letters += TrimSpaces(UpperCase866(token));
      }
      if (!DeclareLetters(letters, type)) return FailOnLine(ErrSyntax);
      word = token;
    }
    if (word == "ELSE") {
      // ELSE always forms a statement of its own.
      int ahead = position_;
      Str255 next;
      TokenKind nextKind = TokenKind::kDelimiter;
      if (!Read(ahead, next, nextKind)) return false;
      if (JumpsTo(next, nextKind)) {
        Insert(":GOTO ", working_, position_);
      } else if (!IsEnd(next)) {
        Insert(":", working_, position_);
      }
    }
    if (int letter = position_; kind == TokenKind::kNumber && !calculator && ExponentD(letter)) {
      // 1D-3, the exponent letter of double-precision number texts, reads as 1E-3.
      Delete(working_, position_, letter - position_);
      working_.Set(position_, 'E');
      position_ = tokenStart;
      if (!Read(position_, token, kind)) return false;
    }
    if (kind == TokenKind::kNumber) {
      // The number as written ("1.0" stays, it is not read as "1").
      token = Copy(working_, tokenStart, position_ - tokenStart);
      while (!token.Empty() && IsReaderBlank(token[1])) token = CopyFrom(token, 2);
    }
    const bool commentMark = IsEnd(token) && working_[position_ - 1] == '\'';
    if (commentMark || word == "REM") {
      if (!IncludeDirective(position_)) {
        rows_.AddString("REM " + CopyFrom(working_, position_));
      } else if (in_.ErrorFlag) {
        return false;  // what the failed INCLUDE loaded stays
      }
      token = ":";
      kind = TokenKind::kDelimiter;
      working_.Clear();
    }
    if (const ValueTypeInfo* suffix = token.Length() > 1 ? TypeOfSuffix(token.Last()) : nullptr;
        suffix != nullptr && suffix->type != ValueType::kString && IsNameStart(token[1]) &&
        kind != TokenKind::kKeyword && kind != TokenKind::kDelimiter) {
      // A type suffix (read with its name): A% names the INTEGER A, which is the A of
      // the text when its first letter is of that type (DEFINT A-Z), else a variable
      // of its own.
      if (suffix->type == in_.Program.Types.OfLetter(token[1])) {
        token = Copy(token, 1, token.Length() - 1);
      } else {
        in_.Program.Types.any = true;
        // "A! =" keeps its blank: "!=" reads as the operator.
        int ahead = position_;
        while (ahead <= working_.Length() && IsReaderBlank(working_[ahead])) ++ahead;
        if (token.Last() == '!' && working_[ahead] == '=') token += ' ';
      }
      word = UpperCase866(token);
    }
    if (namesTexts && texts.Any()) {
      int ahead = position_;
      Str255 next;
      TokenKind nextKind = TokenKind::kDelimiter;
      in_.NextToken(UpperCase866(working_), ahead, next, nextKind);
      if (textNamer.WritesAsText(TrimSpaces(word), kind, statement.Empty(), TrimSpaces(next))) {
        // A name declared AS STRING or by DEFSTR is the text name with its "$".
        token = TrimSpaces(token) + "$";
        word = UpperCase866(token);
      }
    }
    if (token == "#") {
      kind = previousKind;  // dropped: its neighbours are spaced as if it were not there
      continue;
    }
    if (word == "(") ++depth;
    if (word == ")") --depth;
    const size_t at = static_cast<size_t>(std::clamp(depth, 0, static_cast<int>(lastName.size()) - 1));
    if (IsNameStart(token[1]) && kind != TokenKind::kKeyword && kind != TokenKind::kDelimiter &&
        word != "AS") {
      lastName[at] = TrimSpaces(word);
    }
    if (word == "AS") {
      // name AS INTEGER | LONG | SINGLE | DOUBLE, in DIM, DECLARE and parameter lists.
      int ahead = position_;
      Str255 next;
      TokenKind nextKind = TokenKind::kDelimiter;
      if (!Read(ahead, next, nextKind)) return false;
      const ValueTypeInfo* type = TypeOfWord(TrimSpaces(UpperCase866(next)), false);
      if (type != nullptr && type->type == ValueType::kString && namesTexts) {
        // AS STRING was noted before the statement; its names carry their "$" now.
        position_ = ahead;
        kind = previousKind;
        continue;
      }
      if (type != nullptr && type->type != ValueType::kString && !lastName[at].Empty()) {
        in_.Program.Types.declared[lastName[at].ToString()] = type->type;
        if (type->type != ValueType::kDouble) in_.Program.Types.any = true;
      }
    }
    if (IsUnsupportedType(UpperCase866(token))) {
      // The report shows the line as its own stored row.
      const int savedLine = in_.Run.CurrentLine;
      in_.Run.CurrentLine = rows_.AddString(working_);
      in_.Run.CurrentStatement = working_;
      in_.Run.RespaceCurrentStatement = false;
      in_.RaiseError(ErrOnlyDouble);
      in_.Run.CurrentLine = savedLine;
      RemoveNewRows();
      return false;
    }
    if (kind == TokenKind::kString) {
      // Strings keep their case.
      int again = tokenStart;
      TokenKind stringKind = TokenKind::kDelimiter;
      in_.NextToken(working_, again, token, stringKind);
      if (token.Length() < 2 || token.Last() != '"') return Fail(ErrUnclosedQuotes);
    }
    if (!statement.Empty() && previousKind != TokenKind::kDelimiter &&
        kind != TokenKind::kDelimiter && !IsEnd(token))
      statement += ' ';
    if (!IsEnd(token)) statement += token;
  } while (!IsEnd(token));
  // An IF needs its THEN: without it the block would not be one.
  if (awaitingThen && !in_.Modes.Formatting) return FailOnLine(ErrSyntax);
  if (!statement.Empty()) {
    if (!in_.Modes.Formatting && !CheckBlockWord(statement, startsIf, oneLineIf)) return false;
    const int row = rows_.AddString(statement);
    if (pendingForTest_ != ForTest::kNone && IsLoopTest(statement)) {
      if (&rows_ == &in_.Program.Lines) in_.MarkForTest(row, pendingForTest_);
      pendingForTest_ = ForTest::kNone;
    }
  }
  return true;
}

// NEXT closes the innermost open block, which must be a FOR, and NEXT v, w the
// innermost two, which must be the loops of v and of w in this order. Where no
// block is open (in the calculator: a program refuses it), NEXT keeps its old
// meaning: v=v+1 and WEND for each variable, nothing without one.
bool LinePreprocessor::CloseForLoops() {
  std::vector<Str255> variables = NextVariables(working_, position_);
  std::string closing;  // can pass 255 characters: then the line is refused
  size_t index = 0;
  do {
    OpenBlock closed;
    closed.kind = BlockKind::kUnnamed;
    const BlockFault fault = in_.Program.OpenBlocks.Close(BlockKind::kFor, Strict(), &closed);
    if (fault != BlockFault::kNone) return FailOnBlock(fault);
    const bool closesFor = closed.kind == BlockKind::kFor;
    if (variables.empty()) {
      if (!closesFor) break;
      variables.push_back(closed.loop.variable);
    }
    const Str255& v = variables[index];
    Str255 advance = "+1";
    if (closesFor) {
      const Str255& loopVariable = closed.loop.variable;
      const bool same = in_.Modes.Calculator ? v == loopVariable
                                             : UpperCase866(v) == UpperCase866(loopVariable);
      if (!same) return FailOnLine(ErrSyntax);
      advance = closed.loop.advance;
    }
    closing += std::string(v.View()) + "=" + std::string(v.View()) + std::string(advance.View()) + ":WEND:";
    ++generatedWends_;
  } while (++index < variables.size());
  // The loop's increment in place of NEXT could make the line too long to store.
  if (!ReplaceNext(working_, position_, closing)) return FailOnLine(ErrLineTooLong);
  return true;
}

bool LinePreprocessor::CheckBlockWord(const Str255& statement, bool startsIf, bool oneLineIf) {
  BlockStructure& blocks = in_.Program.OpenBlocks;
  if (startsIf) {
    if (oneLineIf) {
      blocks.OpenOneLineIf();
    } else {
      blocks.Open(BlockKind::kIf);
    }
    return true;
  }
  const bool lowerCase = in_.Modes.LowerCaseDialect;
  const Str255 text = lowerCase ? LowerCase866(statement) : statement;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  in_.NextToken(text, position, token, kind);
  const Str255 word = UpperCase866(TrimSpaces(token));
  const bool keyword = kind == TokenKind::kKeyword;
  // The words of the extended dialect are words of a block only where the
  // dispatcher takes them so.
  const auto dialectWord = [&](DialectWord expected) {
    return DialectWordOf(word) == expected && !in_.MeansSomethingElse(statement, position);
  };
  const auto close = [&](BlockKind closes) {
    const BlockFault fault = blocks.Close(closes, Strict());
    return fault == BlockFault::kNone || FailOnBlock(fault);
  };
  if (keyword && word == "WHILE") {
    // The loop test of a FOR is the FOR's block, opened with it.
    if (!(pendingForTest_ != ForTest::kNone && IsLoopTest(statement))) blocks.Open(BlockKind::kWhile);
  } else if (keyword && word == "WEND") {
    if (generatedWends_ > 0) {
      --generatedWends_;  // the NEXT closed its FOR
      return true;
    }
    return close(BlockKind::kWhile);
  } else if (keyword && word == "SUB") {
    blocks.Open(BlockKind::kSub);
  } else if (keyword && (word == "FUNCTION" || word == "DEF")) {
    blocks.Open(BlockKind::kFunction);
  } else if (keyword && word == "END") {
    Str255 second;
    in_.NextToken(text, position, second, kind);
    const Str255 what = UpperCase866(TrimSpaces(second));
    if (IsEnd(what)) return true;  // END alone ends the run and closes nothing
    if (what == "IF") return close(BlockKind::kIf);
    if (what == "SUB") return close(BlockKind::kSub);
    if (what == "FUNCTION" || what == "DEF") return close(BlockKind::kFunction);
    if (what == "SELECT") return close(BlockKind::kSelect);
    return close(BlockKind::kUnnamed);
  } else if (dialectWord(DialectWord::kDo)) {
    blocks.Open(BlockKind::kDo);
  } else if (dialectWord(DialectWord::kLoop)) {
    return close(BlockKind::kDo);
  } else if (word == "SELECT") {
    int after = position;
    Str255 next;
    in_.NextToken(text, after, next, kind);
    if (UpperCase866(TrimSpaces(next)) == "CASE" && !in_.MeansSomethingElse(statement, position)) {
      blocks.Open(BlockKind::kSelect);
    }
  }
  return true;
}

bool LinePreprocessor::Run() {
  if (in_.Modes.Calculator) {
    in_.Program.OpenBlocks.Clear();  // a command line holds its loops whole
    // Ranges: "...." and "..." keep one point after the range code.
    const Str255 range = Str255::Of(kRangeCode);
    working_ = ReplaceAll(working_, "....", range + ".");
    working_ = ReplaceAll(working_, "...", range + ".");
    working_ = ReplaceAll(working_, "..", range);
    working_ = ReplaceAll(CanonicalLine(working_), "..", range);
  }
  if (!LineStart()) return false;
  original_ = working_;
  while (position_ <= working_.Length()) {
    if (!Statement()) return false;
  }
  // The END IF of each one-line IF of the line.
  for (; pendingIfs_ > 0; --pendingIfs_) {
    if (!in_.Modes.Formatting) {
      const BlockFault fault = in_.Program.OpenBlocks.CloseAtLineEnd(Strict());
      if (fault != BlockFault::kNone) return FailOnBlock(fault);
    }
    rows_.AddString("END IF");
  }
  in_.Program.OpenBlocks.EndLine();
  return true;
}

bool LinePreprocessor::DeclareLetters(const Str255& letters, ValueType type) {
  TypeDeclarations& types = in_.Program.Types;
  int at = 1;
  while (at <= letters.Length()) {
    const unsigned char first = letters[at];
    if (first < 'A' || first > 'Z') return false;
    unsigned char last = first;
    at += 1;
    if (at <= letters.Length() && letters[at] == '-') {
      if (at + 1 > letters.Length() || letters[at + 1] < first || letters[at + 1] > 'Z') return false;
      last = letters[at + 1];
      at += 2;
    }
    for (unsigned char ch = first; ch <= last; ++ch) {
      const size_t letter = static_cast<size_t>(ch - 'A');
      types.texts.byLetter[letter] = type == ValueType::kString;  // DEFSTR
      types.byLetter[letter] = type == ValueType::kString ? ValueType::kDouble : type;
    }
    if (type != ValueType::kDouble && type != ValueType::kString) types.any = true;
    if (at <= letters.Length() && letters[at] != ',') return false;
    ++at;
  }
  return true;
}

bool LinePreprocessor::DataStatement(bool& stored) {
  stored = false;
  int at = position_;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  in_.NextToken(working_, at, token, kind);
  const Str255 word = TrimSpaces(token);
  if (kind == TokenKind::kKeyword || DialectWordOf(word) != DialectWord::kData || DefWordIsName(position_)) {
    return true;
  }
  const int end = DataItemsEnd(working_, at);
  const Str255 items = Copy(working_, at, end - at);
  if (CountChar('"', items) % 2 != 0) return Fail(ErrUnclosedQuotes);
  const bool program = !in_.Modes.Calculator;
  Str255 row = program ? Str255("DATA") : word;
  const Str255 storedItems = StoredDataItems(TrimSpaces(items), program);
  if (!storedItems.Empty()) row += " " + storedItems;
  rows_.AddString(row);
  const bool comment = end <= working_.Length() && working_[end] == '\'';
  position_ = comment ? end : end + 1;  // the comment follows as its own statement
  stored = true;
  return true;
}

std::vector<StatementToken> LinePreprocessor::StatementTokens() const {
  std::vector<StatementToken> tokens;
  const Str255 upper = UpperCase866(working_);
  int at = position_;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  while (at <= upper.Length()) {
    in_.NextToken(upper, at, token, kind);
    if (IsEnd(token) || IsForeignChar(token)) break;
    tokens.push_back({TrimSpaces(token), kind});
  }
  return tokens;
}

bool LinePreprocessor::MayDeclareTexts() const {
  const Str255 upper = UpperCase866(working_);
  return Pos("STRING", upper) != 0 || Pos("SUB", upper) != 0 || Pos("FUNCTION", upper) != 0;
}

// DEFINT = 1 assigns to a variable DEFINT.
bool LinePreprocessor::DefWordIsName(int tokenStart) {
  const Str255 rest = UpperCase866(CopyFrom(working_, tokenStart));
  int at = 1;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  in_.NextToken(rest, at, token, kind);
  in_.NextToken(rest, at, token, kind);
  return token == "=" || token == "(";
}

bool LinePreprocessor::LineStart() {
  if (in_.Modes.Calculator || in_.Modes.Formatting || &rows_ != &in_.Program.Lines) return true;
  JumpTable& jumps = in_.Program.Jumps;
  int at = 1;
  while (at <= working_.Length() && IsReaderBlank(working_[at])) ++at;
  int end = at;
  while (end <= working_.Length() && IsDigitChar(working_[end])) ++end;
  if (end > at && (end > working_.Length() || IsReaderBlank(working_[end]))) {
    int first = at;
    while (first < end - 1 && working_[first] == '0') ++first;  // 010 is line 10
    const Str255 number = Copy(working_, first, end - first);
    if (number.Length() > 5 || std::stol(number.ToString()) > kMaxLineNumber) return Fail(ErrSyntax);
    if (jumps.Rows.count(number.ToString()) != 0) return Fail(ErrDuplicateLabel);
    const int row = rows_.RowCount() + 1;
    jumps.Rows.emplace(number.ToString(), row);
    jumps.Marks.push_back({number, row, false});
    working_ = CopyFrom(working_, end);
  }
  // NAME: with the colon right after the name (after a line number too).
  int position = 1;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  if (!Read(position, token, kind)) return false;
  const Str255 name = TrimSpaces(UpperCase866(token));
  if (kind != TokenKind::kOther || !IsNameStart(name[1]) || DialectWordOf(name) != DialectWord::kNone) {
    return true;
  }
  // The colon of a label alone on its line is gone (lines lose their end colons):
  // such a name is a label only where a jump goes to it.
  const bool colon = working_[position] == ':' && !IsReaderBlank(working_[position - 1]);
  int after = position;
  while (after <= working_.Length() && IsReaderBlank(working_[after])) ++after;
  if (colon || after > working_.Length()) {
    jumps.Marks.push_back({name, rows_.RowCount() + 1, true, colon});
  }
  return true;
}

bool Interpreter::PreprocessLine(const Str255& line, StringCollection& rows) {
  return LinePreprocessor(*this, line, rows).Run();
}

void Interpreter::LoadEditorText() {
  Program.OpenBlocks.Clear();
  for (const std::string& line : JoinContinuationLines(host_->WholeSourceLines())) {
    if (ErrorFlag) return;
    if (LineCutLosesText(line)) {
      RefuseLongLine(Str255(line), Program.Lines);
      return;
    }
    PreprocessLine(CanonicalLine(Str255(line), NameSuffixes::kAsWritten), Program.Lines);
  }
  if (!ErrorFlag && LineCount() == 1) Program.Lines.AddString("END");
}

}  // namespace orvanta
