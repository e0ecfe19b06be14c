#pragma once
// The toolkit-free TextControl over a QPlainTextEdit: positions with every line break
// counted as two characters, texts in Windows-1251. Appends go through a cursor at the
// end, so writing many lines costs no more than the lines themselves.

#include <QPlainTextEdit>

#include "ui/logic/text_control.h"

namespace orvanta {

class PlainTextControl : public TextControl {
 public:
  explicit PlainTextControl(QPlainTextEdit& edit);

  std::string Text() const override;
  int Length() const override;
  int LineCount() const override;
  std::string Line(int index) const override;
  char LastChar() const override;

  void ReplaceLastLine(std::string_view text) override;
  void RemoveLastLine() override;
  void Append(std::string_view text) override;
  void InsertAtCaret(std::string_view text) override;
  void Clear() override;
  void SetLines(const std::vector<std::string>& lines) override;

  int Caret() const override;
  void SetCaret(int position) override;
  int CaretLine() const override;
  int CaretColumn() const override;

  bool ReadOnly() const override;
  void SetReadOnly(bool on) override;

  void ScrollToEnd() override;
  void ScrollBy(int lines) override;
  void TakeFocus() override;

  // Position conversions between this interface and the document's own positions
  // (one character per line break).
  int ToQtPosition(int position) const;
  int FromQtPosition(int qtPosition) const;

 private:
  QPlainTextEdit& edit_;
};

}  // namespace orvanta
