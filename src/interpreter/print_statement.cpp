// PRINT: items separated by ";", each written in the current output format (or by
// the picture of PRINT USING, or as the text of a string item) and followed by one
// blank; a trailing ";" keeps the output on the line. PRINT ALL lists the variables.

#include <algorithm>
#include <cmath>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "engine/text_functions.h"
#include "foundations/short_strings.h"
#include "interpreter/format_statement.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsEndToken(const Str255& token, TokenKind kind) {
  return kind == TokenKind::kDelimiter && token == ":";
}

// The text between the quotes of a string item (an unclosed one runs to its end).
Str255 StringItemText(const Str255& item) {
  const int end = item.Length() > 1 && item.Last() == '"' ? item.Length() - 1 : item.Length();
  return Copy(item, 2, end - 1);
}

// Position of the "," or ";" that ends the first item of text, outside strings and
// parentheses; one past the end when the item runs to the end.
int PrintItemEnd(const Str255& text) {
  int depth = 0;
  bool inString = false;
  for (int i = 1; i <= text.Length(); ++i) {
    const unsigned char c = text[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (depth == 0 && (c == ',' || c == ';' || c == ':')) return i;
  }
  return text.Length() + 1;
}

// The item is one string and nothing else.
bool IsLoneString(const Str255& item) {
  const Str255 text = TrimSpaces(item);
  return text.Length() >= 2 && text[1] == '"' && Pos('"', CopyFrom(text, 2)) == text.Length() - 1;
}

// Columns of a print zone.
constexpr int kPrintZoneWidth = 14;
constexpr int kLastColumn = 255;

}  // namespace

void Interpreter::MoveToNextPrintZone() {
  const int column = CaretColumn();
  const int next = std::min(((column - 1) / kPrintZoneWidth + 1) * kPrintZoneWidth + 1, kLastColumn);
  if (next > column) Write(CharStr(' ', next - column));
}

// TAB(n) or SPC(n) as a whole item, where no array, function or variable of that
// name exists.
bool Interpreter::IsSpacingItem(const Str255& item) {
  const Str255 word = UpperCase866(Copy(item, 1, 3));
  if ((word != "TAB" && word != "SPC") || item[4] != '(' || item.Last() != ')') return false;
  const Str255 name = Copy(item, 1, 3);
  if (FindCallable(name) != 0 || FindVariable(name) != 0) return false;
  int depth = 0;
  for (int i = 4; i < item.Length(); ++i) {
    if (item[i] == '(') ++depth;
    if (item[i] == ')' && --depth == 0) return false;  // "TAB(1)+(2)": an expression
  }
  return true;
}

bool Interpreter::HasZonesOrSpacing(const Str255& text) {
  // A list with an item the evaluator refuses is read as it always was, error and all.
  bool extended = false;
  Str255 rest = text;
  for (;;) {
    const int end = PrintItemEnd(rest);
    const Str255 item = TrimSpaces(Copy(rest, 1, end - 1));
    if (rest[end] == ',') extended = true;
    if (IsSpacingItem(item)) {
      extended = true;
    } else if (!item.Empty() && !IsTextExpression(item) && !SyntaxAccepts(item, SyntaxMode::kPrintItems)) {
      return false;
    }
    if (rest[end] != ';' && rest[end] != ',') return extended;
    rest = CopyFrom(rest, end + 1);
  }
}

// TAB(n) moves to column n, on a new line when the output is past it; SPC(n) writes
// n blanks.
bool Interpreter::PrintSpacing(const Str255& item) {
  if (!IsSpacingItem(item)) return false;
  const Str255 value = Evaluate(Copy(item, 5, item.Length() - 5));
  if (ErrorFlag) return true;
  const double n = TextToNumber(value);
  const int count = !(n >= 0) ? 0 : n > kLastColumn ? kLastColumn : static_cast<int>(n);
  if (UpperCase866(Copy(item, 1, 3)) == "SPC") {
    if (count > 0) Write(CharStr(' ', count));
    return true;
  }
  const int target = std::max(count, 1);
  int column = CaretColumn();
  if (column > target) {
    WriteLine("");
    column = CaretColumn();
  }
  if (target > column) Write(CharStr(' ', target - column));
  return true;
}

// PRINT USING P$; ... or USING STRING$(5, "#"); ...: a picture that is a text
// expression up to its ";" is evaluated; picture is then its value and position at
// the ";". Other pictures stay the word they are. False after an error.
bool Interpreter::PictureFromText(const Str255& text, int start, Str255& picture, int& position) {
  const Str255 rest = CopyFrom(text, start);
  const int end = PrintItemEnd(rest);
  const Str255 expression = TrimSpaces(Copy(rest, 1, end - 1));
  if (!IsTextExpression(expression)) return true;
  const Value value = EvaluateValue(expression);
  if (ErrorFlag) return false;
  if (!value.isText) {
    RaiseError(ErrTypeMismatch);
    return false;
  }
  picture = Str255(value.View());
  position = start + end - 1;
  return true;
}

void Interpreter::PrintNumberItem(double value, bool first, bool last, bool lineEnd) {
  if (first && Modes.Calculator) SetTextColor(3);
  Write(FormatNumber(value) + " ");
  if (!last) return;
  if (lineEnd) WriteLine("");
  if (Modes.Calculator) SetTextColor(7);
}

void Interpreter::PrintLineEnd() {
  if (Modes.Calculator) SetTextColor(3);
  WriteLine("");
  if (Modes.Calculator) SetTextColor(7);
}

void Interpreter::PrintStatement(const Str255& arguments) {
  Str255 text = TrimSpaces(arguments);
  bool lineEnd = true;
  if (!text.Empty() && text.Last() == ';') {
    text.SetLength(text.Length() - 1);
    lineEnd = false;
  }
  if (text.Empty()) {
    PrintLineEnd();
    return;
  }
  if (Modes.Calculator) SetTextColor(3);

  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(text, position, token, kind);
  const Str255 word = UpperCase866(token);
  if (word == "ALL") {
    ListVariables();
    if (Modes.Calculator) SetTextColor(7);
    return;
  }
  bool defaultForm = true;
  NumberPicture picture;
  Str255 pictureText;
  if (word == "USING") {
    const int pictureStart = position;
    NextToken(text, position, token, kind);
    if (kind != TokenKind::kString && !PictureFromText(text, pictureStart, token, position)) {
      if (Modes.Calculator) SetTextColor(7);
      return;
    }
    picture = AnalysePicture(token, kUsingExponentWidth);
    pictureText = token;
    text = CopyFrom(text, position);
    defaultForm = false;
  }

  // A "," that ends the list moves to the next zone and keeps the line.
  if (text.Last() == ',') lineEnd = false;

  // An item whose evaluation fails is written from its first token, which result
  // still holds; the later items too, since every evaluation now stops at once. A
  // stop that lands in an item (in a function it calls) ends the statement: false,
  // and nothing more is written.
  auto writeItem = [&](const Str255& source) {
    Str255 result;
    int at = 1;
    NextToken(source, at, result, kind);
    // Where the items hold texts, each item is evaluated alone: the number path
    // checks the whole rest of the list, which a text item fails.
    const Str255 own = TouchesText(source) ? Copy(source, 1, PrintItemEnd(source) - 1) : source;
    if (IsTextExpression(own)) {
      const Value value = EvaluateValue(own);
      if (Requests.StopLanded) return false;
      if (!ErrorFlag && value.isText) {
        // A string standing alone is written as it is, under USING too.
        const bool field = !defaultForm && !IsLoneString(own);
        WriteText(field ? TextInField(pictureText.View(), value.View()) : std::string(value.View()));
        Write(" ");
        return true;
      }
      if (!ErrorFlag) result = NumberToText(value.number);
    } else {
      Evaluate(own, result);
    }
    if (Requests.StopLanded) return false;
    if (result[1] == '"') {
      Write(StringItemText(result) + " ");
    } else if (defaultForm) {
      PrintNumberItem(TextToNumber(result), false, false, false);
    } else if (picture.scientific) {
      Write(ScientificText(TextToNumber(result), picture.width) + " ");
    } else {
      Write(FixedText(TextToNumber(result), picture.width, picture.decimals) + " ");
    }
    return true;
  };

  Eval.SemicolonEnds = true;
  Str255 rest = text;
  if (HasZonesOrSpacing(text)) {
    // Items separated by "," as well as ";", or TAB and SPC items: each item is
    // evaluated alone, up to its separator.
    for (;;) {
      const int end = PrintItemEnd(rest);
      const unsigned char separator = rest[end];
      const Str255 item = TrimSpaces(Copy(rest, 1, end - 1));
      if (!PrintSpacing(item) && !item.Empty()) writeItem(item);
      if (Requests.StopLanded) break;
      if (separator == ',') MoveToNextPrintZone();
      if (separator != ',' && separator != ';') break;
      rest = CopyFrom(rest, end + 1);
    }
  } else {
    for (;;) {
      Str255 result;
      position = 1;
      NextToken(rest, position, result, kind);
      if (!IsEndToken(result, kind)) {
        if (!writeItem(rest)) break;
        do {
          NextToken(rest, position, token, kind);
        } while (!IsEndToken(token, kind));
      }
      // Another item follows only after a ";"; a ":" or the end of the text ends the list.
      if (rest[position - 1] != ';') break;
      rest = CopyFrom(rest, position);
    }
  }
  if (lineEnd && !Requests.StopLanded) WriteLine("");
  Eval.SemicolonEnds = false;
  if (Modes.Calculator) SetTextColor(7);
}

void Interpreter::EchoAssignment(const Str255& target, bool plainVariable) {
  if (!(Modes.Calculator && Modes.EchoAssignments)) return;
  if (plainVariable && IsTextName(target.View())) {
    SetTextColor(3);
    Write(" " + target + " = ");
    WriteText(ViewOf(VariableText(FindVariable(target))));
    Write(" ");
    WriteLine("");
    SetTextColor(7);
    return;
  }
  // PRINT reads a lone name as a variable first, and its value through its text.
  const int variable = plainVariable ? FindVariable(target) : 0;
  if (variable == 0 || !std::isfinite(Variables.Values[static_cast<size_t>(variable)])) {
    if (target.View().find('"') == std::string_view::npos) {
      PrintStatement("\" " + target + " =\";" + target);
      return;
    }
    // A subscript that holds a text would end the label's quotes: the label is
    // written as it stands, and the value printed after an empty one, as it would
    // be after the label.
    Write(" " + target + " =");
    PrintStatement("\"\";" + target);
    return;
  }
  const double value = TextToNumber(NumberToText(Variables.Values[static_cast<size_t>(variable)]));
  SetTextColor(3);
  Write(" " + target + " = ");
  Write(FormatNumber(value) + " ");
  WriteLine("");
  SetTextColor(7);
}

}  // namespace orvanta
