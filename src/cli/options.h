#pragma once
// The command line of orvanta-cli. Every option is one entry of a table (name,
// argument, help text, how it is stored), so the help text and the parser agree.

#include <string>
#include <vector>

#include "cli/cli_plot_options.h"
#include "foundations/code_pages.h"

namespace orvanta {

struct CliOptions {
  // Code page of the program and command files read.
  CodePage codePage = WIN;
  // The program file to run; empty: a calculator session on standard input.
  std::string programFile;
  // The program file to print re-indented (--format); empty: none.
  std::string formatFile;
  bool showHelp = false;
  // The picture PLOT draws into.
  PlotOptions plot;
};

struct OptionsResult {
  CliOptions options;
  // Empty when the command line was understood; otherwise what was wrong.
  std::string error;
};

OptionsResult ParseOptions(const std::vector<std::string>& arguments);
// The text of --help, ending in a line end.
std::string HelpText(const std::string& programName);

}  // namespace orvanta
