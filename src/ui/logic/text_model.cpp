/*
 * Edits and measures text held in one string, finding lines by searching for CR LF on each call
 * instead of keeping an index. Positions are byte offsets in that string, so a line break counts
 * as two. Inserting, comparing and erasing at the caret rely on it lying in 0..Length(), so each
 * edit that shortens the text also pulls the caret back, moves it by the width erased or resets it
 * to 0.
 */
#include "ui/logic/text_model.h"

#include <algorithm>

namespace orvanta {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

int TextModel::LineCount() const {
  int count = 1;
  for (size_t at = text_.find(kLineBreak); at != std::string::npos;
       at = text_.find(kLineBreak, at + kLineBreak.size())) {
    ++count;
  }
  return count;
}

std::string TextModel::Line(int index) const {
  if (index < 0) return {};
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const size_t at = text_.find(kLineBreak, start);
    if (at == std::string::npos) return {};
    start = at + kLineBreak.size();
  }
  const size_t end = text_.find(kLineBreak, start);
  return text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

size_t TextModel::LastLineStart() const {
  const size_t at = text_.rfind(kLineBreak);
  return at == std::string::npos ? 0 : at + kLineBreak.size();
}

void TextModel::ReplaceLastLine(std::string_view text) {
  text_.replace(LastLineStart(), std::string::npos, text);
  caret_ = std::min(caret_, Length());
}

// The break before the last line goes with it: "a\r\nb" becomes "a". Text without a break becomes
// empty.
void TextModel::RemoveLastLine() {
  const size_t at = text_.rfind(kLineBreak);
  text_.erase(at == std::string::npos ? 0 : at);
  caret_ = std::min(caret_, Length());
}

void TextModel::Append(std::string_view text) {
  // Must be tested before the text grows; a caret placed anywhere else stays where it is.
  const bool atEnd = caret_ == Length();
  text_ += text;
  if (atEnd) caret_ = Length();
}

void TextModel::InsertAtCaret(std::string_view text) {
  text_.insert(static_cast<size_t>(caret_), text);
  caret_ += static_cast<int>(text.size());
}

void TextModel::Clear() {
  text_.clear();
  caret_ = 0;
}

void TextModel::SetLines(const std::vector<std::string>& lines) {
  text_.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text_ += kLineBreak;
    text_ += lines[i];
  }
  caret_ = 0;
}

void TextModel::SetCaret(int position) { caret_ = std::clamp(position, 0, Length()); }

int TextModel::CaretLine() const {
  int line = 0;
  for (size_t at = text_.find(kLineBreak); at != std::string::npos && at < static_cast<size_t>(caret_);
       at = text_.find(kLineBreak, at + kLineBreak.size())) {
    ++line;
  }
  return line;
}

// Searching from before - 1 leaves out a break that starts at the caret itself. In "ab\r\ncd"
// caret 2 gives column 2 and caret 5 gives column 1. Caret 3, between CR and LF, lies before the
// start found and gives column 0, matching CaretLine(), which already counts the next line.
int TextModel::CaretColumn() const {
  const size_t before = static_cast<size_t>(caret_);
  const size_t at = before == 0 ? std::string::npos : text_.rfind(kLineBreak, before - 1);
  const size_t start = at == std::string::npos ? 0 : at + kLineBreak.size();
  return before >= start ? static_cast<int>(before - start) : 0;
}

void TextModel::Type(std::string_view text) {
  if (readOnly_) return;
  InsertAtCaret(text);
}

void TextModel::Backspace() {
  if (readOnly_ || caret_ == 0) return;
  // A line break is deleted as a whole.
  const bool afterBreak = caret_ >= 2 && text_.compare(static_cast<size_t>(caret_) - 2, 2, kLineBreak) == 0;
  const int width = afterBreak ? 2 : 1;
  text_.erase(static_cast<size_t>(caret_ - width), static_cast<size_t>(width));
  caret_ -= width;
}

}  // namespace orvanta
