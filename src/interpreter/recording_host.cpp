/*
 * Output is appended to two byte strings, one kept throughout and one emptied on clearing, and the
 * caret position is computed from the second. Questions are logged, then answered from the front
 * of queues. A progress window writes into a record owned by the host and lends it a stop flag,
 * which event processing hands to the callback until the window is destroyed.
 */
#include "interpreter/recording_host.h"

#include <algorithm>

#include "foundations/utf8.h"

namespace orvanta {

namespace {

class RecordingProgress : public CommandProgress {
 public:
  // The index is taken before the record is appended: with two records present, the new one is 2.
  // A pointer to the record would dangle once a later window made the vector reallocate.
  RecordingProgress(std::vector<ProgressRecord>& records, bool*& stopFlag, bool* flag)
      : records_(records), index_(records.size()), stopFlag_(stopFlag) {
    records_.emplace_back();
    stopFlag_ = flag;
  }
  // This writes through a reference into the host, so the window must be destroyed before the
  // host.
  ~RecordingProgress() override { stopFlag_ = nullptr; }

  void SetVisible(bool visible) override {
    Record().visible = visible;
    if (visible) Record().everVisible = true;
  }
  void ShowCurrentLine(int line) override { Record().currentLine = line; }
  void ShowTotalLines(int lines) override { Record().totalLines = lines; }
  void ShowErrorCount(int errors) override { Record().errorCount = errors; }
  void ShowBar(int minimum, int maximum, int position) override {
    Record().barMinimum = minimum;
    Record().barMaximum = maximum;
    Record().barPosition = position;
  }

 private:
  ProgressRecord& Record() { return records_[index_]; }

  std::vector<ProgressRecord>& records_;
  size_t index_;
  bool*& stopFlag_;
};

}  // namespace

void RecordingHost::Write(const Str255& text) {
  transcript.append(text.Data(), static_cast<size_t>(text.Length()));
  screen.append(text.Data(), static_cast<size_t>(text.Length()));
}

void RecordingHost::WriteLine(const Str255& text) {
  Write(text);
  transcript += "\r\n";
  screen += "\r\n";
}

int RecordingHost::CaretColumn() {
  const size_t lineEnd = screen.rfind('\n');
  const size_t start = lineEnd == std::string::npos ? 0 : lineEnd + 1;
  // "ab\r\ncd" has start 4 and size 6, giving column 3.
  return static_cast<int>(screen.size() - start) + 1;
}

int RecordingHost::CaretRow() {
  const int line = static_cast<int>(std::count(screen.begin(), screen.end(), '\n'));
  // No line end and one line end both give row 2; two give 3.
  return std::max(2, line + 1);
}

void RecordingHost::ClearScreen(bool /*calculatorDialect*/) {
  screen.clear();
  ++clearScreens;
}

std::string RecordingHost::InputLine(const Str255& prompt) {
  inputPrompts.push_back(prompt);
  if (onInputLine) onInputLine();
  std::string answer;
  // Decided before an answer is taken, so handing out the last one leaves this false. onInputLine
  // has already run and may have queued another.
  inputEnded_ = inputAnswers.empty() && inputEndsAfterAnswers;
  if (!inputAnswers.empty()) {
    answer = inputAnswers.front();
    inputAnswers.pop_front();
  }
  WriteWhole(answer);
  return answer;
}

bool RecordingHost::ConfirmDialog(const Str255& text) {
  confirmations.push_back(text);
  if (confirmAnswers.empty()) return false;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

bool RecordingHost::InputDialog(const Str255& /*caption*/, const Str255& prompt, Str255& value) {
  inputPrompts.push_back(prompt);
  // A cancelled dialog leaves value untouched.
  if (inputAnswers.empty()) return false;
  value = Str255(inputAnswers.front());
  inputAnswers.pop_front();
  return true;
}

std::unique_ptr<CommandProgress> RecordingHost::CreateCommandProgress(bool* stopFlag) {
  return std::make_unique<RecordingProgress>(progressWindows, stopFlag_, stopFlag);
}

void RecordingHost::ProcessPendingEvents() {
  ++pendingEventCalls;
  if (onPendingEvents) onPendingEvents(stopFlag_);
}

std::string RecordingHost::TranscriptUtf8() const { return Win1251ToUtf8(transcript); }

}  // namespace orvanta
