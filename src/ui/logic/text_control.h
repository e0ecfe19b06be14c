#pragma once
// The multi-line text control the command window's logic works on, without a toolkit.
//
// Texts are Windows-1251 bytes. A position is a 0-based character offset into the whole
// text in which every line break counts as two characters (carriage return and line
// feed); the end is the position after the last character. Lines are the pieces of the
// text between line breaks, numbered from 0: a text ending with a line break has an
// empty last line, and the empty text has one empty line.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

class TextControl {
 public:
  virtual ~TextControl() = default;

  // The whole text, line breaks as CR LF.
  virtual std::string Text() const = 0;
  // The position of the end (the length of Text()).
  virtual int Length() const = 0;
  virtual int LineCount() const = 0;
  // Line index without its line break; empty outside 0..LineCount()-1.
  virtual std::string Line(int index) const = 0;
  // The last character of the text, 0 for the empty text (cheap: no whole-text copy).
  virtual char LastChar() const = 0;

  // Replaces the text of the last line (the line break before it stays).
  virtual void ReplaceLastLine(std::string_view text) = 0;
  // Removes the last line together with the line break before it; a single line
  // leaves the empty text.
  virtual void RemoveLastLine() = 0;
  // Appends text at the end; "\r\n" in it breaks lines. The caret does not move
  // unless it was at the end, where it stays at the end.
  virtual void Append(std::string_view text) = 0;
  // Inserts text at the caret (a selection is not replaced); the caret goes after it.
  virtual void InsertAtCaret(std::string_view text) = 0;
  // Empties the text.
  virtual void Clear() = 0;
  // Replaces the text by these lines, joined by CR LF (no line break after the last).
  virtual void SetLines(const std::vector<std::string>& lines) = 0;

  // The caret: a position, clamped to 0..Length() when set. Setting it clears any
  // selection.
  virtual int Caret() const = 0;
  virtual void SetCaret(int position) = 0;
  // The line of the caret and its column in that line, both 0-based.
  virtual int CaretLine() const = 0;
  virtual int CaretColumn() const = 0;

  virtual bool ReadOnly() const = 0;
  virtual void SetReadOnly(bool on) = 0;

  // Scrolls so that the last line is visible.
  virtual void ScrollToEnd() = 0;
  // Scrolls by lines (negative: up).
  virtual void ScrollBy(int lines) = 0;
  // Gives the control the keyboard focus.
  virtual void TakeFocus() = 0;
};

}  // namespace orvanta
