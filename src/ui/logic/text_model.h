#pragma once
// A text control in memory: the text as one string with CR LF line breaks. It stands in
// for the window's control in tests and records scrolling and focus requests.

#include "ui/logic/text_control.h"

namespace orvanta {

class TextModel : public TextControl {
 public:
  std::string Text() const override { return text_; }
  int Length() const override { return static_cast<int>(text_.size()); }
  int LineCount() const override;
  std::string Line(int index) const override;
  char LastChar() const override { return text_.empty() ? '\0' : text_.back(); }

  void ReplaceLastLine(std::string_view text) override;
  void RemoveLastLine() override;
  void Append(std::string_view text) override;
  void InsertAtCaret(std::string_view text) override;
  void Clear() override;
  void SetLines(const std::vector<std::string>& lines) override;

  int Caret() const override { return caret_; }
  void SetCaret(int position) override;
  int CaretLine() const override;
  int CaretColumn() const override;

  bool ReadOnly() const override { return readOnly_; }
  void SetReadOnly(bool on) override { readOnly_ = on; }

  void ScrollToEnd() override { ++scrollsToEnd_; }
  void ScrollBy(int lines) override { scrolledLines_ += lines; }
  void TakeFocus() override { ++focusRequests_; }

  // What a user's default editing would do: the text typed at the caret, and
  // Backspace deleting the character before it. Both refuse to work when read-only.
  void Type(std::string_view text);
  void Backspace();

  int ScrollsToEnd() const { return scrollsToEnd_; }
  int ScrolledLines() const { return scrolledLines_; }
  int FocusRequests() const { return focusRequests_; }

 private:
  // Position where the last line begins.
  size_t LastLineStart() const;

  std::string text_;
  int caret_ = 0;
  bool readOnly_ = false;
  int scrollsToEnd_ = 0;
  int scrolledLines_ = 0;
  int focusRequests_ = 0;
};

}  // namespace orvanta
