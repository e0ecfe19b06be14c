#include "cli/cli_format.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "cli/console_host.h"
#include "cli/console_session.h"
#include "cli/options.h"
#include "foundations/text_files.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// The console host with an editor: its text is the file's, and the formatted text
// replaces it. The question for the indent width is answered with the width given;
// without one it is put to the user once.
class FormatHost : public ConsoleHost {
 public:
  FormatHost(std::ostream& out, std::ostream& err, LineSource& input, bool terminal,
             std::vector<Str255> source, int indentWidth)
      : ConsoleHost(out, err, input, terminal),
        err_(err),
        source_(std::move(source)),
        indentWidth_(indentWidth) {}

  std::vector<Str255> SourceLines() override { return source_; }
  void ReplaceOutputText(const std::vector<Str255>& lines) override { formatted_ = lines; }
  bool InputDialog(const Str255& caption, const Str255& prompt, Str255& value) override {
    if (asked_) return false;  // an answer that would not do is not asked for again
    asked_ = true;
    if (indentWidth_ >= 0) {
      value = Str255(std::to_string(indentWidth_));
      return true;
    }
    Str255 reply;
    if (!ConsoleHost::InputDialog(caption, prompt, reply)) return false;
    const std::string replyText = Win1251ToUtf8(reply);
    const int width = replyText.find_first_not_of(' ') == std::string::npos
                          ? kDefaultIndentWidth
                          : ParseIndentWidth(replyText);
    if (width < 0) {
      refused_ = true;
      err_ << "orvanta-cli: the indent width must be a whole number from 0 to "
           << kMaxIndentWidth << ": '" << replyText << "'\n";
      return false;
    }
    value = Str255(std::to_string(width));
    return true;
  }
  const std::optional<std::vector<Str255>>& Formatted() const { return formatted_; }
  bool Refused() const { return refused_; }

 private:
  std::ostream& err_;
  std::vector<Str255> source_;
  int indentWidth_;
  bool asked_ = false;
  bool refused_ = false;
  std::optional<std::vector<Str255>> formatted_;
};

// The lines of the file in Windows-1251, as the program reader sees them: CR LF or
// LF line ends, the first 255 characters of a line.
bool ReadSourceLines(const std::string& fileName, CodePage codePage, std::vector<Str255>& lines) {
  std::string text;
  if (ReadTextFile(fileName, text) != TextFileRead::kRead) return false;
  std::istringstream file(text);
  std::string raw;
  while (std::getline(file, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Str255 line(raw);
    if (codePage != CodePage::kWindows1251)
      line = ConvertText(line, codePage, CodePage::kWindows1251);
    lines.push_back(line);
  }
  return true;
}

}  // namespace

int RunFormatCommand(const std::string& fileName, CodePage codePage, int indentWidth,
                     std::ostream& out, std::ostream& err, LineSource& input, bool terminal) {
  std::vector<Str255> source;
  if (!ReadSourceLines(fileName, codePage, source)) {
    err << "orvanta-cli: cannot read '" << fileName << "'\n";
    return 1;
  }
  // Without a user to ask, the width is the usual one.
  if (indentWidth < 0 && !terminal) indentWidth = kDefaultIndentWidth;
  FormatHost host(out, err, input, terminal, std::move(source), indentWidth);
  Interpreter interpreter(&host);
  BindConsole(interpreter, host, codePage);
  interpreter.ClearErrorCount();
  interpreter.FormatProgram();
  host.Output().Flush();
  if (interpreter.ErrorCount() > 0) return 1;
  if (host.Refused()) return 1;
  if (!host.Formatted()) {
    err << "orvanta-cli: no indent width given; '" << fileName << "' was not formatted\n";
    return 1;
  }
  for (const Str255& line : *host.Formatted()) {
    host.Output().Write(line.View());
    host.Output().LineEnd();
  }
  host.Output().Flush();
  return 0;
}

}  // namespace orvanta
