/*
 * Carries the interpreter's text, questions and graph requests to the desktop's widgets. Written
 * text gathers in one pending buffer, which reaches the output control as a single append before a
 * dialog, before another program starts and whenever the window system gets its turn. The caret is
 * worked out from the control's last known caret plus the pending text, so asking for it forces no
 * append. Code that changes the control or lets events run must therefore drop the remembered
 * caret. Graph calls are passed to the graph link, and without one they do nothing or give null.
 */
#include "ui/app/qt_host.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundations/file_names.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/about_text.h"
#include "interpreter/program_start.h"
#include "ui/app/app_title.h"
#include "ui/app/command_progress_form.h"
#include "ui/app/graph_link.h"
#include "ui/app/output_control.h"
#include "ui/app/user_dialogs.h"

namespace orvanta {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kByteLimit = 255;

// The progress window of one command: forgets itself in the host when the
// interpreter releases it.
class TrackedCommandProgress : public CommandProgressForm {
 public:
  TrackedCommandProgress(QtHost& host, QWidget* parent, bool* stopFlag)
      : CommandProgressForm(parent, stopFlag), host_(host) {}
  // The form calls back into the host as it dies, so the host must outlive every form it has
  // created.
  ~TrackedCommandProgress() override { host_.ForgetCommandProgress(this); }

 private:
  QtHost& host_;
};

// A monotonic clock, read every few hundred statements: the coarse clock where the
// system has one (a few milliseconds of resolution are plenty here).
qint64 MonotonicNanoseconds() {
#if defined(CLOCK_MONOTONIC_COARSE)
  timespec now;
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
    return static_cast<qint64>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  }
#endif
  // Used where the coarse clock is not defined or its reading fails.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

QString EngineTextToQString(const Str255& text) {
  QString result = QString::fromStdString(Win1251ToUtf8(text));
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

Str255 QStringToEngineText(const QString& text) {
  QString copy = text;
  // CR LF is folded to LF first; otherwise the next step, which expands each LF, would turn an
  // existing CR LF into CR CR LF.
  copy.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  copy.replace(QChar('\n'), QStringLiteral("\r\n"));
  return Utf8ToStr255(copy.toStdString());
}

QtHost::QtHost(UserDialogs& dialogs) : dialogs_(dialogs) {}

QtHost::~QtHost() = default;

void QtHost::SetOutputControl(OutputControl* control) {
  Flush();
  output_ = control;
  caretKnown_ = false;
}

void QtHost::Flush() {
  // Dropped even when nothing is pending, so a Flush also makes the next caret question read the
  // control afresh.
  caretKnown_ = false;
  if (pending_.empty()) return;
  if (output_) output_->Append(pending_);
  ClearPending();
}

// ---- Text output -------------------------------------------------------------------

void QtHost::AppendPending(std::string_view text) {
  // Line ends are counted as they come: CR LF once, a lone CR or LF once.
  for (const char ch : text) {
    const size_t position = pending_.size();
    pending_.push_back(ch);
    // In "ab\r\nc" the CR at position 2 counts one line end and sets the mark to 3; the LF at 3
    // meets the mark and moves it to 4 without a second count. The flag is a member, so a CR LF
    // split between two writes still counts once.
    if (ch == '\n' && pendingEndsWithCr_ && pendingAfterLastEnd_ == position) {
      pendingAfterLastEnd_ = position + 1;  // the LF of a CR LF
    } else if (ch == '\r' || ch == '\n') {
      ++pendingLineEnds_;
      pendingAfterLastEnd_ = position + 1;
    }
    pendingEndsWithCr_ = ch == '\r';
  }
}

void QtHost::ClearPending() {
  pending_.clear();
  pendingLineEnds_ = 0;
  pendingAfterLastEnd_ = 0;
  pendingEndsWithCr_ = false;
}

void QtHost::Write(const Str255& text) {
  if (output_) AppendPending(text.View());
}

void QtHost::WriteLine(const Str255& text) {
  if (!output_) return;
  AppendPending(text.View());
  AppendPending(kLineEnd);
}

void QtHost::ErrorReported(const SourcePosition& where, int number, const Str255& /*message*/) {
  if (errorAction_) errorAction_(where, number);
}

void QtHost::PendingCaret(int& line, int& column) {
  // The interpreter asks after every statement; the control's caret can only move
  // when text is handed to it or the window system has had its turn.
  if (!caretKnown_) {
    controlCaretLine_ = output_->CaretLine();
    controlCaretColumn_ = output_->CaretColumnInLine();
    caretKnown_ = true;
  }
  line = controlCaretLine_;
  column = controlCaretColumn_;
  if (pending_.empty()) return;
  if (pendingLineEnds_ == 0) {
    column += static_cast<int>(pending_.size());
  } else {
    line += pendingLineEnds_;
    column = static_cast<int>(pending_.size() - pendingAfterLastEnd_);
  }
}

int QtHost::CaretColumn() {
  if (!output_) return 1;
  int line = 0, column = 0;
  PendingCaret(line, column);
  // Reported from 1 and capped, so a zero-based column of 300 gives 255.
  return std::min(column + 1, kByteLimit);
}

int QtHost::CaretRow() {
  if (!output_) return 2;
  int line = 0, column = 0;
  PendingCaret(line, column);
  // The first two lines (0 and 1) both give row 2, and rows past 255 give 255.
  return std::clamp(line + 1, 2, kByteLimit);
}

void QtHost::ClearScreen(bool calculatorDialect) {
  // Text still pending was written before the clear, so it is dropped instead of appended.
  ClearPending();
  caretKnown_ = false;
  if (output_) output_->Clear(calculatorDialect);
}

// ---- Input and dialogs ---------------------------------------------------------------

std::string QtHost::InputLine(const Str255& prompt) {
  Flush();
  QString answer;
  if (!dialogs_.AskText(dialogParent_, QStringLiteral(" Input "), EngineTextToQString(prompt),
                        answer)) {
    // A cancelled box counts as an empty answer, whatever AskText left behind.
    answer.clear();
  }
  std::string text = Utf8ToWin1251(answer.toStdString());
  WriteWhole(text);
  return text;
}

void QtHost::ShowMessageBox(const Str255& text) {
  Flush();
  dialogs_.ShowMessage(dialogParent_, ApplicationTitle(), EngineTextToQString(text));
}

bool QtHost::ConfirmDialog(const Str255& text) {
  Flush();
  return dialogs_.Confirm(dialogParent_, ApplicationTitle(), EngineTextToQString(text));
}

bool QtHost::InputDialog(const Str255& caption, const Str255& prompt, Str255& value) {
  Flush();
  // The present value is the starting text of the box. It is overwritten only after acceptance, so
  // a cancel leaves it as it was.
  QString answer = EngineTextToQString(value);
  if (!dialogs_.AskText(dialogParent_, EngineTextToQString(caption), EngineTextToQString(prompt),
                        answer)) {
    return false;
  }
  value = QStringToEngineText(answer);
  return true;
}

void QtHost::SaveDiary(const Str255& argument) {
  Str255 name = TrimSpaces(argument);
  // Characters count from 1: the quoted name "a.txt" is 7 long, and 5 characters from the second
  // leave a.txt.
  if (name[1] == '"') name = Copy(name, 2, name.Length() - 2);

  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(ResolveFileName(name), error);
  // The first test must come before the is_directory calls, which overwrite error. The name passes
  // only when its folder exists and it is not a folder itself.
  if (error || name.Empty() || !std::filesystem::is_directory(path.parent_path(), error) ||
      std::filesystem::is_directory(path, error)) {
    ShowMessageBox(Utf8ToStr255(" Ошибка сохранения(путь не найден)дневника в файл-") + "\r\n" +
                   name);
    return;
  }
  // Binary mode keeps kLineEnd as written on every platform.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    ShowMessageBox(Utf8ToStr255("Ошибка перезаписи файла") + "\r\n" + name);
    return;
  }
  if (!historySupplier_) return;
  for (const std::string& command : historySupplier_()) {
    file << Win1251ToUtf8(command) << kLineEnd;
  }
}

void QtHost::ShowAbout() { ShowMessageBox(AboutText()); }

// ---- The program text ---------------------------------------------------------------

std::vector<Str255> QtHost::SourceLines() {
  std::vector<Str255> lines;
  for (const std::string& line : WholeSourceLines()) lines.emplace_back(line);
  return lines;
}

std::vector<std::string> QtHost::WholeSourceLines() {
  if (!source_) return {};
  return source_->Lines();
}

void QtHost::ReplaceOutputText(const std::vector<Str255>& lines) {
  ClearPending();
  caretKnown_ = false;
  if (output_) output_->ReplaceLines(lines);
}

// ---- Progress and events -------------------------------------------------------------

std::unique_ptr<CommandProgress> QtHost::CreateCommandProgress(bool* stopFlag) {
  auto form = std::make_unique<TrackedCommandProgress>(*this, dialogParent_, stopFlag);
  // The caller owns the form; the host keeps a plain pointer, which the form's destructor clears.
  activeProgress_ = form.get();
  return form;
}

void QtHost::ForgetCommandProgress(CommandProgressForm* form) {
  // A newer form may already be registered when an older one is destroyed, so only the matching
  // form clears the pointer.
  if (activeProgress_ == form) activeProgress_ = nullptr;
}

std::unique_ptr<PlotProgress> QtHost::CreatePlotProgress(bool* stopFlag) {
  if (!graph_) return nullptr;
  return graph_->CreatePlotProgress(stopFlag);
}

void QtHost::RunEvents() {
  // Text and progress values are handed over first, so that the events processed next can paint
  // them. The caret is forgotten afterwards because a handler may have moved it, and the time is
  // taken last so that slow handlers do not use up the next interval.
  Flush();
  if (activeProgress_) activeProgress_->Apply();
  QCoreApplication::processEvents();
  caretKnown_ = false;
  lastEvents_ = MonotonicNanoseconds();
}

void QtHost::ProcessPendingEvents() {
  // The counter starts at 0, so the first call reads the clock at once and after that every 256th
  // call does. If 10 ms have not passed by then, the next look comes 256 calls later.
  if (--statementsToClockReading_ > 0) return;
  statementsToClockReading_ = kStatementsPerClockReading;
  if (MonotonicNanoseconds() - lastEvents_ < kEventIntervalNs) return;
  RunEvents();
}

// ---- Platform --------------------------------------------------------------------------

void QtHost::Beep() { QApplication::beep(); }

void QtHost::StartProgram(const Str255& commandLine) {
  Flush();
  StartDetachedProgram(commandLine);
}

void QtHost::Terminate() {
  Flush();
  if (terminateAction_) terminateAction_();
}

// ---- Graph ------------------------------------------------------------------------------

GraphicsSurface* QtHost::Graphics() { return graph_ ? graph_->Surface() : nullptr; }

void QtHost::ShowGraphWindow() {
  if (graph_) graph_->ShowWindow();
}

void QtHost::LockGraphics() {
  if (graph_) graph_->Lock();
}

void QtHost::UnlockGraphics() {
  if (graph_) graph_->Unlock();
}

void QtHost::RefreshGraphics() {
  if (graph_) graph_->Refresh();
}

void QtHost::FocusGraphWindow() {
  if (graph_) graph_->FocusWindow();
}

void QtHost::SetGraphCommand(const Str255& text) {
  if (graph_) graph_->SetCommand(text);
}

}  // namespace orvanta
