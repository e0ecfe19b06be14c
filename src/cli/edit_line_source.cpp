#include "cli/edit_line_source.h"

#include <histedit.h>

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "cli/history_file.h"

namespace orvanta {

namespace {

// The terminal modes found at the start, given back when the process ends.
termios startModes;
bool startModesSaved = false;

void RestoreStartModes() {
  if (startModesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &startModes);
}

// The editor hands the terminal back with control keys echoed; while a command runs
// Ctrl-C must not leave "^C" in front of the report that follows.
void HideControlEcho() {
  termios modes;
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_lflag &= static_cast<tcflag_t>(~ECHOCTL);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

const char* PromptOf(EditLine* editor) {
  void* data = nullptr;
  el_get(editor, EL_CLIENTDATA, &data);
  return data ? static_cast<EditLineSource*>(data)->Prompt() : "";
}

unsigned char CompleteWord(EditLine* editor, int /*key*/) {
  void* data = nullptr;
  el_get(editor, EL_CLIENTDATA, &data);
  return data ? static_cast<EditLineSource*>(data)->Complete() : CC_ERROR;
}

// The editor counts characters, the completion bytes of UTF-8.
int CharactersIn(std::string_view utf8) {
  int count = 0;
  for (const char ch : utf8)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

EditLineSource::EditLineSource(const char* programName, std::string historyFile)
    : historyFile_(std::move(historyFile)) {
  if (!startModesSaved && tcgetattr(STDIN_FILENO, &startModes) == 0) {
    startModesSaved = true;
    std::atexit(&RestoreStartModes);
  }
  editor_ = el_init(programName, stdin, stdout, stderr);
  history_ = history_init();
  HistEvent event;
  history(history_, &event, H_SETSIZE, kHistoryEntries);
  history(history_, &event, H_SETUNIQUE, 1);
  // A missing file is a first session; an unreadable one is left alone.
  if (!historyFile_.empty()) history(history_, &event, H_LOAD, historyFile_.c_str());
  if (editor_) {
    el_set(editor_, EL_CLIENTDATA, static_cast<void*>(this));
    el_set(editor_, EL_PROMPT, &PromptOf);
    el_set(editor_, EL_EDITOR, "emacs");
    el_set(editor_, EL_HIST, &history, history_);
    // The wide form keeps the names as given; the narrow one copies them and never
    // frees the copies (a leak the sanitizer build reports).
    el_wset(editor_, EL_ADDFN, L"orvanta-complete", L"Complete the name before the caret",
            &CompleteWord);
    el_set(editor_, EL_BIND, "^I", "orvanta-complete", nullptr);
    el_source(editor_, nullptr);
  }
}

EditLineSource::~EditLineSource() {
  if (editor_) el_end(editor_);
  if (history_) history_end(history_);
}

unsigned char EditLineSource::Complete() {
  if (!completer_) return CC_ERROR;
  const LineInfo* line = el_line(editor_);
  const std::string_view before(line->buffer, static_cast<size_t>(line->cursor - line->buffer));
  const LineCompletion completion = completer_(before);
  if (!completion.listing.empty()) {
    std::fputs("\n", stdout);
    std::fputs(completion.listing.c_str(), stdout);
    std::fflush(stdout);
    return CC_REDISPLAY;
  }
  if (completion.insert.empty()) return CC_ERROR;
  const std::string_view replaced = before.substr(before.size() - std::min(completion.replaceBytes, before.size()));
  el_deletestr(editor_, CharactersIn(replaced));
  if (el_insertstr(editor_, completion.insert.c_str()) != 0) return CC_ERROR;
  return CC_REFRESH;
}

ReadResult EditLineSource::ReadLine(std::string_view promptUtf8, std::string& line) {
  line.clear();
  if (!editor_) return ReadResult::kEnd;
  prompt_.assign(promptUtf8);
  int count = 0;
  errno = 0;
  const char* text = el_gets(editor_, &count);
  HideControlEcho();
  if (!text) {
    // A signal breaks the read off with count -1; Ctrl-D on an empty line gives 0.
    if (count < 0 && errno == EINTR) {
      std::fputs("\n", stdout);
      std::fflush(stdout);
      return ReadResult::kInterrupted;
    }
    return ReadResult::kEnd;
  }
  line.assign(text, static_cast<size_t>(count > 0 ? count : 0));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return ReadResult::kLine;
}

void EditLineSource::AddHistory(std::string_view lineUtf8) {
  if (!history_ || lineUtf8.empty()) return;
  HistEvent event;
  const std::string entry(lineUtf8);
  history(history_, &event, H_ENTER, entry.c_str());
  // Written at once, so that a session ended by QUIT or a closed terminal keeps it.
  if (!historyFile_.empty()) history(history_, &event, H_SAVE, historyFile_.c_str());
}

}  // namespace orvanta
