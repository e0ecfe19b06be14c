/*
 * Collects a continued command in parts_, which is non-empty exactly while one is pending, and
 * moves the joined text to command_ when a line without the mark arrives.
 */
#include "cli/command_joiner.h"

namespace orvanta {

namespace {

constexpr char kContinuationMark = '_';

// The joint between two parts of a continued command as the window holds it.
constexpr std::string_view kJoint = "_\r\n_ ";

std::string WithoutJoints(std::string text) {
  for (size_t at = text.find(kJoint); at != std::string::npos; at = text.find(kJoint, at)) {
    text.erase(at, kJoint.size());
  }
  return text;
}

}  // namespace

bool CommandJoiner::Add(const std::string& line) {
  const bool continues = !line.empty() && line.back() == kContinuationMark;
  if (Pending()) {
    parts_ += "\r\n";
    parts_ += kContinuationPrefix;
  } else if (continues) {
    // This blank makes Pending() true for the test below, so the first part is kept too.
    parts_.assign(1, ' ');
  }
  if (Pending()) {
    parts_ += line;
    if (continues) return false;
    // After "a_" and "b", parts_ holds " a_\r\n_ b" and the command becomes " ab".
    command_ = WithoutJoints(parts_);
    parts_.clear();
  } else {
    command_ = line;
  }
  return true;
}

std::string CommandJoiner::Take() {
  std::string command = std::move(command_);
  command_.clear();
  return command;
}

bool CommandJoiner::Finish() {
  if (!Pending()) return false;
  return Add(std::string());
}

void CommandJoiner::Reset() {
  parts_.clear();
  command_.clear();
}

}  // namespace orvanta
