#pragma once
// The command window's text windows (program output screen, command history) as
// help windows (TForm2).

#include <QPointer>
#include <functional>

#include "ui/app/help_window.h"
#include "ui/logic/command_window.h"

class QDialog;

namespace orvanta {

class HelpTextWindow : public TextWindow {
 public:
  // runModal shows a dialog and returns when it has been closed.
  HelpTextWindow(QWidget* owner, std::function<void(QDialog&)> runModal);
  ~HelpTextWindow() override;

  TForm2* Form() const { return form_; }

  void SetCaption(const Str255& caption) override;
  void SetLines(const std::vector<std::string>& lines) override;
  std::vector<std::string> Lines() const override;
  void ClearStopLink() override;
  void Show() override;
  void Hide() override;
  void ShowModal() override;

 private:
  QPointer<TForm2> form_;
  std::function<void(QDialog&)> runModal_;
};

}  // namespace orvanta
