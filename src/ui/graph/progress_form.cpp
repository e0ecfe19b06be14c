/*
 * Shows how far one redraw of a plot has come and lets the user ask for it to stop. ShowBar clamps
 * and stores each position but passes it to the bar only when the throttle allows, and a later
 * Refresh delivers one that was held back. No timer event opens a delayed window, so it appears
 * only from a Refresh call made after the delay has run out. Stop just raises the caller's flag;
 * it neither closes the window nor ends the drawing.
 */
#include "ui/graph/progress_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "ui/host/win1251_text.h"

namespace orvanta {

namespace {

constexpr int kClientWidth = 164;
constexpr int kClientHeight = 114;

}  // namespace

TProgressForm::TProgressForm(bool* stopFlag, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowStaysOnTopHint),
      stopFlag_(stopFlag) {
  setObjectName("ProgressForm");
  setWindowTitle(QString::fromUtf8("Построение графика"));
  setFixedSize(kClientWidth, kClientHeight);
  // The keys stay with the window being drawn; Stop is clicked with the mouse.
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont interfaceFont = font();
  interfaceFont.setPixelSize(13);
  setFont(interfaceFont);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(4, 2, kClientWidth - 8, 52);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setGeometry(8, 56, kClientWidth - 16, 16);
  Button1 = new QPushButton(QStringLiteral("Stop"), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry((kClientWidth - 75) / 2, 80, 75, 26);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TProgressForm::~TProgressForm() = default;

void TProgressForm::SetLabel(const Str255& text) {
  QString shown = Win1251ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Label1->setText(shown);
}

void TProgressForm::ShowBar(int minimum, int maximum, int position) {
  // A range the bar cannot show (a curve of one column) shows an empty bar.
  if (maximum < minimum) maximum = minimum;
  position_ = std::clamp(position, minimum, maximum);
  // A new range and the final position bypass the throttle. In an unchanged range of 0 to 100,
  // position 57 arriving 10 ms after the last shown one waits, while 100 appears at once.
  if (minimum != ProgressBar1->minimum() || maximum != ProgressBar1->maximum()) {
    ProgressBar1->setRange(minimum, maximum);
    ShowPosition();
  } else if (!sinceBarShown_.isValid() || sinceBarShown_.elapsed() >= kBarInterval ||
             position_ == maximum) {
    ShowPosition();
  }
}

void TProgressForm::ShowPosition() {
  ProgressBar1->setValue(position_);
  sinceBarShown_.start();
}

void TProgressForm::ShowAfter(int delayMs) {
  showDelay_ = delayMs;
  sinceCreated_.start();
}

void TProgressForm::ShowWhenDue() {
  // The delay is tested first because sinceCreated_ is started only by ShowAfter.
  if (showDelay_ >= 0 && !isVisible() && sinceCreated_.elapsed() >= showDelay_) show();
}

void TProgressForm::Refresh() {
  ShowWhenDue();
  if (ProgressBar1->value() != position_ && sinceBarShown_.elapsed() >= kBarInterval) {
    ShowPosition();
  }
}

void TProgressForm::Button1Click() {
  // The flag is written at click time, so it must outlive the window.
  if (stopFlag_) *stopFlag_ = true;
}

std::unique_ptr<PlotProgress> ShowPlotProgress(bool* stopFlag, QWidget* parent, int delayMs) {
  auto form = std::make_unique<TProgressForm>(stopFlag, parent);
  // A delay of 0 still waits for the first Refresh.
  if (delayMs >= 0)
    form->ShowAfter(delayMs);
  else
    form->show();
  return form;
}

}  // namespace orvanta
