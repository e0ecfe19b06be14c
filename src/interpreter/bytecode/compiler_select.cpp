// SELECT CASE compiled to compares and jumps. The value is computed once into a
// temporary held while the block runs (it is the block's, as the text path keeps
// it with the block); each CASE tests its items in order and jumps to its rows at
// the first that matches, or on to the next CASE; the rows of a case end with a
// jump to END SELECT. The blocks each row runs in are those the text path has
// there (an IF whose branch has not run, a THEN part, an ELSE part), with the
// SELECT's value, so that the text path can go on from any row of the block.

#include <vector>

#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/bytecode/compiler_parts.h"
#include "interpreter/interpreter.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/procedures_text.h"

namespace orvanta::bytecode {

namespace {

// SELECTs inside one another that one loop may hold.
constexpr int kMaxSelectDepth = 8;

class SelectCompiler {
 public:
  SelectCompiler(BodyParts& parts, int row) : parts_(parts), in_(parts.In()), c_(parts.Code()), row_(row) {}

  bool Compile(const std::vector<OpenBlock>& open, int& close) {
    parts_.SetBlocks(row_, open);
    if (parts_.selectDepth >= kMaxSelectDepth || !Selector()) return false;
    std::vector<OpenBlock> failed = open;
    failed.push_back({BlockState::kIfFailed, 0, held_, text_});
    std::vector<OpenBlock> held = open;
    held.push_back({BlockState::kIfHeld, 0, held_, text_});
    std::vector<OpenBlock> otherwise = open;
    otherwise.push_back({BlockState::kElseOfFailedIf, 0, held_, text_});
    ++parts_.selectDepth;
    const bool compiled = Cases(failed, held, otherwise, close);
    --parts_.selectDepth;
    return compiled;
  }

 private:
  // "CASE expression": its value into the SELECT's held temporary, carried as the
  // text path keeps it (a number text, or the text).
  bool Selector() {
    const Str255& arguments = parts_.ArgumentsAt(row_);
    Str255 word;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(arguments, position, word, kind);
    if (UpperCase866(TrimSpaces(word)) != "CASE") return false;
    const Str255 expression = TrimSpaces(CopyFrom(arguments, position));
    Value v;
    if (!parts_.NumberExpression(expression, row_, 0, false, v) || v.compare != 0) return false;
    held_ = kHeldTemps + parts_.selectDepth;
    selector_ = parts_.Temp(held_);
    text_ = v.text;
    if (v.raw) {
      c_.Emit(Op::CARRY, row_, selector_, v.reg);
    } else {
      EmitMove(parts_, row_, selector_, v);
    }
    return true;
  }

  bool Cases(const std::vector<OpenBlock>& failed, const std::vector<OpenBlock>& held,
             const std::vector<OpenBlock>& otherwise, int& close) {
    int at = row_ + 1;
    // Rows before the first CASE are skipped by the text path: only REMs are taken.
    while (parts_.SelectRowAt(at) == BodyParts::SelectRow::kRem) parts_.SetBlocks(at++, failed);
    std::vector<int> toEnd;
    bool sawElse = false;
    while (parts_.SelectRowAt(at) == BodyParts::SelectRow::kCase) {
      if (sawElse) return false;  // a CASE after CASE ELSE ends its rows: left to the text path
      parts_.SetBlocks(at, failed);
      const Str255& items = parts_.ArgumentsAt(at);
      std::vector<int> next;
      const std::vector<OpenBlock>* body = &held;
      if (in_.FirstWord(items) == "ELSE") {
        sawElse = true;
        body = &otherwise;
      } else {
        std::vector<int> matches;
        if (!Items(at, items, matches)) return false;
        next.push_back(c_.Emit(Op::JUMP, at));
        parts_.Label(matches);
      }
      int stop = 0;
      if (!parts_.Statements(at + 1, *body, stop)) return false;
      const BodyParts::SelectRow ends = parts_.SelectRowAt(stop);
      if (ends != BodyParts::SelectRow::kCase && ends != BodyParts::SelectRow::kEnd) return false;
      parts_.SetBlocks(stop, *body);
      if (ends == BodyParts::SelectRow::kCase) toEnd.push_back(c_.Emit(Op::JUMP, stop));
      parts_.Label(next);
      at = stop;
    }
    if (parts_.SelectRowAt(at) != BodyParts::SelectRow::kEnd) return false;
    parts_.Label(toEnd);
    close = at;
    return true;
  }

  // The items of a CASE list, each a jump to the case's rows when it matches.
  bool Items(int row, const Str255& list, std::vector<int>& matches) {
    // A list with strings is split outside them, as the text path splits it.
    const bool strings = Pos('"', list) != 0;
    const std::vector<Str255> split = strings ? ListItemsOutsideStrings(list) : std::vector<Str255>();
    const int count = strings ? static_cast<int>(split.size()) : CountListItems(list);
    if (count == 0) return false;
    for (int k = 1; k <= count; ++k) {
      const Str255 item = strings ? split[static_cast<size_t>(k) - 1] : TrimSpaces(NthListItem(list, k));
      if (!Item(row, item, matches)) return false;
    }
    return true;
  }

  // A value of the item's kind at the temporaries from tempBase: a number carried
  // as its number text carries it.
  bool Operand(const Str255& expression, int row, int tempBase, Value& v) {
    parts_.textTarget = text_;  // a text item is read as a text's value
    const bool compiled = parts_.NumberExpression(expression, row, tempBase, false, v);
    parts_.textTarget = false;
    if (!compiled || v.compare != 0 || v.text != text_) return false;
    if (v.raw) {
      const int reg = parts_.Temp(tempBase);
      c_.Emit(Op::CARRY, row, reg, v.reg);
      v = Value{reg};
    }
    return true;
  }

  bool Item(int row, const Str255& item, std::vector<int>& matches) {
    const Str255 upper = UpperCase866(item);
    Str255 word;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    in_.NextToken(upper, position, word, kind);
    if (TrimSpaces(word) == "IS") return IsItem(row, item, position, matches);
    const int to = FindWordAtDepthZero(upper, "TO", 1, upper.Length() + 1);
    if (to != 0) {
      Value low, high;
      if (!Operand(Copy(item, 1, to - 1), row, 0, low) || !Operand(CopyFrom(item, to + 2), row, 1, high)) {
        return false;
      }
      if (!text_) {
        matches.push_back(c_.Emit(Op::JIN, row, 0, selector_, low.reg, high.reg));
        return true;
      }
      const int below = c_.Emit(Op::JTCMP, row, 0, low.reg, selector_, '>');
      matches.push_back(c_.Emit(Op::JTCMP, row, 0, selector_, high.reg, kLessEqualCode));
      parts_.Label({below});
      return true;
    }
    Value v;
    if (!Operand(item, row, 0, v)) return false;
    matches.push_back(text_ ? c_.Emit(Op::JTCMP, row, 0, selector_, v.reg, '=')
                            : c_.Emit(Op::JIEQ, row, 0, selector_, v.reg));
    return true;
  }

  // "IS op x": the comparison of the value with x, as a condition compares.
  bool IsItem(int row, const Str255& item, int afterIs, std::vector<int>& matches) {
    Str255 comparison;
    TokenKind kind = TokenKind::kDelimiter;
    int position = afterIs;
    in_.NextToken(item, position, comparison, kind);
    if (kind != TokenKind::kDelimiter || comparison.Length() != 1 || !IsComparisonCode(comparison[1])) return false;
    const Str255 rest = CopyFrom(item, position);
    // For a number the text path reads "(value) op rest" as one condition: the rest
    // must bind tighter than the comparison, or the reading differs.
    if (!text_ && !BindsTighterThanComparisons(rest)) return false;
    Value v;
    if (!Operand(rest, row, 0, v)) return false;
    const unsigned char code = comparison[1];
    if (text_) {
      matches.push_back(c_.Emit(Op::JTCMP, row, 0, selector_, v.reg, code));
    } else {
      matches.push_back(c_.Emit(JumpOf(code, true), row, 0, selector_, v.reg));
    }
    return true;
  }

  // No comparison or logical operator outside parentheses.
  bool BindsTighterThanComparisons(const Str255& text) {
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    int depth = 0;
    while (position <= text.Length()) {
      in_.NextToken(text, position, token, kind);
      if (kind != TokenKind::kDelimiter || token.Length() != 1) continue;
      const unsigned char ch = token[1];
      if (ch == '(') ++depth;
      if (ch == ')') --depth;
      if (depth == 0 && (IsComparisonCode(ch) || ch == kNotCode || ch == kAndCode || ch == kOrCode ||
                         ch == kXorCode || ch == kEqvCode || ch == kImpCode)) {
        return false;
      }
    }
    return true;
  }

  BodyParts& parts_;
  Interpreter& in_;
  Chunk& c_;
  int row_;
  int held_ = 0;      // the held temporary's index
  int selector_ = 0;  // and its operand
  bool text_ = false;
};

}  // namespace

bool CompileSelect(BodyParts& parts, int row, const std::vector<OpenBlock>& open, int& close) {
  SelectCompiler compiler(parts, row);
  return compiler.Compile(open, close);
}

}  // namespace orvanta::bytecode
