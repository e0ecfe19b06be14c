/*
 * Shows the figures of a running command in a small window and lets the user ask for a stop.
 * CommandProgressForm keeps the latest figures, builds the window at the first SetVisible(true)
 * and copies the figures into it through Apply. The Stop button, Esc and an attempt to close the
 * window all raise the stop flag passed in by pointer; nothing here clears it.
 */
#include "ui/app/command_progress_form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/window_fit.h"

namespace orvanta {

CommandProgressWindow::CommandProgressWindow(QWidget* parent, bool* stopFlag)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      stopFlag_(stopFlag) {
  setWindowTitle(QStringLiteral("Вычисления"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont interfaceFont = font();  // the dialogs' interface font, 13 pixels
  interfaceFont.setPixelSize(13);
  setFont(interfaceFont);
  auto* layout = new QVBoxLayout(this);
  currentLine_ = new QLabel(this);
  totalLines_ = new QLabel(this);
  errors_ = new QLabel(this);
  auto* forecast = new QLabel(QStringLiteral("Прогноз завершения"), this);
  bar_ = new QProgressBar(this);
  bar_->setTextVisible(false);
  stopButton_ = new QPushButton(QStringLiteral("Stop"), this);
  stopButton_->setObjectName(QStringLiteral("Button1"));
  for (QWidget* w : {static_cast<QWidget*>(currentLine_), static_cast<QWidget*>(totalLines_),
                     static_cast<QWidget*>(errors_), static_cast<QWidget*>(forecast),
                     static_cast<QWidget*>(bar_), static_cast<QWidget*>(stopButton_)}) {
    layout->addWidget(w);
  }
  connect(stopButton_, &QPushButton::clicked, this, [this] { RequestStop(); });
  setMinimumWidth(200);
}

void CommandProgressWindow::Show(int currentLine, int totalLines, int errors, int minimum,
                                 int maximum, int position) {
  currentLine_->setText(QStringLiteral("Текущая строка %1").arg(currentLine));
  totalLines_->setText(QStringLiteral("Всего строк %1").arg(totalLines));
  errors_->setText(QStringLiteral("Ошибок %1").arg(errors));
  // std::clamp is undefined when its upper bound is below the lower one, so an inverted range
  // shrinks to its minimum: 5 to 3 becomes 5 to 5, and position 9 is shown as 5.
  if (maximum < minimum) maximum = minimum;
  bar_->setRange(minimum, maximum);
  bar_->setValue(std::clamp(position, minimum, maximum));
}

void CommandProgressWindow::RequestStop() {
  // Without a flag the request does nothing. A flag that is given must outlive the window, which
  // keeps only the pointer.
  if (stopFlag_) *stopFlag_ = true;
}

// Esc here stops the command as it does in the main window; the window never
// closes itself: it lives as long as its command.
void CommandProgressWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    RequestStop();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CommandProgressWindow::closeEvent(QCloseEvent* event) {
  RequestStop();
  // An ignored close event leaves the window open.
  event->ignore();
}

// The parent widget may have destroyed the window already; the QPointer is then null and the
// delete does nothing.
CommandProgressForm::~CommandProgressForm() { delete window_.data(); }

void CommandProgressForm::SetVisible(bool visible) {
  visible_ = visible;
  bool placed = true;
  if (visible && !window_) {
    window_ = new CommandProgressWindow(parent_, stopFlag_);
    // Only a window built in this call is placed; later showings leave it where the user has moved
    // it.
    placed = false;
  }
  if (!window_) return;
  if (visible) {
    // The labels get their texts before adjustSize, so that the size used for placing fits them.
    // Apply does nothing while visible_ is false, which is why visible_ is set first.
    Apply();
    // It opens beside the main window, not wherever the window system puts it.
    if (!placed && parent_) {
      window_->adjustSize();
      PlaceBesideOwner(*window_, *parent_->window());
    }
    window_->show();
  } else {
    window_->hide();
  }
}

void CommandProgressForm::Apply() {
  if (!window_ || !visible_) return;
  window_->Show(currentLine_, totalLines_, errors_, minimum_, maximum_, position_);
}

}  // namespace orvanta
