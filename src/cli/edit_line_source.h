#pragma once
// Lines typed on a terminal, with line editing and a history of the commands
// (the editline library).

#include <string>

#include "cli/line_source.h"

struct editline;
struct history;

namespace orvanta {

class EditLineSource : public LineSource {
 public:
  // programName selects the user's key bindings in ~/.editrc.
  explicit EditLineSource(const char* programName);
  ~EditLineSource() override;
  EditLineSource(const EditLineSource&) = delete;
  EditLineSource& operator=(const EditLineSource&) = delete;

  ReadResult ReadLine(std::string_view promptUtf8, std::string& line) override;
  void AddHistory(std::string_view lineUtf8) override;

  // The prompt of the line being read (the editor asks for it while it draws).
  const char* Prompt() const { return prompt_.c_str(); }

 private:
  struct editline* editor_ = nullptr;
  struct history* history_ = nullptr;
  std::string prompt_;
};

}  // namespace orvanta
