#pragma once
// Lines typed on a terminal, with line editing and a history of the commands
// (the editline library), kept in a file from one session to the next.

#include <functional>
#include <string>

#include "cli/console_completion.h"
#include "cli/line_source.h"

struct editline;
struct history;

namespace orvanta {

class EditLineSource : public LineSource {
 public:
  // programName selects the user's key bindings in ~/.editrc. The history is read
  // from historyFile and written back after every command; with an empty name, or
  // a file that cannot be read or written, the history lasts for the session.
  EditLineSource(const char* programName, std::string historyFile);
  ~EditLineSource() override;
  EditLineSource(const EditLineSource&) = delete;
  EditLineSource& operator=(const EditLineSource&) = delete;

  ReadResult ReadLine(std::string_view promptUtf8, std::string& line) override;
  void AddHistory(std::string_view lineUtf8) override;

  // The prompt of the line being read (the editor asks for it while it draws).
  const char* Prompt() const { return prompt_.c_str(); }

  // Tab completes the word before the caret with what completer answers for the
  // text before the caret (UTF-8).
  using Completer = std::function<LineCompletion(std::string_view lineBeforeCaret)>;
  void SetCompleter(Completer completer) { completer_ = std::move(completer); }
  // Tab's work on the editor's line; the editor's return code.
  unsigned char Complete();

 private:
  struct editline* editor_ = nullptr;
  struct history* history_ = nullptr;
  std::string prompt_;
  std::string historyFile_;
  Completer completer_;
};

}  // namespace orvanta
