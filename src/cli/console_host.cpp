#include "cli/console_host.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "cli/error_line.h"
#include "interpreter/about_text.h"
#include "interpreter/program_start.h"
#include "foundations/file_names.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"

namespace orvanta {

namespace {

// ANSI: cursor to the top left, then erase the screen.
constexpr const char* kClearTerminal = "\x1b[H\x1b[2J";

// A reply in lower case (Windows-1251: Latin and Cyrillic capitals), trimmed.
Str255 NormalisedReply(const std::string& replyUtf8) {
  Str255 reply = TrimSpaces(Utf8ToStr255(replyUtf8));
  for (int i = 1; i <= reply.Length(); ++i) {
    const unsigned char ch = reply[i];
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 0xC0 && ch <= 0xDF)) reply.Set(i, ch + 0x20);
  }
  return reply;
}

bool IsYes(const std::string& replyUtf8) {
  const Str255 reply = NormalisedReply(replyUtf8);
  return reply == "y" || reply == "yes" || reply == Utf8ToStr255("д") ||
         reply == Utf8ToStr255("да");
}

bool IsNo(const std::string& replyUtf8) {
  const Str255 reply = NormalisedReply(replyUtf8);
  return reply == "n" || reply == "no" || reply == Utf8ToStr255("н") ||
         reply == Utf8ToStr255("нет");
}

}  // namespace

ConsoleHost::ConsoleHost(std::ostream& out, std::ostream& err, LineSource& input, bool terminal)
    : err_(err), input_(input), terminal_(terminal), output_(out) {}

// ---- Text output ------------------------------------------------------------------

void ConsoleHost::Write(const Str255& text) {
  output_.Write(text.View());
  if (terminal_) output_.Flush();
}

void ConsoleHost::WriteLine(const Str255& text) {
  output_.Write(text.View());
  output_.LineEnd();
  if (terminal_) output_.Flush();
}

int ConsoleHost::CaretColumn() { return std::min(output_.CharactersInLine() + 1, 255); }

int ConsoleHost::CaretRow() { return std::clamp(output_.LineEnds() + 1, 2, 255); }

void ConsoleHost::ClearScreen(bool /*calculatorDialect*/) {
  // A pipe has no screen: what was written stays written.
  if (!terminal_) return;
  output_.WriteControl(kClearTerminal);
  output_.ResetPosition();
  output_.Flush();
}

// ---- Errors ---------------------------------------------------------------------

void ConsoleHost::ErrorReported(const SourcePosition& where, int number, const Str255& message) {
  ++errorsReported_;
  output_.Flush();
  err_ << ErrorLineForTools(where, number, message) << '\n';
  err_.flush();
}

void ConsoleHost::AfterProgramRun() {
  if (stopFlag_ && *stopFlag_ && runStoppedAction_) runStoppedAction_();
}

// ---- Input and dialogs --------------------------------------------------------------

std::string ConsoleHost::InputLine(const Str255& /*prompt*/) {
  // INPUT has written its prompt already. On a terminal the line editor draws the
  // current line again as its own prompt, so editing keeps it in view.
  inputEnded_ = false;
  // A Ctrl-C that came before the wait ends it before it starts.
  if (interruptCheck_ && interruptCheck_()) {
    if (stopFlag_) *stopFlag_ = true;
    return std::string();
  }
  std::string answerUtf8;
  ReadResult result;
  if (terminal_) {
    const std::string lineUtf8 = Win1251ToUtf8(output_.LineText());
    output_.WriteControl("\r");
    output_.Flush();
    result = input_.ReadAnswer(lineUtf8, answerUtf8);
    if (result == ReadResult::kLine) {
      // The terminal went to a new line at Enter: back to the end of the answer, so
      // what INPUT writes next continues there, as after an echo.
      std::string answer = Utf8ToWin1251(answerUtf8);
      output_.NoteEcho(answer);
      output_.WriteControl("\x1b[1A\x1b[" + std::to_string(output_.CharactersInLine() + 1) + "G");
      output_.Flush();
      return answer;
    }
  } else {
    result = input_.ReadAnswer("", answerUtf8);
  }
  if (result == ReadResult::kInterrupted && stopFlag_) *stopFlag_ = true;
  inputEnded_ = result == ReadResult::kEnd;
  // Ctrl-C or the end of the input: no answer; INPUT sees the Stop flag or
  // InputEnded and assigns nothing.
  std::string answer = result == ReadResult::kLine ? Utf8ToWin1251(answerUtf8) : std::string();
  if (!terminal_) WriteWhole(answer);
  return answer;
}

void ConsoleHost::Notify(const Str255& text) {
  if (terminal_) output_.Flush();
  std::string utf8 = Win1251ToUtf8(text);
  for (size_t at = utf8.find("\r\n"); at != std::string::npos; at = utf8.find("\r\n", at)) {
    utf8.erase(at, 1);
  }
  err_ << utf8 << '\n';
  err_.flush();
}

bool ConsoleHost::ReadReply(std::string_view promptUtf8, std::string& reply) {
  const ReadResult result = input_.ReadLine(promptUtf8, reply);
  if (result == ReadResult::kInterrupted && stopFlag_) *stopFlag_ = true;
  return result == ReadResult::kLine;
}

void ConsoleHost::ShowMessageBox(const Str255& text) {
  Notify(text);
  if (!terminal_) return;
  std::string reply;
  ReadReply("", reply);  // Enter closes the box
}

bool ConsoleHost::ConfirmDialog(const Str255& text) {
  // Without a user there is nobody to say no.
  if (!terminal_) {
    Notify(text);
    return true;
  }
  Notify(text + " (y/n)");
  for (;;) {
    std::string reply;
    if (!ReadReply("", reply)) return false;
    if (IsYes(reply)) return true;
    if (IsNo(reply)) return false;
    Notify(Utf8ToStr255("Ответьте y или n (да или нет)"));
  }
}

bool ConsoleHost::InputDialog(const Str255& caption, const Str255& prompt, Str255& value) {
  Notify(TrimSpaces(caption) + ": " + prompt);
  std::string reply;
  if (!ReadReply("", reply)) return false;
  value = Utf8ToStr255(reply);
  return true;
}

void ConsoleHost::SaveDiary(const Str255& argument) {
  Str255 name = TrimSpaces(argument);
  if (name[1] == '"') name = Copy(name, 2, name.Length() - 2);

  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(ResolveFileName(name), error);
  const std::filesystem::path folder = path.parent_path();
  if (error || name.Empty() || !std::filesystem::is_directory(folder, error)) {
    ShowMessageBox(Utf8ToStr255(" Ошибка сохранения(путь не найден)дневника в файл-") + "\r\n" + name);
    return;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    ShowMessageBox(Utf8ToStr255("Ошибка перезаписи файла") + "\r\n" + name);
    return;
  }
  history_.ForEach([&](std::string_view command) {
    file.write(command.data(), static_cast<std::streamsize>(command.size()));
    file << "\r\n";
  });
}

void ConsoleHost::ShowAbout() { ShowMessageBox(AboutText()); }

// ---- Events and platform ------------------------------------------------------------

void ConsoleHost::ProcessPendingEvents() {
  if (interruptCheck_ && interruptCheck_() && stopFlag_) *stopFlag_ = true;
}

void ConsoleHost::Beep() {
  if (!terminal_) return;
  err_ << '\a';
  err_.flush();
}

void ConsoleHost::StartProgram(const Str255& commandLine) {
  output_.Flush();
  err_.flush();
  // On a pipe standard output belongs to the interpreter alone.
  StartDetachedProgram(commandLine, !terminal_);
}

void ConsoleHost::Terminate() {
  terminationRequested_ = true;
  if (terminateAction_) terminateAction_();
}

}  // namespace orvanta
