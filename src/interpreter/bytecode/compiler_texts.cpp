// Expressions that touch a text, compiled as the text reader (text_evaluator.cpp)
// reads them: by recursive descent over the same tokens with the same binding of
// the operators, each part without texts handed to the number expressions from its
// own text, so that it means there what it means everywhere else. A name's kind is
// known when compiling (a name ending in "$" holds a text), so a value's register
// bank is too; a mixing of kinds is not compiled (the text path reports it).

#include <string>
#include <vector>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "engine/text_functions.h"
#include "foundations/short_strings.h"
#include "interpreter/bytecode/compiler_parts.h"
#include "interpreter/bytecode/machine_texts.h"
#include "interpreter/bytecode/seam.h"

namespace orvanta::bytecode {

bool IsComparisonCode(unsigned char code) {
  return code == '=' || code == kNotEqualCode || code == '<' || code == kLessEqualCode || code == '>' ||
         code == kGreaterEqualCode;
}

// The jump taken when the comparison holds (or, negated, when it does not: NAN
// counts as equal and less, so "not <" is ">=" and "not <=" is ">").
Op JumpOf(unsigned char code, bool holds) {
  switch (code) {
    case '=': return holds ? Op::JEQ : Op::JNE;
    case kNotEqualCode: return holds ? Op::JNE : Op::JEQ;
    case '<': return holds ? Op::JLT : Op::JGE;
    case kLessEqualCode: return holds ? Op::JLE : Op::JGT;
    case '>': return holds ? Op::JGT : Op::JLE;
    default: return holds ? Op::JGE : Op::JLT;
  }
}

unsigned char NegatedTextComparison(unsigned char code) {
  switch (code) {
    case '=': return kNotEqualCode;
    case kNotEqualCode: return '=';
    case '<': return kGreaterEqualCode;
    case kGreaterEqualCode: return '<';
    case '>': return kLessEqualCode;
    default: return '>';
  }
}

int TextConstant(Chunk& chunk, std::string text) {
  for (size_t i = 0; i < chunk.constantTexts.size(); ++i) {
    if (chunk.constantTexts[i] && *chunk.constantTexts[i] == text) return kConstantTag + static_cast<int>(i);
  }
  chunk.constants.push_back(0);
  chunk.constantTexts.push_back(std::make_shared<std::string>(std::move(text)));
  chunk.texts = true;
  return kConstantTag + static_cast<int>(chunk.constants.size()) - 1;
}

void EmitMove(BodyParts& parts, int row, int dest, const Value& value) {
  if (dest == value.reg) return;
  parts.Code().Emit(value.text ? Op::TMOVE : Op::MOVE, row, dest, value.reg);
}

namespace {

constexpr int kLoosest = 10;  // OR

bool IsUpperName(const Str255& name, std::string_view word) { return UpperCase866(name).View() == word; }
constexpr int kNotLevel = 8;
constexpr int kComparisonLevel = 7;

// The level of a binary operator, as the text reader binds them (0 for none).
int BinaryLevel(const Str255& token, TokenKind kind) {
  if (kind != TokenKind::kDelimiter || token.Length() != 1) return 0;
  switch (token[1]) {
    case '^': return 2;
    case '*':
    case '/': return 3;
    case '\\': return 4;
    case kModCode: return 5;
    case '+':
    case '-': return 6;
    case '=':
    case kNotEqualCode:
    case kGreaterEqualCode:
    case kLessEqualCode:
    case '<':
    case '>': return kComparisonLevel;
    case kAndCode:
    case kXorCode:
    case kEqvCode:
    case kImpCode: return 9;
    case kOrCode: return kLoosest;
    default: return 0;
  }
}

class TextExpressionCompiler {
 public:
  TextExpressionCompiler(BodyParts& parts, const Str255& expression, int row, int tempBase)
      : parts_(parts), in_(parts.In()), c_(parts.Code()), expression_(expression), row_(row), tempBase_(tempBase) {
    int position = 1;
    for (;;) {
      Token t;
      while (position <= expression_.Length() && IsReaderBlank(expression_[position])) ++position;
      t.start = position;
      in_.NextToken(expression_, position, t.text, t.kind);
      t.end = position;
      if (t.kind == TokenKind::kKeyword) continue;  // dropped, as the reader drops them
      t.callable = Seam::Eval(in_).LastTokenCallable;
      if (t.kind == TokenKind::kDelimiter && t.text == ":") break;
      tokens_.push_back(t);
      if (position > expression_.Length() + 1) break;
    }
  }

  bool Whole(Value& out) {
    if (!Level(kLoosest, 0, out) || at_ != tokens_.size()) return false;
    return true;
  }

 private:
  struct Token {
    Str255 text;
    TokenKind kind = TokenKind::kDelimiter;
    int start = 1;
    int end = 1;
    int callable = 0;
  };

  bool Is(unsigned char ch) const {
    return at_ < tokens_.size() && tokens_[at_].kind == TokenKind::kDelimiter && tokens_[at_].text.Length() == 1 &&
           tokens_[at_].text[1] == ch;
  }

  // The register a value at this depth of the expression is computed into.
  bool TempAt(int slot, int& reg) {
    if (tempBase_ + slot >= kMaxTemps) return false;
    reg = parts_.Temp(tempBase_ + slot);
    return true;
  }

  Str255 Span(size_t first, size_t last) const {
    return Copy(expression_, tokens_[first].start, tokens_[last - 1].end - tokens_[first].start);
  }

  bool SpanTouchesText(size_t first, size_t last) const {
    for (size_t i = first; i < last; ++i) {
      if (tokens_[i].kind == TokenKind::kString || IsTextName(tokens_[i].text.View())) return true;
    }
    return false;
  }

  size_t AfterClose(size_t open) const {
    int depth = 0;
    for (size_t i = open; i < tokens_.size(); ++i) {
      const Token& t = tokens_[i];
      if (t.kind != TokenKind::kDelimiter || t.text.Length() != 1) continue;
      if (t.text[1] == '(') ++depth;
      if (t.text[1] == ')' && --depth == 0) return i + 1;
    }
    return tokens_.size();
  }

  // Tokens [first, last) without texts: the number expressions compile them.
  bool NumberOf(size_t first, size_t last, int slot, Value& out) {
    if (tempBase_ + slot >= kMaxTemps) return false;
    at_ = last;
    out = Value();
    return parts_.NumberExpression(Span(first, last), row_, tempBase_ + slot, false, out) && !out.text;
  }

  // A number through a one-argument operator item (NOT, unary minus), carried.
  bool NumberUnary(unsigned char code, int slot, Value& v) {
    if (v.text) return false;
    int dest = 0;
    if (!TempAt(slot, dest)) return false;
    c_.Emit(Op::UNARY, row_, dest, v.reg, 0, parts_.FunctionName(Str255::Of(code)));
    v = Value{dest};
    return true;
  }

  bool Level(int level, int slot, Value& out) {
    if (level == 1) return Unary(slot, out);
    if (level == kNotLevel) {
      if (Is(kNotCode)) {
        ++at_;
        return Level(kNotLevel, slot, out) && NumberUnary(kNotCode, slot, out);
      }
      return Level(kNotLevel - 1, slot, out);
    }
    if (!Level(level - 1, slot, out)) return false;
    while (at_ < tokens_.size() && BinaryLevel(tokens_[at_].text, tokens_[at_].kind) == level) {
      const unsigned char code = tokens_[at_].text[1];
      ++at_;
      Value right;
      if (!Level(level - 1, slot + 1, right) || !Binary(code, slot, out, right)) return false;
    }
    return true;
  }

  bool Binary(unsigned char code, int slot, Value& left, const Value& right) {
    if (left.text != right.text) return false;  // a type mismatch: the text path reports it
    int dest = 0;
    if (!TempAt(slot, dest)) return false;
    if (!left.text) {
      parts_.NumberOperator(code, row_, dest, left.reg, right.reg);
      left = Value{dest};
      return true;
    }
    if (code == '+') {
      c_.Emit(Op::TCAT, row_, dest, left.reg, right.reg);
      left = Value{dest};
      left.text = true;
      return true;
    }
    if (!IsComparisonCode(code)) return false;
    c_.Emit(Op::TCMP, row_, dest, left.reg, right.reg, code);
    left = Value{dest};
    return true;
  }

  bool Unary(int slot, Value& out) {
    if (Is('-') || Is(kUnaryMinusCode)) {
      ++at_;
      return Unary(slot, out) && NumberUnary(kUnaryMinusCode, slot, out);
    }
    if (Is('+')) {
      ++at_;
      return Unary(slot, out) && !out.text;
    }
    return Primary(slot, out);
  }

  bool Primary(int slot, Value& out) {
    if (at_ >= tokens_.size()) return false;
    const Token& t = tokens_[at_];
    if (t.kind == TokenKind::kString) {
      ++at_;
      const int end = t.text.Length() > 1 && t.text.Last() == '"' ? t.text.Length() - 1 : t.text.Length();
      out = Value{TextConstant(c_, std::string(t.text.View().substr(1, static_cast<size_t>(end - 1))))};
      out.text = true;
      return true;
    }
    if (Is('(')) {
      ++at_;
      if (!Level(kLoosest, slot, out) || !Is(')')) return false;
      ++at_;
      return true;
    }
    if (t.kind == TokenKind::kNumber || t.kind == TokenKind::kConstant) return NumberOf(at_, at_ + 1, slot, out);
    if (!IsNameStart(t.text[1])) return false;
    const size_t name = at_;
    const bool call = name + 1 < tokens_.size() && tokens_[name + 1].kind == TokenKind::kDelimiter &&
                      tokens_[name + 1].text == "(";
    const size_t end = call ? AfterClose(name + 1) : name + 1;
    if (!SpanTouchesText(name, end)) return NumberOf(name, end, slot, out);
    if (t.callable == 0 && call) {
      if (const TextFunctionInfo* function = FindTextFunction(t.text.View())) return TextFunctionCall(*function, slot, out);
    }
    if (t.callable != 0) return CallableWithTexts(slot, call, out);
    if (IsTextName(t.text.View()) && !call) {
      ++at_;
      const int reg = parts_.Code().names.Find(t.text);
      if (reg < 0 || !c_.names.Meaning(reg).variable) return false;
      c_.texts = true;
      out = Value{reg};
      out.text = true;
      return true;
    }
    return false;
  }

  // "(" argument {"," argument} ")", each computed into the temporaries from slot
  // on, one after the other.
  bool Arguments(int slot, std::vector<Value>& values) {
    ++at_;
    if (Is(')')) {
      ++at_;
      return true;
    }
    for (;;) {
      Value v;
      if (!Level(kLoosest, slot + static_cast<int>(values.size()), v)) return false;
      values.push_back(v);
      if (Is(',')) {
        ++at_;
        continue;
      }
      if (!Is(')')) return false;
      ++at_;
      break;
    }
    // More than one: in registers one after the other (each was computed above the
    // temporaries of those before it, so none is overwritten).
    if (values.size() == 1) return true;
    for (size_t k = 0; k < values.size(); ++k) {
      int reg = 0;
      if (!TempAt(slot + static_cast<int>(k), reg)) return false;
      EmitMove(parts_, row_, reg, values[k]);
      values[k].reg = reg;
    }
    return true;
  }

  bool TextFunctionCall(const TextFunctionInfo& function, int slot, Value& out) {
    ++at_;
    std::vector<Value> values;
    if (!Arguments(slot, values)) return false;
    const int count = static_cast<int>(values.size());
    if (count < function.fewestArguments || count > function.mostArguments || count < 1 ||
        count > kMostTextArguments) {
      return false;
    }
    TextCall textCall{function.function, 0};
    for (int k = 0; k < count; ++k) {
      if (values[static_cast<size_t>(k)].text) textCall.textArguments |= static_cast<uint8_t>(1u << k);
    }
    int dest = 0;
    if (!TempAt(slot, dest)) return false;
    c_.textCalls.push_back(textCall);
    c_.texts = true;
    const int call = static_cast<int>(c_.textCalls.size()) - 1;
    c_.Emit(function.returnsText ? Op::TFUNCS : Op::TFUNC, row_, dest, values[0].reg, count, call);
    out = Value{dest};
    out.text = function.returnsText;
    out.raw = !function.returnsText;  // the reader keeps the function's number as it is
    return true;
  }

  // A numeric built-in whose arguments hold texts (SQR(LEN(A$))), an element of an
  // array of texts (N$(I)) or of numbers at subscripts that hold texts; user
  // functions with texts are left to the text path.
  bool CallableWithTexts(int slot, bool call, Value& out) {
    const Token t = tokens_[at_];
    if (!call) return false;
    const int slotOfName = c_.names.Find(t.text);
    if (slotOfName < 0) return false;
    const NameMeaning& m = c_.names.Meaning(slotOfName);
    const bool array = m.callable == NameMeaning::kArray;
    if (!array && (m.callable != NameMeaning::kBuiltin || m.arguments > 2)) return false;
    if (m.arguments < 1 || IsUpperName(t.text, "UBOUND") || IsUpperName(t.text, "LBOUND") ||
        IsUpperName(t.text, "DIMENS")) {
      return false;
    }
    ++at_;
    std::vector<Value> values;
    if (!Arguments(slot, values) || static_cast<int>(values.size()) != m.arguments) return false;
    for (const Value& v : values) {
      if (v.text) return false;
    }
    int dest = 0;
    if (!TempAt(slot, dest)) return false;
    if (array) {
      const bool text = IsTextName(t.text.View());
      if (text) c_.texts = true;
      c_.Emit(text ? Op::GETT : Op::GETE, row_, dest, values[0].reg, m.arguments, parts_.ArrayIndex(slotOfName));
      out = Value{dest};
      out.text = text;
      return true;
    }
    const int f = parts_.FunctionName(t.text);
    if (m.arguments == 1) {
      c_.Emit(Op::UNARY, row_, dest, values[0].reg, 0, f);
    } else {
      c_.Emit(Op::CALL2, row_, dest, values[0].reg, values[1].reg, f);
    }
    out = Value{dest};
    return true;
  }

  BodyParts& parts_;
  Interpreter& in_;
  Chunk& c_;
  const Str255& expression_;
  int row_;
  int tempBase_;
  std::vector<Token> tokens_;
  size_t at_ = 0;
};

}  // namespace

bool TextExpression(BodyParts& parts, const Str255& expression, int row, int tempBase, bool condition,
                    Value& out) {
  Interpreter& in = parts.In();
  // A number expression with a string in it that the number path reads (as a
  // PRINT item would be) is evaluated there, unless it is a text's value.
  if (!parts.textTarget && !in.IsTextExpression(expression)) return false;
  TextExpressionCompiler compiler(parts, expression, row, tempBase);
  out = Value();
  if (!compiler.Whole(out)) return false;
  Chunk& c = parts.Code();
  if (out.text || out.reg < kTempTag || out.reg >= kConstantTag || c.code.empty() || c.code.back().a != out.reg) {
    return true;
  }
  // A comparison that decides a condition is fused into the branch.
  const Ins last = c.code.back();
  if (condition && (last.op == Op::TCMP || (last.op == Op::BINARY && IsComparisonCode(static_cast<unsigned char>(last.x))))) {
    parts.Rollback(c.code.size() - 1);
    out = Value();
    out.compare = static_cast<unsigned char>(last.x);
    out.textCompare = last.op == Op::TCMP;
    out.left = last.b;
    out.right = last.c;
    return true;
  }
  if (condition && out.raw) {
    c.Emit(Op::CARRY, row, out.reg, out.reg);  // a condition is read from its number text
    out.raw = false;
  }
  return true;
}

}  // namespace orvanta::bytecode
