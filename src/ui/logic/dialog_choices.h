#pragma once
// The choices of the two small modal dialogs, without a window.

#include "foundations/code_pages.h"

namespace orvanta {

// The new-document dialog: 1 calculator, 2 editor, 0 cancelled.
class NewDocumentChoice {
 public:
  static constexpr int kCancelled = 0;
  static constexpr int kCalculator = 1;
  static constexpr int kEditor = 2;

  explicit NewDocumentChoice(int initial) : choice_(initial) {}
  void SelectCalculator() { choice_ = kCalculator; }
  void SelectEditor() { choice_ = kEditor; }
  void Cancel() { choice_ = kCancelled; }
  // OK leaves the choice as it is.
  int Result() const { return choice_; }

 private:
  int choice_;
};

// The code-page chooser: every click sets the choice at once; Cancel puts back the
// code page it was opened with.
class CodePageChoice {
 public:
  explicit CodePageChoice(CodePage current) : opened_(current), choice_(current) {}
  void Select(CodePage cp) { choice_ = cp; }
  void Cancel() { choice_ = opened_; }
  CodePage Opened() const { return opened_; }
  CodePage Result() const { return choice_; }

 private:
  CodePage opened_;
  CodePage choice_;
};

}  // namespace orvanta
