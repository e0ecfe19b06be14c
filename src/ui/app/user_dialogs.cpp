/*
 * Puts questions and messages to the user with modal Qt dialogs, so each call returns only once
 * the box is closed, and both file dialogs share one helper that differs only in its open or save
 * mode.
 */
#include "ui/app/user_dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace orvanta {

void StandardDialogs::ShowMessage(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

// Yes is the default button, so Enter confirms; a result other than Yes counts as a refusal.
bool StandardDialogs::Confirm(QWidget* parent, const QString& title, const QString& text) {
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

bool StandardDialogs::AskText(QWidget* parent, const QString& caption, const QString& prompt,
                              QString& value) {
  bool ok = false;
  const QString answer =
      QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, value, &ok);
  // value is also the text the box starts with. A cancelled getText returns an empty string, so
  // copying it only on OK keeps the caller's text.
  if (ok) value = answer;
  return ok;
}

namespace {

// Runs one file dialog; the process's current folder is left as it is.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent, request.title, request.folder);
  dialog.setNameFilter(request.filter);
  // Qt adds this suffix to a name typed without one.
  dialog.setDefaultSuffix(request.defaultExtension);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  // Cancelling gives a null string, which callers recognise with isEmpty().
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

}  // namespace

QString StandardDialogs::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
  return RunFileDialog(parent, request, false);
}

QString StandardDialogs::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
  return RunFileDialog(parent, request, true);
}

}  // namespace orvanta
