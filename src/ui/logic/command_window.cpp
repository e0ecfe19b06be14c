/*
 * Drives one text control either as a command transcript with a prompt or as a plain program
 * editor. In the transcript, every key first has the caret compared with inputStart, which sets
 * the control's read-only flag, and the handlers then act on that flag. Enter leads through the
 * history to OnCommand, and a new prompt is written once that call returns. StartInput or a
 * finished command sets inputStart and commandStart, and the key handling counts from them. The
 * history vector holds commands in the transcript, but transcript lines or program output once a
 * document is open.
 */
#include "ui/logic/command_window.h"

#include <algorithm>

#include "foundations/file_names.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/program_file.h"

namespace orvanta {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr unsigned char kEnterChar = 13;
constexpr unsigned char kBackspaceChar = 8;
// Upper bound for OpenDocument: a value above it names no page and is replaced by Windows-1251, so
// this must stay the highest enumerator.
constexpr CodePage kLastCodePage = CodePage::kIso8859_5;

// Status texts (UTF-8 here, Windows-1251 on the way out).
namespace status {
constexpr std::string_view kReviewOnKeyDown = " Просмотр результатов ";
constexpr std::string_view kReviewOnKeyPress = " Просмотр результатов";
constexpr std::string_view kInputOnKeyDown = " Ввод следующей команды";
constexpr std::string_view kInputOnKeyPress = " Ввод следующей команды ";
constexpr std::string_view kBackToInput = "Ввод следующей команды";
constexpr std::string_view kExecuting = " Исполнение введенной команды";
constexpr std::string_view kReadyForInput = " Ввод следующей команды";
constexpr std::string_view kEditing = "Редактирование Basic - программы";
}  // namespace status

constexpr std::string_view kFinishMultiLineFirst = "Сначала закончите ввод многострочной команды";
constexpr std::string_view kOutputScreenCaption = "Orvanta - Экран вывода программы ";
constexpr std::string_view kHistoryCaption = "Orvanta - История команд ";

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// After an erase the search goes on from the same position, so pieces standing side by side all
// go. An empty piece would be found again and again without shortening the text, hence the early
// return.
void RemoveAll(std::string& text, std::string_view piece) {
  if (piece.empty()) return;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at)) {
    text.erase(at, piece.size());
  }
}

}  // namespace

// --- Output on any text control ------------------------------------------------------

void WriteText(TextControl& control, const Str255& text) {
  control.Append(text.View());
  control.SetCaret(control.Length());
  control.ScrollToEnd();
}

void WriteTextLine(TextControl& control, const Str255& text) {
  std::string line(text.View());
  line += kLineBreak;
  control.Append(line);
  control.SetCaret(control.Length());
  control.ScrollToEnd();
}

int CaretColumnOf(const TextControl& control) {
  return std::min(control.CaretColumn() + 1, 255);
}

int CaretRowOf(const TextControl& control) {
  const int line = control.CaretLine();
  // The first line answers as the second.
  return std::min(line == 0 ? 2 : line + 1, 255);
}

// --- The command window ------------------------------------------------------------

CommandWindow::CommandWindow(TextControl& control) : history(1), control_(control) {}

CommandWindow::~CommandWindow() = default;

// Without an OnStatus callback the text is dropped.
void CommandWindow::Status(std::string_view utf8Text) {
  if (OnStatus) OnStatus(Utf8ToStr255(utf8Text));
}

void CommandWindow::ShowInputStatus() { Status(status::kReadyForInput); }

// A position in the last line is served from that line alone, without fetching the whole text.
// With a length of 20 and a last line of 5 characters, that line starts at 15, and position 17
// gives it from its third character. Positions out of range are clamped, so the end gives an empty
// string.
std::string CommandWindow::TextFrom(int position) const {
  const std::string last = control_.Line(control_.LineCount() - 1);
  const int lastLineStart = control_.Length() - static_cast<int>(last.size());
  position = std::clamp(position, 0, control_.Length());
  if (position >= lastLineStart) return last.substr(static_cast<size_t>(position - lastLineStart));
  return control_.Text().substr(static_cast<size_t>(position));
}

// An empty control gets no break, so a prompt written next stands on the first line.
void CommandWindow::EndWithLineBreak() {
  const char last = control_.LastChar();
  if (control_.Length() > 0 && last != '\n' && last != '\r') control_.Append(kLineBreak);
}

void CommandWindow::MoveCaretToEnd() { control_.SetCaret(control_.Length()); }

void CommandWindow::StartInput() {
  if (busy || editorMode) return;
  // EnterCommand, ExecuteCommand and KeyDown count with this stored length, so a prompt changed
  // later must keep its length until StartInput runs again.
  promptLength = prompt.Length();
  control_.Append(prompt.View());
  inputStart = commandStart = control_.Length();
  MoveCaretToEnd();
  control_.SetReadOnly(false);
  Status(status::kReadyForInput);
}

// Leaves the history alone and writes no prompt; StartInput does that.
void CommandWindow::Clear() {
  control_.Clear();
  inputStart = commandStart = 0;
  multiLine = false;
}

// Leaves no slot for the line being typed; RecordInHistory copes with that by adding the command
// as a new entry.
void CommandWindow::ClearHistory() {
  history.clear();
  historyIndex = 0;
}

std::vector<std::string> CommandWindow::Lines() const {
  std::vector<std::string> lines;
  const int count = control_.LineCount();
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) lines.emplace_back(control_.Line(i));
  return lines;
}

// --- Documents -------------------------------------------------------------------------

bool CommandWindow::OpenDocument(const Str255& fileName, CodePage codePage) {
  if (busy) return false;
  // The transcript replaces the command history and must be copied before the control is cleared;
  // ShowOutputScreen shows it from there.
  history.clear();
  for (int i = 0, count = control_.LineCount(); i < count; ++i) history.push_back(control_.Line(i));
  editorMode = true;
  control_.Clear();

  std::vector<std::string> lines;
  bool utf8 = false;
  bool loaded = true;
  if (!fileName.Empty()) {
    ProgramFile file;
    loaded = file.Open(ResolveFileName(fileName));
    if (loaded) {
      utf8 = file.IsUtf8();
      std::string line;
      while (file.ReadWholeLine(line)) lines.push_back(line);
      // Reading stops at the end of the file as well as on an error, and only Failed tells them
      // apart. Lines read before an error are still shown in the editor.
      loaded = !file.Failed();
    }
  }
  if (!loaded && OnMessage)
    OnMessage(ConvertText(ErrorMessage(ErrFileOpen), CodePage::kCp866, CodePage::kWindows1251) +
              fileName);

  control_.SetReadOnly(false);
  documentCodePage = codePage > kLastCodePage ? CodePage::kWindows1251 : codePage;
  // A UTF-8 file arrives in Windows-1251 already.
  if (documentCodePage != CodePage::kWindows1251 && !utf8) {
    // Converted byte for byte in place, so line lengths do not change.
    for (std::string& line : lines) {
      for (char& ch : line)
        ch = static_cast<char>(
            ConvertChar(static_cast<unsigned char>(ch), documentCodePage, CodePage::kWindows1251));
    }
  }
  control_.SetLines(lines);
  control_.SetCaret(0);
  Status(status::kEditing);
  return loaded;
}

void CommandWindow::ShowOutputScreen() {
  if (!CreateTextWindow) return;
  std::unique_ptr<TextWindow> window = CreateTextWindow();
  if (!window) return;
  // Nothing runs behind this window, unlike the one in RunDocument, which keeps its link so that
  // Esc can request a stop.
  window->ClearStopLink();
  window->SetCaption(Utf8ToStr255(editorMode ? kOutputScreenCaption : kHistoryCaption));
  window->SetLines(history);
  window->ShowModal();
}

void CommandWindow::RunDocument() {
  if (busy || !editorMode || !CreateTextWindow) return;
  std::unique_ptr<TextWindow> window = CreateTextWindow();
  if (!window) return;
  window->SetCaption(Utf8ToStr255(kOutputScreenCaption));
  // Shown without waiting, so that OnRun can write into it while the program runs. It is then
  // hidden and shown again modally, which keeps the output up until the user closes it.
  window->Show();
  if (OnRun) OnRun(*window);
  window->Hide();
  // Copied before the modal wait, since the window is destroyed when this method returns.
  history = window->Lines();
  window->ShowModal();
}

void CommandWindow::FormatDocument() {
  if (busy || !editorMode) return;
  if (OnFormat) OnFormat();
}

// Changes only the remembered page; the text in the editor is not converted again.
void CommandWindow::ChooseDocumentCodePage() {
  if (busy) return;
  if (ChooseCodePage) documentCodePage = ChooseCodePage(documentCodePage);
}

// The marker itself is not shown. The supplier must deliver it at some point, as nothing else ends
// the loop.
void CommandWindow::FillFromSupplier(const std::function<Str255()>& supplier, const Str255& endMarker) {
  control_.Clear();
  std::vector<std::string> lines;
  for (Str255 line = supplier(); !(line == endMarker); line = supplier()) lines.emplace_back(line.View());
  control_.SetLines(lines);
}

// --- Commands ------------------------------------------------------------------------

void CommandWindow::RecordInHistory(std::string_view command) {
  // The last entry is the slot of the line being typed: the command overwrites it and a new empty
  // slot follows. Recording "b" in {"a", ""} gives {"a", "b", ""} with historyIndex 2. An older
  // entry brought back, changed and entered therefore stays as it was.
  if (history.empty()) {
    history.emplace_back(command);
  } else {
    history.back() = std::string(command);
  }
  history.emplace_back();
  historyIndex = static_cast<int>(history.size()) - 1;
}

void CommandWindow::FinishCommandLine() {
  MoveCaretToEnd();
  EndWithLineBreak();
}

// Takes the whole last line, wherever the caret stands in it. A line ending in the mark only opens
// a continuation line; otherwise the command is recorded, run and followed by a new prompt.
void CommandWindow::EnterCommand() {
  const std::string line = control_.Line(control_.LineCount() - 1);
  const int length = static_cast<int>(line.size());

  const std::string_view mark = continuationMark.View();
  // The mark must lie wholly behind the prompt or prefix. With one-character prompt, prefix and
  // mark, a continuation line holding just its prefix "_" has length 1, less than 2, so it ends
  // the command.
  if (!mark.empty() && EndsWith(line, mark) && length >= static_cast<int>(mark.size()) + promptLength) {
    std::string next(kLineBreak);
    next += continuationPrefix.View();
    control_.Append(next);
    MoveCaretToEnd();
    // Only inputStart moves on, which locks the lines above; commandStart stays at the first line
    // so that the whole command can be collected later.
    inputStart = control_.Length();
    multiLine = true;
    control_.SetReadOnly(false);
    Status(status::kInputOnKeyPress);
    return;
  }

  std::string command = length > promptLength ? line.substr(static_cast<size_t>(promptLength)) : std::string();
  if (multiLine) {
    // The whole command from the blank that ends its prompt, continuation joints removed.
    command = TextFrom(std::max(commandStart - 1, 0));
    // With the mark "_" and the prefix "_ ", the lines "a+_" and "_ b" are joined to "a+b".
    std::string joint(mark);
    joint += kLineBreak;
    joint += continuationPrefix.View();
    RemoveAll(command, joint);
  }

  // Whole, also in the history: Up brings back all of a command that was refused.
  RecordInHistory(command);
  control_.Append(kLineBreak);  // output starts on a line of its own
  Status(status::kExecuting);
  if (OnCommand) OnCommand(command);

  FinishCommandLine();
  control_.Append(prompt.View());
  MoveCaretToEnd();
  inputStart = commandStart = control_.Length();
  control_.SetReadOnly(false);
  Status(status::kInputOnKeyPress);
  multiLine = false;
  control_.ScrollToEnd();
}

void CommandWindow::ExecuteCommand(std::string_view text) {
  if (busy || editorMode) return;
  // Only the last line is set aside below, which could not preserve an input spread over several
  // lines.
  if (multiLine) {
    if (OnMessage) OnMessage(Utf8ToStr255(kFinishMultiLineFirst));
    return;
  }
  // Holds the prompt as well as the typed text, so it can be put back unchanged after the output.
  std::string unfinished = control_.Line(control_.LineCount() - 1);
  control_.RemoveLastLine();

  std::string commandLine(prompt.View());
  commandLine += text;
  commandLine += kLineBreak;
  if (control_.Length() > 0) control_.Append(kLineBreak);
  control_.Append(commandLine);
  RecordInHistory(text);

  Status(status::kExecuting);
  if (OnCommand) OnCommand(std::string(text));

  FinishCommandLine();
  // Must be computed before the unfinished line is appended: with a length of 40 and a prompt of
  // 2, the editable text starts at 42.
  inputStart = commandStart = control_.Length() + promptLength;
  // An empty window had no input line to bring back: a fresh prompt stands for it.
  if (unfinished.empty()) unfinished = std::string(prompt.View());
  control_.Append(unfinished);
  control_.SetReadOnly(false);
  MoveCaretToEnd();
  control_.ScrollToEnd();
  Status(status::kReadyForInput);
}

void CommandWindow::PasteTemplate(std::string_view text) {
  if (busy) return;
  // The editor has no transcript: a template goes wherever the caret is.
  if (!editorMode && control_.Caret() < inputStart) return;
  if (text == "\r") {
    // Sent through the same handlers as a real key, in their usual order, so that the position
    // check and EnterCommand apply.
    KeyEvent enter;
    enter.key = CommandKey::Enter;
    enter.character = kEnterChar;
    KeyDown(enter);
    // Not taken by the Enter procedure (the editor): the usual line break.
    if (!KeyPress(kEnterChar) && !control_.ReadOnly()) control_.InsertAtCaret(kLineBreak);
    KeyUp(enter);
  } else {
    const int start = control_.Caret();
    control_.InsertAtCaret(text);
    const size_t bracket = text.find('(');
    // The caret lands behind the first bracket, ready for the argument: "Sin()" inserted at 10
    // puts it at 14, while a text of two characters without a bracket puts it at 12.
    control_.SetCaret(start + static_cast<int>(bracket == std::string_view::npos ? text.size() : bracket + 1));
    control_.ScrollToEnd();
  }
  control_.TakeFocus();
}

// --- Keys ----------------------------------------------------------------------------

bool CommandWindow::CheckPosition(bool keyDown, bool backspace) {
  const int caret = control_.Caret();
  // The key is not discarded here: the read-only control refuses the edit, while moving the caret
  // through the transcript still works.
  if (caret < inputStart) {
    control_.SetReadOnly(true);
    Status(keyDown ? status::kReviewOnKeyDown : status::kReviewOnKeyPress);
    return false;
  }
  // Nothing before the input can be deleted.
  if (caret == inputStart && backspace) return true;
  control_.SetReadOnly(false);
  Status(keyDown ? status::kInputOnKeyDown : status::kInputOnKeyPress);
  return false;
}

// Callers must have checked historyIndex against the history, as it is used here unchecked.
void CommandWindow::ShowHistoryEntry() {
  std::string line(prompt.View());
  line += history[static_cast<size_t>(historyIndex)];
  control_.ReplaceLastLine(line);
  MoveCaretToEnd();
}

bool CommandWindow::KeyDown(const KeyEvent& event) {
  if (busy || editorMode) return false;
  // Has to come first, because it sets the read-only flag that editable is computed from.
  if (CheckPosition(true, event.key == CommandKey::Backspace)) return true;

  const bool editable = !control_.ReadOnly() && !event.AnyModifier();
  const int lastIndex = static_cast<int>(history.size()) - 1;
  // End of the text on the line above, skipping the prompt and the two-character break: with
  // inputStart 30 and a prompt of 2 it is 26. Left and Right jump between this position and
  // inputStart, so the caret does not stop inside the prompt.
  const int previousLineEnd = inputStart - promptLength - static_cast<int>(kLineBreak.size());
  switch (event.key) {
    case CommandKey::Home:
      if (!editable) return false;
      control_.SetCaret(inputStart);
      return true;
    case CommandKey::Left:
      if (!editable || control_.Caret() != inputStart) return false;
      // With no line above, the key is still consumed, which keeps the caret out of the prompt.
      if (control_.LineCount() > 1) {
        control_.SetReadOnly(true);
        Status(status::kReviewOnKeyDown);
        control_.SetCaret(previousLineEnd);
      }
      return true;
    case CommandKey::Up:
      if (!editable) return false;
      if (historyIndex > 0 && historyIndex <= lastIndex) {
        // Saves the unfinished line before browsing starts, so that Down can bring it back.
        // Changes made to an older entry while browsing are not kept.
        if (historyIndex == lastIndex) history.back() = TextFrom(inputStart);
        --historyIndex;
        ShowHistoryEntry();
      }
      return true;
    case CommandKey::Down:
      if (!editable) return false;
      if (historyIndex >= 0 && historyIndex < lastIndex) {
        ++historyIndex;
        ShowHistoryEntry();
      }
      return true;
    case CommandKey::Right:
      // The caret is in the transcript here, so this case tests for read-only where the others
      // need an editable line.
      if ((control_.ReadOnly() || event.AnyModifier()) && control_.Caret() == previousLineEnd) {
        control_.SetReadOnly(false);
        Status(status::kBackToInput);
        control_.SetCaret(inputStart);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool CommandWindow::KeyUp(const KeyEvent& event) {
  return !busy && !editorMode && !control_.ReadOnly() && event.key == CommandKey::Enter;
}

bool CommandWindow::KeyPress(unsigned char character) {
  if (busy || editorMode) return false;
  // Checked again because the caret may have moved since the key went down.
  if (CheckPosition(false, character == kBackspaceChar)) return true;
  // In the transcript the control is read-only, so Enter there runs nothing.
  if (!control_.ReadOnly() && character == kEnterChar) {
    EnterCommand();
    return true;
  }
  return false;
}

// --- Output of the interpreter ---------------------------------------------------------

void CommandWindow::Write(const Str255& text) { WriteText(control_, text); }

void CommandWindow::WriteLine(const Str255& text) { WriteTextLine(control_, text); }

void CommandWindow::Append(const Str255& text) {
  control_.Append(text.View());
  MoveCaretToEnd();
}

void CommandWindow::AppendLine(const Str255& text) {
  std::string line(text.View());
  line += kLineBreak;
  control_.Append(line);
  MoveCaretToEnd();
}

int CommandWindow::CaretColumn() const { return CaretColumnOf(control_); }

int CommandWindow::CaretRow() const { return CaretRowOf(control_); }

void CommandWindow::ClearScreen(bool calculatorDialect) {
  control_.Clear();
  if (!calculatorDialect) return;
  // No prompt is written here; when a running command clears the screen, EnterCommand adds it and
  // sets both positions again afterwards.
  commandStart = inputStart = control_.Length();
  MoveCaretToEnd();
}

}  // namespace orvanta
