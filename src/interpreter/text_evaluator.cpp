// The text reader: expressions that touch a text (a string, a name ending in "$",
// a text function), read by recursive descent into values of both kinds. The
// operators bind as on the number path (evaluator.cpp): unary minus, ^, * and /,
// \, MOD, + and -, the comparisons, NOT, AND XOR EQV IMP, OR. A part without texts
// (a number, a numeric name or call) is evaluated by the number path from its own
// text, so it means there exactly what it means everywhere else.

#include <string_view>
#include <vector>

#include "engine/array_store.h"
#include "engine/builtins.h"
#include "engine/char_classes.h"
#include "engine/integer_conversion.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "engine/text_functions.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_functions.h"

namespace orvanta {

namespace {

constexpr int kLoosest = 10;  // OR
constexpr int kNotLevel = 8;
constexpr int kComparisonLevel = 7;

// The level of a binary operator (as the number path binds them), 0 for none.
int BinaryLevel(const Str255& token, TokenKind kind) {
  if (kind != TokenKind::kDelimiter || token.Length() != 1) return 0;
  switch (token[1]) {
    case '^':
      return 2;
    case '*':
    case '/':
      return 3;
    case '\\':
      return 4;
    case kModCode:
      return 5;
    case '+':
    case '-':
      return 6;
    case '=':
    case kNotEqualCode:
    case kGreaterEqualCode:
    case kLessEqualCode:
    case '<':
    case '>':
      return kComparisonLevel;
    case kAndCode:
    case kXorCode:
    case kEqvCode:
    case kImpCode:
      return 9;
    case kOrCode:
      return kLoosest;
    default:
      return 0;
  }
}

bool IsUpperName(const Str255& name, std::string_view word) { return UpperCase866(name).View() == word; }

}  // namespace

class TextExpressionReader {
 public:
  TextExpressionReader(Interpreter& in, const Str255& expression) : in_(in), expression_(expression) {
    int position = 1;
    for (;;) {
      Token t;
      // NextToken skips blanks first: the token starts where its text does.
      while (position <= expression_.Length() && IsReaderBlank(expression_[position])) ++position;
      t.start = position;
      in_.NextToken(expression_, position, t.text, t.kind);
      t.end = position;
      if (t.kind == TokenKind::kKeyword) continue;  // dropped, as on the number path
      t.callable = in_.Eval.LastTokenCallable;
      if (IsEnd(t)) break;
      tokens_.push_back(t);
      if (position > expression_.Length() + 1) break;
    }
  }

  Value ReadWhole() {
    Value v = Level(kLoosest);
    if (!in_.ErrorFlag && at_ < tokens_.size()) Fail(ErrBadExpression);
    return v;
  }

 private:
  struct Token {
    Str255 text;
    TokenKind kind = TokenKind::kDelimiter;
    int start = 1;  // where the token's text starts in the expression
    int end = 1;    // and where the text after it starts
    int callable = 0;
  };

  static bool IsEnd(const Token& t) { return t.kind == TokenKind::kDelimiter && t.text == ":"; }
  bool Is(char ch) const {
    return at_ < tokens_.size() && tokens_[at_].kind == TokenKind::kDelimiter &&
           tokens_[at_].text.Length() == 1 && tokens_[at_].text[1] == static_cast<unsigned char>(ch);
  }
  bool IsCode(unsigned char code) const {
    return at_ < tokens_.size() && tokens_[at_].kind == TokenKind::kDelimiter &&
           tokens_[at_].text.Length() == 1 && tokens_[at_].text[1] == code;
  }

  Value Fail(int error) {
    if (!in_.ErrorFlag) in_.RaiseError(error);
    return Value::Number(0);
  }

  static double Carried(double x) { return TextToNumber(NumberToText(x)); }

  // The expression text of tokens [first, last).
  Str255 Span(size_t first, size_t last) const {
    const int from = tokens_[first].start;
    const int to = tokens_[last - 1].end;
    return Copy(expression_, from, to - from);
  }

  // Whether tokens [first, last) hold a text: a string or a name ending in "$" (a
  // text function's name ends in "$" or is followed by a text argument).
  bool SpanTouchesText(size_t first, size_t last) const {
    for (size_t i = first; i < last; ++i) {
      const Token& t = tokens_[i];
      if (t.kind == TokenKind::kString || IsTextName(t.text.View())) return true;
    }
    return false;
  }

  // The token after the ")" matching the "(" at open; tokens_.size() when unclosed.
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

  // The number path's value of tokens [first, last).
  Value NumberOf(size_t first, size_t last) {
    const double x = in_.EvaluateNumber(Span(first, last));
    at_ = last;
    return Value::Number(x);
  }

  Value Level(int level) {
    if (in_.ErrorFlag) return Value::Number(0);
    if (level == 1) return Unary();
    if (level == kNotLevel) {
      if (IsCode(kNotCode)) {
        ++at_;
        Value v = Level(kNotLevel);
        if (in_.ErrorFlag) return v;
        if (v.isText) return Fail(ErrTypeMismatch);
        return Value::Number(Carried(ApplyFunction1(Str255::Of(kNotCode), v.number, in_.Modes.LowerCaseDialect)));
      }
      return Level(kNotLevel - 1);
    }
    Value left = Level(level - 1);
    while (!in_.ErrorFlag && at_ < tokens_.size() &&
           BinaryLevel(tokens_[at_].text, tokens_[at_].kind) == level) {
      const unsigned char code = tokens_[at_].text[1];
      ++at_;
      Value right = Level(level - 1);
      if (in_.ErrorFlag) break;
      left = Binary(code, std::move(left), right);
    }
    return left;
  }

  Value Binary(unsigned char code, Value left, const Value& right) {
    if (left.isText != right.isText) return Fail(ErrTypeMismatch);
    if (!left.isText) return Value::Number(Carried(in_.ApplyOperator(code, left.number, right.number)));
    if (code == '+') {
      const std::string_view r = right.View();
      if (left.View().size() + r.size() > kMaxTextLength) return Fail(ErrTextTooLong);
      if (left.text && left.text.use_count() == 1) {
        left.text->append(r);  // a value of this expression alone: grows in place
        return left;
      }
      std::string joined;
      joined.reserve(left.View().size() + r.size());
      joined.append(left.View());
      joined.append(r);
      return Value::Text(std::move(joined));
    }
    const int order = left.View().compare(right.View());  // bytes, unsigned
    bool holds = false;
    switch (code) {
      case '=':
        holds = order == 0;
        break;
      case kNotEqualCode:
        holds = order != 0;
        break;
      case '<':
        holds = order < 0;
        break;
      case '>':
        holds = order > 0;
        break;
      case kLessEqualCode:
        holds = order <= 0;
        break;
      case kGreaterEqualCode:
        holds = order >= 0;
        break;
      default:
        return Fail(ErrTypeMismatch);
    }
    return Value::Number(holds ? in_.ConstantValue("TRUE") : 0);
  }

  Value Unary() {
    if (Is('-') || IsCode(kUnaryMinusCode)) {
      ++at_;
      Value v = Unary();
      if (in_.ErrorFlag) return v;
      if (v.isText) return Fail(ErrTypeMismatch);
      return Value::Number(Carried(ApplyFunction1(Str255::Of(kUnaryMinusCode), v.number, in_.Modes.LowerCaseDialect)));
    }
    if (Is('+')) {
      ++at_;
      Value v = Unary();
      if (!in_.ErrorFlag && v.isText) return Fail(ErrTypeMismatch);
      return v;
    }
    return Primary();
  }

  // "(" argument {"," argument} ")" from at_ (at the "(").
  bool Arguments(std::vector<Value>& values) {
    ++at_;
    if (Is(')')) {
      ++at_;
      return true;
    }
    for (;;) {
      values.push_back(Level(kLoosest));
      if (in_.ErrorFlag) return false;
      if (Is(',')) {
        ++at_;
        continue;
      }
      if (Is(')')) {
        ++at_;
        return true;
      }
      Fail(ErrBadExpression);
      return false;
    }
  }

  Value Primary() {
    if (at_ >= tokens_.size()) return Fail(ErrBadExpression);
    const Token& t = tokens_[at_];
    if (t.kind == TokenKind::kString) {
      ++at_;
      const int end = t.text.Length() > 1 && t.text.Last() == '"' ? t.text.Length() - 1 : t.text.Length();
      return Value::Text(std::string(t.text.View().substr(1, static_cast<size_t>(end - 1))));
    }
    if (Is('(')) {
      ++at_;
      Value v = Level(kLoosest);
      if (in_.ErrorFlag) return v;
      if (!Is(')')) return Fail(ErrBrackets);
      ++at_;
      return v;
    }
    if (t.kind == TokenKind::kNumber || t.kind == TokenKind::kConstant) return NumberOf(at_, at_ + 1);
    if (!IsNameStart(t.text[1])) return Fail(ErrBadExpression);
    const size_t name = at_;
    const bool call = name + 1 < tokens_.size() && tokens_[name + 1].kind == TokenKind::kDelimiter &&
                      tokens_[name + 1].text == "(";
    const size_t end = call ? AfterClose(name + 1) : name + 1;
    if (!SpanTouchesText(name, end)) return NumberOf(name, end);
    if (t.callable == 0 && call) {
      if (const TextFunctionInfo* function = FindTextFunction(t.text.View())) {
        return TextFunctionCall(*function);
      }
    }
    if (t.callable != 0) return CallableWithTexts(call);
    if (IsTextName(t.text.View()) && !call) {
      ++at_;
      const int variable = in_.FindVariable(t.text);
      if (variable == 0) return Fail(ErrBadExpression);
      return Value::Text(in_.VariableText(variable));
    }
    return Fail(ErrBadExpression);
  }

  Value TextFunctionCall(const TextFunctionInfo& function) {
    ++at_;  // the name
    std::vector<Value> values;
    if (!Arguments(values)) return Value::Number(0);
    const int count = static_cast<int>(values.size());
    if (count < function.fewestArguments || count > function.mostArguments) return Fail(ErrBadExpression);
    std::vector<TextArgument> arguments(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      arguments[i].isText = values[i].isText;
      arguments[i].number = values[i].number;
      arguments[i].text = values[i].View();
    }
    TextFunctionResult r = ApplyTextFunction(function.function, arguments.data(), count);
    switch (r.status) {
      case TextFunctionStatus::kTypeMismatch:
        return Fail(ErrTypeMismatch);
      case TextFunctionStatus::kOutOfRange:
        return Fail(ErrBadFunctionArgument);
      case TextFunctionStatus::kTooLong:
        return Fail(ErrTextTooLong);
      case TextFunctionStatus::kDone:
        break;
    }
    return r.isText ? Value::Text(std::move(r.text)) : Value::Number(r.number);
  }

  // A built-in, array or user function whose arguments hold texts.
  Value CallableWithTexts(bool call) {
    const Token t = tokens_[at_];
    if (IsUpperName(t.text, "UBOUND") || IsUpperName(t.text, "LBOUND") || IsUpperName(t.text, "DIMENS")) {
      // Their argument is an array by name, which the number path reads.
      const size_t end = call ? AfterClose(at_ + 1) : at_ + 1;
      const double x = in_.EvaluateNumberOnly(Span(at_, end));
      at_ = end;
      return Value::Number(x);
    }
    ++at_;
    std::vector<Value> values;
    if (call && !Arguments(values)) return Value::Number(0);
    const int arity = in_.ArgumentCount(t.callable);
    if (static_cast<int>(values.size()) != arity) return Fail(ErrBadExpression);
    const bool function = t.callable > kBuiltinCallables && in_.ArrayIndexOf(t.callable) == 0;
    std::vector<double> numbers(values.size());
    std::vector<SharedText> texts(values.size());
    bool anyText = false;
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i].isText) {
        // Only a user function takes texts; an empty one is handed as a text too.
        if (!function) return Fail(ErrTypeMismatch);
        texts[i] = values[i].text ? values[i].text : std::make_shared<std::string>();
        anyText = true;
      }
      numbers[i] = values[i].number;
    }
    if (t.callable <= kBuiltinCallables) {
      double x = 0;
      if (arity == 0) x = ApplyFunction0(t.text, *in_.Random);
      // By the table's name: RND( is _RND(, RND(n).
      if (arity == 1 && !ApplyBuiltin1(Str255(ActiveFunctionName(t.callable)), numbers[0],
                                       in_.Modes.LowerCaseDialect, *in_.Random, x)) {
        return Fail(ErrOverflow);
      }
      if (arity == 2) x = ApplyFunction2(t.text, numbers[0], numbers[1], in_.Modes.LowerCaseDialect);
      return Value::Number(Carried(x));
    }
    if (in_.ArrayIndexOf(t.callable) != 0) {
      std::vector<int64_t> subscripts(numbers.size());
      for (size_t i = 0; i < numbers.size(); ++i) subscripts[i] = TruncSubscript(numbers[i]);
      // The target of an assignment is the expression's last item.
      const bool reference = in_.Eval.ElementReference && at_ == tokens_.size();
      if (IsTextName(t.text.View())) return in_.TextArrayElement(t.text, subscripts, reference);
      return Value::Number(TextToNumber(in_.ArrayElement(t.text, subscripts, reference)));
    }
    if (anyText) in_.Eval.TextArguments = std::move(texts);
    in_.Eval.FunctionText.reset();
    const double x = in_.CallUserFunction(t.text, t.callable, numbers.data(), static_cast<int>(numbers.size()));
    in_.Eval.TextArguments.clear();
    if (in_.ErrorFlag) return Value::Number(0);
    if (IsTextName(t.text.View())) return Value::Text(std::move(in_.Eval.FunctionText));
    return Value::Number(Carried(x));
  }

  Interpreter& in_;
  const Str255& expression_;
  std::vector<Token> tokens_;
  size_t at_ = 0;
};

Value Interpreter::EvaluateValue(const Str255& expression) {
  if (ErrorFlag) return Value::Number(0);
  TextExpressionReader reader(*this, expression);
  Value v = reader.ReadWhole();
  if (ErrorFlag) return Value::Number(0);
  return v;
}

bool Interpreter::IsTextExpression(const Str255& expression) {
  if (!TouchesText(expression)) return false;
  // A string as a whole PRINT item reads as it always did.
  return !SyntaxAccepts(expression, Eval.SemicolonEnds ? SyntaxMode::kPrintItems : SyntaxMode::kExpression) ||
         expression.View().find('$') != std::string_view::npos;
}

Value Interpreter::TextArrayElement(const Str255& name, const std::vector<int64_t>& subscripts,
                                    bool asReference) {
  const ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(name)));
  if (!store || store->OutOfRange(subscripts) != 0) {
    RaiseError(ErrBadIndex);
    Modes.EchoAssignments = false;
    return Value::Number(0);
  }
  if (asReference) {
    Eval.PendingElement.found = true;
    Eval.PendingElement.name = name;
    Eval.PendingElement.subscripts = subscripts;
  }
  return Value::Text(store->TextElement(store->ElementIndex(subscripts)));
}

SharedText Interpreter::VariableText(int variable) const {
  return variable >= 1 && static_cast<size_t>(variable) < Variables.Texts.size()
             ? Variables.Texts[static_cast<size_t>(variable)]
             : SharedText();
}

}  // namespace orvanta
