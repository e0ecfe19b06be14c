#pragma once
// The questions and messages the desktop program puts to the user: message boxes,
// Yes/No questions, one-line input boxes and the open and save dialogs. The windows
// ask through this interface so that tests can answer in place of a user.

#include <QString>

class QWidget;

namespace orvanta {

// One open or save dialog: title, filter in Qt's form ("Desc (pattern);;..."),
// default extension (without the dot) and the folder it starts in.
struct FileDialogRequest {
  QString title;
  QString filter;
  QString defaultExtension;
  QString folder;
};

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // A message box with an OK button.
  virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text) = 0;
  // Yes and No; true for Yes.
  virtual bool Confirm(QWidget* parent, const QString& title, const QString& text) = 0;
  // An input box; false when cancelled, else value holds the answer.
  virtual bool AskText(QWidget* parent, const QString& caption, const QString& prompt,
                       QString& value) = 0;
  // The full name of the chosen file; empty when cancelled. The open dialog takes only
  // existing files; the save dialog asks before it replaces a file.
  virtual QString OpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual QString SaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The standard Qt dialogs.
class StandardDialogs : public UserDialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& title, const QString& text) override;
  bool Confirm(QWidget* parent, const QString& title, const QString& text) override;
  bool AskText(QWidget* parent, const QString& caption, const QString& prompt,
               QString& value) override;
  QString OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
  QString SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
};

}  // namespace orvanta
