// What the command window's input line offers beside its keys: typing and pasting that
// land in the input line wherever the caret was, completion of the word before the caret,
// the value of a result line, an earlier command brought back.

#include <algorithm>

#include "engine/number_text.h"
#include "foundations/utf8.h"
#include "ui/logic/command_window.h"
#include "ui/logic/result_lines.h"

namespace orvanta {

bool CommandWindow::BringCaretToInput() {
  if (busy || editorMode || control_.Caret() >= inputStart) return false;
  control_.SetCaret(control_.Length());
  control_.SetReadOnly(false);
  control_.ScrollToEnd();
  ShowInputStatus();
  return true;
}

bool CommandWindow::PasteInput(std::string_view text) {
  if (busy || editorMode) return false;
  BringCaretToInput();
  NoteInputEdit();
  control_.SetReadOnly(false);
  size_t start = 0;
  for (;;) {
    const size_t end = text.find_first_of("\r\n", start);
    control_.InsertAtCaret(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    // Each line break is an Enter: the pasted lines run one after the other, as typed.
    EnterCommand();
    if (busy || editorMode) break;
  }
  control_.ScrollToEnd();
  return true;
}

CommandWindow::Completion CommandWindow::CompletionAtCaret(bool everyName) const {
  Completion result;
  const int caret = control_.Caret();
  if (busy || editorMode || !CompletionSource || caret < inputStart) return result;
  // The input line up to the caret; the word is looked for in UTF-8, where the names
  // are written, and its start counted back in Windows-1251 characters.
  const int lineStart = control_.Length() - static_cast<int>(control_.Line(control_.LineCount() - 1).size());
  const int from = std::max(inputStart, lineStart);
  const std::string before = control_.Text().substr(static_cast<size_t>(from), static_cast<size_t>(caret - from));
  const std::string utf8 = Win1251ToUtf8(before);
  const size_t start = CompletionWordStart(utf8, utf8.size());
  const std::string word = utf8.substr(start);
  result.wordStart = caret - static_cast<int>(Utf8ToWin1251(word).size());
  result.candidates = CompletionSource(word);
  if (word.empty() && !everyName) result.candidates.clear();
  return result;
}

void CommandWindow::ApplyCompletion(int wordStart, const CompletionCandidate& candidate) {
  const int caret = control_.Caret();
  const std::string line = control_.Line(control_.LineCount() - 1);
  const int lineStart = control_.Length() - static_cast<int>(line.size());
  if (busy || editorMode || wordStart < inputStart || wordStart < lineStart || wordStart > caret) return;
  std::string insertion = Utf8ToWin1251(candidate.insertion);
  const std::string after = line.substr(static_cast<size_t>(caret - lineStart));
  // A bracket already there is not opened again: the caret goes after it.
  int caretAfter = static_cast<int>(insertion.size());
  if (!insertion.empty() && insertion.back() == '(' && !after.empty() && after.front() == '(') insertion.pop_back();
  std::string changed = line.substr(0, static_cast<size_t>(wordStart - lineStart));
  changed += insertion;
  changed += after;
  control_.ReplaceLastLine(changed);
  control_.SetCaret(wordStart + caretAfter);
}

std::string CommandWindow::ValueToCopy() const {
  const int caretLine = control_.CaretLine();
  std::string value = ResultValue(control_.Line(caretLine));
  if (!value.empty()) return value;
  for (int line = control_.LineCount() - 1; line >= 0; --line) {
    value = ResultValue(control_.Line(line));
    if (!value.empty()) return value;
  }
  return std::string();
}

namespace {

bool BeginsWith(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string CommandWindow::CommandOnLine(int line) const {
  const std::string_view mark = continuationMark.View();
  const std::string_view next = continuationPrefix.View();
  // A command goes on below a line ending in the mark, on a line the prefix opens.
  auto continues = [&](int at) {
    return at + 1 < control_.LineCount() - 1 && EndsWith(control_.Line(at), mark) &&
           BeginsWith(control_.Line(at + 1), next);
  };
  int first = line;
  while (first > 0 && BeginsWith(control_.Line(first), next) && !BeginsWith(control_.Line(first), prompt.View()) &&
         EndsWith(control_.Line(first - 1), mark))
    --first;
  const std::string head = control_.Line(first);
  if (head.size() <= prompt.View().size() || !BeginsWith(head, prompt.View())) return std::string();
  // Joined as the Enter key joins it: each mark with the line break and the prefix
  // after it taken out.
  std::string command = head.substr(prompt.View().size());
  int at = first;
  while (continues(at)) {
    command.resize(command.size() - mark.size());
    ++at;
    command += control_.Line(at).substr(next.size());
  }
  return line <= at ? command : std::string();
}

bool CommandWindow::RecallCommand(int line) {
  if (busy || editorMode || multiLine || line < 0 || line >= control_.LineCount() - 1) return false;
  const std::string command = CommandOnLine(line);
  if (command.empty()) return false;
  std::string input(prompt.View());
  input += command;
  control_.ReplaceLastLine(input);
  inputStart = commandStart = control_.Length() - static_cast<int>(command.size());
  control_.SetCaret(control_.Length());
  control_.SetReadOnly(false);
  control_.ScrollToEnd();
  ShowInputStatus();
  return true;
}

// --- Undo in the input line ------------------------------------------------------------

CommandWindow::InputState CommandWindow::CurrentInput() const {
  return {inputStart, TextFrom(inputStart), control_.Caret() - inputStart};
}

void CommandWindow::RestoreInput(const InputState& state) {
  const std::string line = control_.Line(control_.LineCount() - 1);
  const int lineStart = control_.Length() - static_cast<int>(line.size());
  std::string changed = line.substr(0, static_cast<size_t>(std::clamp(inputStart - lineStart, 0, static_cast<int>(line.size()))));
  changed += state.text;
  control_.ReplaceLastLine(changed);
  control_.SetCaret(inputStart + std::clamp(state.caret, 0, static_cast<int>(state.text.size())));
  control_.SetReadOnly(false);
}

void CommandWindow::ForgetOtherInputs() {
  if (!undoInputs_.empty() && undoInputs_.back().inputStart != inputStart) undoInputs_.clear();
  if (!redoInputs_.empty() && redoInputs_.back().inputStart != inputStart) redoInputs_.clear();
}

namespace {

// now is before one character typed at the caret of before.
bool GoesOnTyping(const std::string& before, int caret, const std::string& now, int nowCaret) {
  const size_t at = static_cast<size_t>(caret);
  return nowCaret == caret + 1 && now.size() == before.size() + 1 && at <= before.size() &&
         now.compare(0, at, before, 0, at) == 0 && now.compare(at + 1, std::string::npos, before, at) == 0;
}

}  // namespace

void CommandWindow::NoteInputEdit(InputEdit edit) {
  if (busy || editorMode) return;
  ForgetOtherInputs();
  const InputState now = CurrentInput();
  const bool goesOn = edit == InputEdit::kTyping && typedFrom_ && typedFrom_->inputStart == now.inputStart &&
                      GoesOnTyping(typedFrom_->text, typedFrom_->caret, now.text, now.caret);
  typedFrom_.reset();
  if (edit == InputEdit::kTyping) typedFrom_ = now;
  if (goesOn && !undoInputs_.empty()) {
    redoInputs_.clear();
    return;
  }
  if (undoInputs_.empty() || undoInputs_.back().text != now.text) undoInputs_.push_back(now);
  redoInputs_.clear();
}

bool CommandWindow::UndoInput() {
  if (busy || editorMode) return false;
  ForgetOtherInputs();
  typedFrom_.reset();
  const InputState now = CurrentInput();
  // A state equal to the line as it is now undoes nothing.
  while (!undoInputs_.empty() && undoInputs_.back().text == now.text) undoInputs_.pop_back();
  if (undoInputs_.empty()) return false;
  redoInputs_.push_back(now);
  RestoreInput(undoInputs_.back());
  undoInputs_.pop_back();
  return true;
}

bool CommandWindow::RedoInput() {
  if (busy || editorMode) return false;
  ForgetOtherInputs();
  typedFrom_.reset();
  if (redoInputs_.empty()) return false;
  undoInputs_.push_back(CurrentInput());
  RestoreInput(redoInputs_.back());
  redoInputs_.pop_back();
  return true;
}

}  // namespace orvanta
