/*
 * Replies are queued in order by the test and used up one per read, while prompts and history
 * lines pile up for checking. The containers are public so that a test can also see what was left
 * unread.
 */
#pragma once
// A line source that answers from a queue and records the prompts it was given.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "cli/line_source.h"

namespace orvanta {

class FakeLineSource : public LineSource {
 public:
  FakeLineSource() = default;
  FakeLineSource(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) Line(line);
  }
  FakeLineSource& Line(std::string line) {
    replies.emplace_back(ReadResult::kLine, std::move(line));
    return *this;
  }
  FakeLineSource& Interrupt() {
    replies.emplace_back(ReadResult::kInterrupted, std::string());
    return *this;
  }

  ReadResult ReadLine(std::string_view prompt, std::string& line) override {
    // Recorded before the queue is checked, so a read at the end of input counts too.
    prompts.emplace_back(prompt);
    line.clear();
    if (replies.empty()) return ReadResult::kEnd;
    // This must be a copy: a reference would dangle after pop_front.
    auto [result, text] = replies.front();
    replies.pop_front();
    line = text;
    return result;
  }
  void AddHistory(std::string_view line) override { history.emplace_back(line); }

  std::deque<std::pair<ReadResult, std::string>> replies;
  std::vector<std::string> prompts;
  std::vector<std::string> history;
};

}  // namespace orvanta
