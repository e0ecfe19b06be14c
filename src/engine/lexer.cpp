/*
 * Cuts program lines into tokens and rebuilds lines from them. ScanToken takes one token at a
 * 1-based position and moves the position past it; RespaceLine and CanonicalLine repeat this to
 * the end of the line, turn operator codes back into text and let AppendToken place the blanks.
 * CanonicalLine copies comments and DATA items unscanned. IndentLine picks an indent from the
 * first token and carries the block depth in indent_ to the next call, so lines must come in
 * program order.
 */
#include "engine/lexer.h"

#include <initializer_list>
#include <string_view>

#include "engine/char_classes.h"
#include "engine/name_tables.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"

namespace orvanta {

namespace {

constexpr unsigned char kNoOperator = ' ';

// Steps on even when the line has already ended, so a scan that finds only blanks leaves the
// position at Length() + 2 and loops testing position <= Length() stop.
inline void SetEndToken(int& position, TokenKind& kind, Str255& token) {
  token = Str255::Of(':');
  kind = TokenKind::kDelimiter;
  ++position;
}

inline std::string_view Slice(const Str255& text, int from, int count) {
  return std::string_view(text.Data() + from - 1, static_cast<size_t>(count));
}

TokenKind NameKind(const Str255& name) {
  if (FindKeyword(name) != 0) return TokenKind::kKeyword;
  if (FindConstantName(name) != 0) return TokenKind::kConstant;
  if (IsBuiltinName(name)) return TokenKind::kCallable;
  return TokenKind::kOther;
}

}  // namespace

void ScanToken(const Str255& text, int& position, TokenKind& kind, Str255& token,
               bool semicolonEnds) {
  const int len = text.Length();
  if (position < 1) position = 1;
  while (position <= len && IsReaderBlank(text[position])) ++position;
  if (position > len) return SetEndToken(position, kind, token);

  const unsigned char ch = text[position];
  // Tested before the operator branch, because these marks are separators too and would be taken
  // as operators there. A ":" with "=" behind it goes on to that branch, and so does ";" unless
  // semicolonEnds is set.
  if (ch == '\'' || (ch == ':' && (position == len || text[position + 1] != '=')) ||
      (ch == ';' && semicolonEnds))
    return SetEndToken(position, kind, token);

  if (IsOperatorChar(ch)) {
    if (ch == '"') {
      const int close = Pos('"', text, position + 1);
      const int end = close != 0 ? close : len;  // an open string runs to the end
      token = Str255(Slice(text, position, end - position + 1));
      kind = TokenKind::kString;
      position = end + 1;
      return;
    }
    kind = TokenKind::kDelimiter;
    const unsigned char code = WordOperatorCode(ch, text[position + 1]);
    if (code != kNoOperator) {
      token = Str255::Of(code);
      position += 2;
    } else {
      token = Str255::Of(MapSingleCharCode(ch));
      position += 1;
    }
    return;
  }

  if (IsNameStart(ch)) {
    // A name ends at any blank: a tab or carriage return is never part of a name.
    int end = position + 1;
    while (end <= len && !IsReaderBlank(text[end]) && !IsOperatorChar(text[end])) ++end;
    // The loop above stops at "$", itself a separator, so the mark is added back: "A$=1" gives the
    // token "A$" and leaves the position at "=".
    if (end <= len && text[end] == kTextNameMark) ++end;  // a text's name
    token = Str255(Slice(text, position, end - position));
    position = end;
    const unsigned char code = WordOperatorCode(token);
    if (code != kNoOperator) {
      token = Str255::Of(code);
      kind = TokenKind::kDelimiter;
    } else {
      kind = NameKind(token);
    }
    return;
  }

  if (IsDigit(ch) || ch == '.') {
    // Starting at a digit or ".", the number cannot take a sign.
    int n = NumberPrefixLength(text.View().substr(static_cast<size_t>(position - 1)));
    // At least one character is taken, otherwise the position would stand still and the callers'
    // loops would not end.
    if (n < 1) n = 1;
    token.Clear();
    // The zero goes into the token only: ".5" becomes "0.5", three characters, while the position
    // moves by the two read.
    if (ch == '.') token += '0';
    token += Slice(text, position, n);
    kind = TokenKind::kNumber;
    position += n;
    return;
  }

  token = Str255::Of(ch);
  kind = TokenKind::kOther;
  ++position;
}

namespace {

// Appends a decoded token with the blank rule: one blank between two tokens
// that are both not delimiters.
inline void AppendToken(Str255& result, std::string_view text, TokenKind kind,
                        TokenKind& previousKind) {
  if (text.empty()) return;
  if (previousKind != TokenKind::kDelimiter && kind != TokenKind::kDelimiter) result += ' ';
  result += text;
  previousKind = kind;
}

inline bool IsEndText(std::string_view text) { return text.size() == 1 && text[0] == ':'; }

bool IsRem(std::string_view text) {
  return text.size() == 3 && UpperCase866(static_cast<unsigned char>(text[0])) == 'R' &&
         UpperCase866(static_cast<unsigned char>(text[1])) == 'E' &&
         UpperCase866(static_cast<unsigned char>(text[2])) == 'M';
}

// Removes blanks (space, tab, carriage return) from both ends.
void TrimBlanks(Str255& text) {
  int first = 1;
  int last = text.Length();
  while (last >= first && IsReaderBlank(text[last])) --last;
  while (first <= last && IsReaderBlank(text[first])) ++first;
  if (first != 1 || last != text.Length()) text = Copy(text, first, last - first + 1);
}

}  // namespace

Str255 RespaceLine(const Str255& line) {
  Str255 result;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  TokenKind previousKind = TokenKind::kDelimiter;
  int position = 1;
  while (position <= line.Length()) {
    ScanToken(line, position, kind, token, false);
    const std::string_view text = DecodedOperatorText(token, kind);
    // End tokens are dropped without touching previousKind, so the blank rule works across them:
    // "A=1:B=2" comes out as "A=1 B=2".
    if (IsEndText(text)) continue;
    AppendToken(result, text, kind, previousKind);
  }
  return result;
}

// Answers the position of the ":" or "'" that ends the items, or Length() + 1 when none does. Each
// quote flips the state, so in "a:b",c:END the first colon is passed over and the second one ends.
int DataItemsEnd(const Str255& line, int position) {
  bool quoted = false;
  for (; position <= line.Length(); ++position) {
    if (line[position] == '"') quoted = !quoted;
    if ((line[position] == ':' || line[position] == '\'') && !quoted) break;
  }
  return position;
}

namespace {

// DATA at the start of a statement, not a variable DATA being assigned.
bool StartsDataItems(const Str255& line, int position, std::string_view text, bool statementStart) {
  if (!statementStart || !EqualsIgnoreCase866(Str255(text), "DATA")) return false;
  while (position <= line.Length() && IsReaderBlank(line[position])) ++position;
  return position > line.Length() || (line[position] != '=' && line[position] != '(');
}

}  // namespace

Str255 CanonicalLine(const Str255& line) {
  Str255 result;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  TokenKind previousKind = TokenKind::kDelimiter;
  int position = 1;
  bool statementStart = true;
  while (position <= line.Length()) {
    ScanToken(line, position, kind, token, false);
    const std::string_view text = DecodedOperatorText(token, kind);
    if (IsEndText(text) && line[position - 1] == '\'') {
      // The end came from a comment mark: the mark itself stays, followed by the
      // comment as written.
      result += '\'';
      break;
    }
    AppendToken(result, text, kind, previousKind);
    if (IsRem(text)) break;
    if (StartsDataItems(line, position, text, statementStart)) {
      // The items as written: a text item keeps its letters and blanks.
      const int end = DataItemsEnd(line, position);
      Str255 items = Copy(line, position, end - position);
      TrimBlanks(items);
      if (!items.Empty()) {
        result += ' ';
        result += items;
      }
      // The position is now on the ending mark or past the line. statementStart can stay true,
      // since the next token is that mark.
      position = end;
      continue;
    }
    statementStart = IsEndText(text);
  }
  // After a comment mark or REM the loop stopped with the position just behind it, so the comment
  // is added unscanned; after a full scan nothing is left to add.
  if (position <= line.Length()) result += Slice(line, position, line.Length() - position + 1);
  TrimBlanks(result);
  return TrimChar(result, ':');
}

// indent_ starts at one unit, not 0, so outermost lines have room to move left for words such as
// DIM. Its initializer reads unit_, which must therefore be declared first.
ProgramIndenter::ProgramIndenter(int unit)
    : unit_(unit < 0 ? 0 : (unit > 8 ? 8 : unit)), indent_(unit_) {}

namespace {

bool IsOneOf(const Str255& word, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (word.View() == w) return true;
  return false;
}

bool StartsWithRem(const Str255& line) {
  return line.Length() >= 3 && IsRem(Slice(line, 1, 3));
}

constexpr int kIndentLimit = 1 << 20;

}  // namespace

Str255 ProgramIndenter::IndentLine(const Str255& line) {
  Str255 body = line;
  TrimBlanks(body);
  if (!StartsWithRem(body)) body = RespaceLine(body);

  // Taken before this line changes indent_, so a line that opens a block stays at the outer depth.
  // moveLeft shifts this line alone, shorten the lines after it; neither goes below 0.
  int lineIndent = indent_ < Str255::kCapacity ? indent_ : Str255::kCapacity;
  auto moveLeft = [&] { lineIndent -= unit_ < lineIndent ? unit_ : lineIndent; };
  auto shorten = [&] { indent_ = indent_ > unit_ ? indent_ - unit_ : 0; };

  int position = 1;
  TokenKind kind = TokenKind::kDelimiter;
  Str255 token;
  ScanToken(body, position, kind, token, false);
  if (kind == TokenKind::kKeyword) {
    const Str255 word = UpperCase866(token);
    if (IsOneOf(word, {"ELSE", "DIM", "REDIM", "SHARED", "REM", "OPTION", "DECLARE", "LOCAL",
                       "DEFDBL"})) {
      moveLeft();
    } else if (IsOneOf(word, {"END", "WEND", "NEXT"})) {
      moveLeft();
      // With unit 2 and two open loops indent_ is 6; NEXT I, J moves left and shortens twice, once
      // for the comma and once as every NEXT does, so lineIndent and indent_ both end at 2.
      if (word == "NEXT") {
        // NEXT I, J closes one loop per variable.
        for (int commas = CountChar(',', body); commas > 0; --commas) {
          moveLeft();
          shorten();
        }
      }
      shorten();
    } else if (IsOneOf(word, {"DEF", "FUNCTION", "SUB", "WHILE", "IF", "FOR"})) {
      if (indent_ < kIndentLimit) indent_ += unit_;
    }
    if (word == "IF") body += " THEN";
  } else if (kind == TokenKind::kOther) {
    // The block words of the extended dialect, unless the line assigns to a variable
    // (or an element of an array) of that name.
    const Str255 word = UpperCase866(token);
    Str255 next;
    ScanToken(body, position, kind, next, false);
    if (next != "=") {
      if (word == "ELSEIF") {
        moveLeft();
        body += " THEN";
      } else if (word == "LOOP" && next != "(") {
        moveLeft();
        shorten();
      } else if (word == "DO" && next != "(") {
        if (indent_ < kIndentLimit) indent_ += unit_;
      }
    }
  }

  // The statement is never cut to make room for its indent.
  const int room = Str255::kCapacity - body.Length();
  if (lineIndent > room) lineIndent = room;
  Str255 result;
  result.SetLength(lineIndent, ' ');
  result += body;
  return result;
}

}  // namespace orvanta
