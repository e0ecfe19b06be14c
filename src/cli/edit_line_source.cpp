#include "cli/edit_line_source.h"

#include <histedit.h>

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
    el_source(editor_, nullptr);
  }
}

EditLineSource::~EditLineSource() {
  if (editor_) el_end(editor_);
  if (history_) history_end(history_);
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
