#include "cli/cli_format.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "cli/console_host.h"
#include "cli/console_session.h"
#include "foundations/text_files.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// The console host with an editor: its text is the file's, and the formatted text
// replaces it.
class FormatHost : public ConsoleHost {
 public:
  FormatHost(std::ostream& out, std::ostream& err, LineSource& input, bool terminal,
             std::vector<Str255> source)
      : ConsoleHost(out, err, input, terminal), source_(std::move(source)) {}

  std::vector<Str255> SourceLines() override { return source_; }
  void ReplaceOutputText(const std::vector<Str255>& lines) override { formatted_ = lines; }
  const std::optional<std::vector<Str255>>& Formatted() const { return formatted_; }

 private:
  std::vector<Str255> source_;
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
    if (codePage != WIN) line = ConvertText(line, codePage, WIN);
    lines.push_back(line);
  }
  return true;
}

}  // namespace

int RunFormatCommand(const std::string& fileName, CodePage codePage, std::ostream& out,
                     std::ostream& err, LineSource& input, bool terminal) {
  std::vector<Str255> source;
  if (!ReadSourceLines(fileName, codePage, source)) {
    err << "orvanta-cli: cannot read '" << fileName << "'\n";
    return 1;
  }
  FormatHost host(out, err, input, terminal, std::move(source));
  Interpreter interpreter(&host);
  BindConsole(interpreter, host, codePage);
  interpreter.ErrorCount = 0;
  interpreter.FormatProgram();
  host.Output().Flush();
  if (interpreter.ErrorCount > 0) return 1;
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
