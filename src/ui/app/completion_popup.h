#pragma once
// The completion list of the command window: the names that begin the word before
// the caret, each with its description, in a popup under the caret. Up and Down
// choose, Enter, Tab or a click takes the name, Esc closes; other keys go on to the
// text, which then asks for the list again.

#include <QTreeWidget>
#include <functional>
#include <vector>

#include "interpreter/name_completion.h"

namespace orvanta {

class CompletionPopup : public QTreeWidget {
  Q_OBJECT

 public:
  // editor receives the keys the list does not take.
  explicit CompletionPopup(QWidget* editor);

  // Shows the candidates with their top-left corner at globalPosition.
  void ShowCandidates(const std::vector<CompletionCandidate>& candidates, const QPoint& globalPosition);
  const std::vector<CompletionCandidate>& Candidates() const { return candidates_; }
  int CurrentIndex() const;

  // The chosen candidate.
  std::function<void(const CompletionCandidate&)> OnChosen;
  // A key went on to the editor.
  std::function<void()> OnTextKey;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose();

  QWidget* editor_;
  std::vector<CompletionCandidate> candidates_;
};

}  // namespace orvanta
