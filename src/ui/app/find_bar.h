#pragma once
// The find bar of a text window (the command window, the editor, the help and output
// windows): a line under the text with the text to find, next and previous, match
// case and wrap, and in the editor the replacement with Заменить and Заменить все.
// Enter finds the next match, Shift+Enter the previous one, F3 and Shift+F3 do the
// same from the text, Esc closes the bar. The rules are in ui/logic/text_search.h.

#include <QWidget>

#include "ui/logic/text_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvanta {

class FindBar : public QWidget {
  Q_OBJECT

 public:
  // The bar searches text; parent is where it is laid out (it starts hidden).
  FindBar(QPlainTextEdit* text, QWidget* parent);

  // Shows the bar, with the replacement when replace is set and replacing is allowed;
  // a one-line selection of the text becomes the text to find, which takes the focus.
  void Open(bool replace);
  void Close();
  // Replacing is offered only where the text may change (the editor).
  void SetReplaceAllowed(bool allowed);

  // The next or previous match selected in the text; false when there is none.
  bool FindNext();
  bool FindPrevious();
  // The selected match replaced and the next one selected; false when the selection
  // was no match (then it is only searched for).
  bool ReplaceCurrent();
  // Every match replaced, as one step of undo; the number replaced.
  int ReplaceEvery();

  QLineEdit* FindField = nullptr;
  QLineEdit* ReplaceField = nullptr;
  QCheckBox* MatchCase = nullptr;
  QCheckBox* Wrap = nullptr;
  QLabel* Message = nullptr;
  QPushButton* NextButton = nullptr;
  QPushButton* PreviousButton = nullptr;
  QPushButton* ReplaceButton = nullptr;
  QPushButton* ReplaceAllButton = nullptr;

 signals:
  void Closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Find(SearchDirection direction, bool fromSelectionStart);
  SearchOptions Options() const;
  void ShowReplace(bool on);

  QPlainTextEdit* text_;
  QWidget* replaceRow_ = nullptr;
  QWidget* replaceLabel_ = nullptr;
  bool replaceAllowed_ = true;
};

}  // namespace orvanta
