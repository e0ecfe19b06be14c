#include "ui/app/qt_host.h"

#include <QApplication>
#include <algorithm>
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

// Line ends in a text: CR LF counts once, a lone CR or LF once.
int CountLineEnds(std::string_view text, size_t& afterLast) {
  int count = 0;
  afterLast = std::string_view::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] != '\n') {
      continue;
    }
    ++count;
    afterLast = i + 1;
  }
  return count;
}

// The command window's busy progress window: forgets itself in the host when the
// interpreter releases it.
class TrackedCommandProgress : public CommandProgressForm {
 public:
  TrackedCommandProgress(QtHost& host, QWidget* parent, bool* stopFlag)
      : CommandProgressForm(parent, stopFlag), host_(host) {}
  ~TrackedCommandProgress() override { host_.ForgetCommandProgress(this); }

 private:
  QtHost& host_;
};

}  // namespace

QString EngineTextToQString(const Str255& text) {
  QString result = QString::fromStdString(Win1251ToUtf8(text));
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

Str255 QStringToEngineText(const QString& text) {
  QString copy = text;
  copy.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  copy.replace(QChar('\n'), QStringLiteral("\r\n"));
  return Utf8ToStr255(copy.toStdString());
}

QtHost::QtHost(UserDialogs& dialogs) : dialogs_(dialogs) { clock_.start(); }

QtHost::~QtHost() = default;

void QtHost::SetOutputControl(OutputControl* control) {
  Flush();
  output_ = control;
}

void QtHost::Flush() {
  if (pending_.empty()) return;
  if (output_) output_->Append(pending_);
  pending_.clear();
}

// ---- Text output -------------------------------------------------------------------

void QtHost::Write(const Str255& text) {
  if (output_) pending_.append(text.View());
}

void QtHost::WriteLine(const Str255& text) {
  if (!output_) return;
  pending_.append(text.View());
  pending_.append(kLineEnd);
}

void QtHost::PendingCaret(int& line, int& column) {
  line = output_->CaretLine();
  column = output_->CaretColumnInLine();
  if (pending_.empty()) return;
  size_t afterLast = 0;
  const int ends = CountLineEnds(pending_, afterLast);
  if (ends == 0) {
    column += static_cast<int>(pending_.size());
  } else {
    line += ends;
    column = static_cast<int>(pending_.size() - afterLast);
  }
}

int QtHost::CaretColumn() {
  if (!output_) return 1;
  int line = 0, column = 0;
  PendingCaret(line, column);
  return std::min(column + 1, kByteLimit);
}

int QtHost::CaretRow() {
  if (!output_) return 2;
  int line = 0, column = 0;
  PendingCaret(line, column);
  return std::clamp(line + 1, 2, kByteLimit);
}

void QtHost::ClearScreen(bool calculatorDialect) {
  pending_.clear();
  if (output_) output_->Clear(calculatorDialect);
}

// ---- Input and dialogs ---------------------------------------------------------------

Str255 QtHost::InputLine(const Str255& prompt) {
  Flush();
  QString answer;
  if (!dialogs_.AskText(dialogParent_, QStringLiteral(" Input "), EngineTextToQString(prompt),
                        answer)) {
    answer.clear();
  }
  const Str255 text = QStringToEngineText(answer);  // cut to 255 characters
  Write(text);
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
  if (name[1] == '"') name = Copy(name, 2, name.Length() - 2);

  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(ResolveFileName(name), error);
  if (error || name.Empty() || !std::filesystem::is_directory(path.parent_path(), error) ||
      std::filesystem::is_directory(path, error)) {
    ShowMessageBox(Utf8ToStr255(" Ошибка сохранения(путь не найден)дневника в файл-") + "\r\n" +
                   name);
    return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    ShowMessageBox(Utf8ToStr255("Ошибка перезаписи файла") + "\r\n" + name);
    return;
  }
  if (!historySupplier_) return;
  for (const Str255& command : historySupplier_()) {
    file << Win1251ToUtf8(command) << kLineEnd;
  }
}

void QtHost::ShowAbout() { ShowMessageBox(AboutText()); }

// ---- The program text ---------------------------------------------------------------

std::vector<Str255> QtHost::SourceLines() {
  if (!source_) return {};
  return source_->Lines();
}

void QtHost::ReplaceOutputText(const std::vector<Str255>& lines) {
  pending_.clear();
  if (output_) output_->ReplaceLines(lines);
}

// ---- Progress and events -------------------------------------------------------------

std::unique_ptr<CommandProgress> QtHost::CreateCommandProgress(bool* stopFlag) {
  auto form = std::make_unique<TrackedCommandProgress>(*this, dialogParent_, stopFlag);
  activeProgress_ = form.get();
  return form;
}

void QtHost::ForgetCommandProgress(CommandProgressForm* form) {
  if (activeProgress_ == form) activeProgress_ = nullptr;
}

std::unique_ptr<PlotProgress> QtHost::CreatePlotProgress(bool* stopFlag) {
  if (!graph_) return nullptr;
  return graph_->CreatePlotProgress(stopFlag);
}

void QtHost::RunEvents() {
  Flush();
  if (activeProgress_) activeProgress_->Apply();
  QCoreApplication::processEvents();
  lastEvents_ = clock_.nsecsElapsed();
}

void QtHost::ProcessPendingEvents() {
  if (clock_.nsecsElapsed() - lastEvents_ < kEventIntervalNs) return;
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
