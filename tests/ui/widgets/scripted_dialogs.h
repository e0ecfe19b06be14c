/*
 * Replaces real dialogs with scripted ones: each override logs its call before looking at its
 * queue, then consumes at most one answer from the front, so a test fills the queues first and
 * reads the logs afterwards.
 */
#pragma once
// Dialog answers for the widget tests: every message is recorded, questions and file
// dialogs take their answers from queues (a missing answer counts as No or Cancel).

#include <QString>
#include <QStringList>
#include <deque>

#include "ui/app/user_dialogs.h"

namespace orvanta {

class ScriptedDialogs : public UserDialogs {
 public:
  QStringList messages;
  QStringList questions;
  QStringList prompts;
  QList<FileDialogRequest> fileRequests;
  std::deque<bool> confirmAnswers;
  std::deque<QString> textAnswers;  // a null QString cancels
  // Shared by open and save requests, so answers must be queued in the order the dialogs appear,
  // whichever kind they are.
  std::deque<QString> fileAnswers;

  void ShowMessage(QWidget*, const QString& title, const QString& text) override {
    titles << title;
    messages << text;
  }
  bool Confirm(QWidget*, const QString& title, const QString& text) override {
    titles << title;
    questions << text;
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }
  bool AskText(QWidget*, const QString& caption, const QString& prompt, QString& value) override {
    titles << caption;
    prompts << prompt;
    // A queued null is used up by the cancel, and value stays untouched; an empty but non-null
    // string counts as accepted input.
    if (textAnswers.empty() || textAnswers.front().isNull()) {
      if (!textAnswers.empty()) textAnswers.pop_front();
      return false;
    }
    value = textAnswers.front();
    textAnswers.pop_front();
    return true;
  }
  QString OpenFileName(QWidget*, const FileDialogRequest& request) override {
    return NextFile(request);
  }
  QString SaveFileName(QWidget*, const FileDialogRequest& request) override {
    return NextFile(request);
  }

  // One sequence across messages, confirmations and text prompts; file requests add nothing here.
  // After ShowMessage then Confirm, the confirmation's title is at index 1 but its text is
  // questions[0].
  QStringList titles;

 private:
  QString NextFile(const FileDialogRequest& request) {
    fileRequests << request;
    if (fileAnswers.empty()) return {};
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
};

}  // namespace orvanta
