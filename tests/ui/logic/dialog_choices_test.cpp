/*
 * Checks the state behind two dialogs without opening them: selections change the result, and
 * Cancel decides what is left of them. The two differ there, as a cancelled new-document choice
 * gives 0 while a cancelled code page choice returns the page it was opened with.
 */
#include "ui/logic/dialog_choices.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(NewDocumentChoice, OkKeepsTheChoiceAndCancelGivesNone) {
  NewDocumentChoice ok(1);
  EXPECT_EQ(ok.Result(), 1);
  NewDocumentChoice editor(1);
  editor.SelectEditor();
  EXPECT_EQ(editor.Result(), 2);
  editor.SelectCalculator();
  EXPECT_EQ(editor.Result(), 1);
  NewDocumentChoice cancelled(1);
  cancelled.SelectEditor();
  cancelled.Cancel();
  EXPECT_EQ(cancelled.Result(), 0);
}

TEST(CodePageChoice, ClicksSetTheChoiceAndCancelPutsBackTheOpenedOne) {
  CodePageChoice choice(CodePage::kKoi8R);
  choice.Select(CodePage::kCp866);
  EXPECT_EQ(choice.Result(), CodePage::kCp866);
  choice.Select(CodePage::kIso8859_5);
  EXPECT_EQ(choice.Result(), CodePage::kIso8859_5);
  choice.Cancel();
  // The page from the constructor comes back, not the previous selection kCp866.
  EXPECT_EQ(choice.Result(), CodePage::kKoi8R);
  EXPECT_EQ(choice.Opened(), CodePage::kKoi8R);
  // A value outside the four code pages is given back as it came.
  CodePageChoice odd(static_cast<CodePage>(7));
  EXPECT_EQ(odd.Result(), static_cast<CodePage>(7));
}

}  // namespace
}  // namespace orvanta
