#pragma once
// TProgressForm, the "Построение графика" window of one redraw of the graph: a
// centred label, a progress bar and a Stop button that sets the flag it was made with.
// The plotter drives the label and the bar through PlotProgress.

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "interpreter/host.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvanta {

class TProgressForm : public QDialog, public PlotProgress {
  Q_OBJECT

 public:
  // stopFlag may be null (Stop then does nothing).
  explicit TProgressForm(bool* stopFlag, QWidget* parent = nullptr);
  ~TProgressForm() override;

  void SetLabel(const Str255& text) override;
  void ShowBar(int minimum, int maximum, int position) override;
  void Refresh() override;

  // The bar shows a new position at most every kBarInterval milliseconds: a
  // progress bar repaints itself at once when its position changes, which would cost
  // more than the drawing it follows.
  static constexpr int kBarInterval = 40;

  // Stop: sets the referenced flag.
  void Button1Click();
  // Keeps the window hidden until the redraw has lasted `delayMs` milliseconds: the
  // redraws that follow the mouse come many a second and end long before.
  void ShowAfter(int delayMs);

  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void ShowPosition();
  void ShowWhenDue();

  bool* stopFlag_;
  int showDelay_ = -1;  // milliseconds; -1: shown from the start
  QElapsedTimer sinceCreated_;
  int position_ = 0;
  QElapsedTimer sinceBarShown_;
};

// What a host's CreatePlotProgress answers: a new progress window, shown (after
// `delayMs` milliseconds of drawing, when it is not negative).
std::unique_ptr<PlotProgress> ShowPlotProgress(bool* stopFlag, QWidget* parent = nullptr,
                                               int delayMs = -1);

}  // namespace orvanta
