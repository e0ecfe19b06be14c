#pragma once
// The "Вычисления" window of one calculator command: current line, number of stored
// lines, errors, a bar and a Stop button. The interpreter reports to it after every
// statement; the figures are kept and shown on the window only when the host lets
// the window system work (Apply), so a long loop pays almost nothing for them. The
// window itself is built the first time it is shown.

#include <QPointer>
#include <QWidget>

#include "interpreter/host.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvanta {

// The window: always on top, shown without taking the focus from the command window.
class CommandProgressWindow : public QWidget {
  Q_OBJECT
 public:
  CommandProgressWindow(QWidget* parent, bool* stopFlag);

  void Show(int currentLine, int totalLines, int errors, int minimum, int maximum,
            int position);
  QPushButton* StopButton() const { return stopButton_; }
  QLabel* CurrentLineLabel() const { return currentLine_; }
  QLabel* TotalLinesLabel() const { return totalLines_; }
  QLabel* ErrorsLabel() const { return errors_; }
  QProgressBar* Bar() const { return bar_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void RequestStop();

  bool* stopFlag_;
  QLabel* currentLine_;
  QLabel* totalLines_;
  QLabel* errors_;
  QProgressBar* bar_;
  QPushButton* stopButton_;
};

class CommandProgressForm : public CommandProgress {
 public:
  CommandProgressForm(QWidget* parent, bool* stopFlag) : parent_(parent), stopFlag_(stopFlag) {}
  ~CommandProgressForm() override;

  void SetVisible(bool visible) override;
  void ShowCurrentLine(int line) override { currentLine_ = line; }
  void ShowTotalLines(int lines) override { totalLines_ = lines; }
  void ShowErrorCount(int errors) override { errors_ = errors; }
  void ShowBar(int minimum, int maximum, int position) override {
    minimum_ = minimum;
    maximum_ = maximum;
    position_ = position;
  }

  // Brings the window up to date with the figures reported so far.
  void Apply();
  // Null until the window has been shown.
  CommandProgressWindow* Window() const { return window_; }

 private:
  QWidget* parent_;
  bool* stopFlag_;
  QPointer<CommandProgressWindow> window_;
  bool visible_ = false;
  int currentLine_ = 0;
  int totalLines_ = 0;
  int errors_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace orvanta
