#pragma once
// The command line of orvanta-cli, read with getopt_long: options may stand anywhere,
// long ones may be shortened while they stay unambiguous, "--" ends them, and "-" as
// FILE is standard input. Every option is one entry of a table (names, argument, help
// text, how it is stored), so the help text and the parser agree.

#include <string>
#include <vector>

#include "cli/cli_plot_options.h"
#include "foundations/code_pages.h"

namespace orvanta {

struct CliOptions {
  // Code page of the program and command files read.
  CodePage codePage = CodePage::kWindows1251;
  // The program file to run ("-": standard input); empty: a calculator session.
  std::string programFile;
  // Calculator commands of -e/--eval, in order; when there are any they are the
  // session's commands instead of standard input.
  std::vector<std::string> evalCommands;
  // -q/--quiet: no "Открытие" and "Загрузка с" lines when a file is loaded.
  bool quiet = false;
  // The program file to print re-indented (--format); empty: none.
  std::string formatFile;
  // The indent width of --format (--indent, 0 to 8); -1: not given.
  int indentWidth = -1;
  bool showHelp = false;
  bool showVersion = false;
  // The picture PLOT draws into.
  PlotOptions plot;
};

struct OptionsResult {
  CliOptions options;
  // Empty when the command line was understood; otherwise what was wrong.
  std::string error;
};

OptionsResult ParseOptions(const std::vector<std::string>& arguments);
// The text of --help, ending in a line end; no line is wider than kHelpWidth.
// languageHelpFile: where the help file on the language is.
std::string HelpText(const std::string& programName, const std::string& languageHelpFile);
// The line of --version: the program's name and version, with a line end.
std::string VersionText(const std::string& programName);
// A whole number from 0 to 8 (blanks around it allowed): the indent width; -1 for
// any other text.
int ParseIndentWidth(const std::string& text);

// The line that follows the failed run of a FILE that is no file but reads as a
// calculator command ("2+3", "sin(1)", "x=5"): it is run with -e. Empty for a name
// that looks like a file name, or when the file exists.
std::string CommandNotFileHint(const std::string& programName, const std::string& file,
                               bool fileExists);

inline constexpr size_t kHelpWidth = 80;
inline constexpr int kMaxIndentWidth = 8;
inline constexpr int kDefaultIndentWidth = 2;

}  // namespace orvanta
