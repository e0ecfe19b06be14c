/*
 * Turns the command line into CliOptions and writes the help text, both from the one table in
 * Options(). ParseOptions derives the arrays for getopt_long from the table, finds the entry again
 * by the code that comes back and lets its store function write the value. A new option is
 * therefore mainly a new entry. Parsing stops at the first error, whose text goes back in
 * OptionsResult; clashes between options are checked after the loop, when all of them are known.
 * ParseIndentWidth and CommandNotFileHint judge a text alone and keep no state.
 */
#include "cli/options.h"

#include <getopt.h>

#include <functional>
#include <string>
#include <string_view>

#include "foundations/version.h"

namespace orvanta {

namespace {

// One option as both the parser and the help see it. The argument field has two uses: its text is
// shown to the user, and its being non-null tells getopt_long that an argument is required. The
// store function of an option without argument is called with an empty string.
struct OptionEntry {
  const char* name;      // "codepage" for --codepage
  char shortName;        // 'h' for -h; 0 for none
  const char* argument;  // shown in the help; null for an option without argument
  const char* help;
  // Stores the argument; answers an error text, empty when it was accepted.
  std::function<std::string(CliOptions&, const std::string&)> store;
};

// The word must match exactly, so "WIN" is refused. A refused word leaves the code page as it was.
std::string StoreCodePage(CliOptions& options, const std::string& value) {
  static const struct {
    const char* word;
    CodePage page;
  } kPages[] = {{"win", CodePage::kWindows1251},
                {"dos", CodePage::kCp866},
                {"koi8", CodePage::kKoi8R},
                {"iso", CodePage::kIso8859_5}};
  for (const auto& entry : kPages) {
    if (value == entry.word) {
      options.codePage = entry.page;
      return {};
    }
  }
  return "unknown code page '" + value + "' (win, dos, koi8 or iso)";
}

// The width is overwritten even when the text is bad, but the error ends the parse, so the
// negative value is not used as a width.
std::string StoreIndentWidth(CliOptions& options, const std::string& value) {
  options.indentWidth = ParseIndentWidth(value);
  if (options.indentWidth >= 0) return {};
  return "the indent width must be a whole number from 0 to " + std::to_string(kMaxIndentWidth) +
         ": '" + value + "'";
}

// Built at the first call and never changed afterwards, so pointers to entries and to their names
// stay valid until the process ends.
const std::vector<OptionEntry>& Options() {
  static const std::vector<OptionEntry> kOptions = {
      {"codepage", 0, "win|dos|koi8|iso",
       "code page of the program, module and command files\n"
       "read (default win: Windows-1251; dos: CP866; koi8:\n"
       "KOI8-R; iso: ISO 8859-5)",
       StoreCodePage},
      {"eval", 'e', "EXPR",
       "execute the calculator command EXPR and print its\n"
       "result (repeatable; the commands run in order,\n"
       "instead of reading standard input)",
       [](CliOptions& options, const std::string& value) {
         // Every -e adds a command, in the order written, where a repeated --codepage replaces the
         // earlier value.
         options.evalCommands.push_back(value);
         return std::string();
       }},
      {"format", 0, "FILE",
       "print the program text of FILE re-indented, one\n"
       "statement a line",
       [](CliOptions& options, const std::string& value) {
         // An empty formatFile means that --format was not given, so an empty name has to be
         // refused here.
         if (value.empty()) return std::string("option --format needs a file name");
         options.formatFile = value;
         return std::string();
       }},
      {"indent", 0, "N",
       "the indent width of --format, 0 to 8 (default 2; on a\n"
       "terminal without --indent it is asked for)",
       StoreIndentWidth},
      {"plot", 0, "FILE",
       "write the picture of the graph to FILE after every\n"
       "PLOT; the extension (.bmp, .png, .jpg or .jpeg, .emf,\n"
       ".svg or .pdf, in any letter case) picks the format",
       [](CliOptions& options, const std::string& value) {
         return StorePlotFile(options.plot, value);
       }},
      {"plot-size", 0, "WxH", "size of the picture in pixels (default 691x459)",
       [](CliOptions& options, const std::string& value) {
         return StorePlotSize(options.plot, value);
       }},
      {"quiet", 'q', nullptr,
       "leave out the lines \"Открытие FILE\" and \"Загрузка с\n"
       "FILE\" written when a file is loaded",
       [](CliOptions& options, const std::string&) {
         options.quiet = true;
         return std::string();
       }},
      {"help", 'h', nullptr, "show this text and exit",
       [](CliOptions& options, const std::string&) {
         options.showHelp = true;
         return std::string();
       }},
      {"version", 0, nullptr, "show the name and version and exit",
       [](CliOptions& options, const std::string&) {
         options.showVersion = true;
         return std::string();
       }},
  };
  return kOptions;
}

// getopt_long's code of an option: its short name, or a number above every character
// for an option with a long name only.
constexpr int kLongOnlyBase = 256;
// The index makes the code unique: --codepage at index 0 gets 256 and --version at index 8 gets
// 264, while --eval has the code of 'e'. The codes depend on the table's order and are used only
// within this process.
int OptionCode(size_t index) {
  const OptionEntry& entry = Options()[index];
  return entry.shortName ? entry.shortName : kLongOnlyBase + static_cast<int>(index);
}

// Null for a code outside the table. ParseOptions may dereference the result for an accepted
// option, because getopt_long returns only codes it was given, and '?' and ':' are handled before
// that.
const OptionEntry* FindByCode(int code) {
  for (size_t i = 0; i < Options().size(); ++i)
    if (OptionCode(i) == code) return &Options()[i];
  return nullptr;
}

// How the option was written: "--plot" or "-e".
std::string WrittenName(const OptionEntry& entry, const char* argument) {
  // In "-qe" without an argument the word does not start with "--", so the option is named "-e".
  // An entry without a short name can only have been written long.
  const bool longForm = !entry.shortName || std::string_view(argument).substr(0, 2) == "--";
  return longForm ? std::string("--") + entry.name : std::string("-") + entry.shortName;
}

// Why getopt_long refused the option of argument (its code in optopt): an option it
// does not know, a long name that fits more than one option, or an argument given
// to an option without one.
std::string RefusalText(int code, const char* argument) {
  // A known code here means an argument that was not wanted: "--help=x" leaves 'h' in optopt.
  if (const OptionEntry* entry = FindByCode(code); entry && code != 0)
    return "option --" + std::string(entry->name) + " takes no argument";
  // Any other nonzero code is the short letter that was not recognised. Code 0 is left for long
  // names that are unknown or ambiguous.
  if (code != 0) return "unknown option '-" + std::string(1, static_cast<char>(code)) + "'";
  const std::string_view written(argument);
  // The name ends before '=': "--plt=a" gives "plt". Without '=' the count is huge, and substr
  // stops at the end of the word.
  const std::string_view name = written.substr(2, written.find('=') - 2);
  std::string fitting;
  // Collects the names that begin with what was written, since getopt_long accepts unique
  // abbreviations. "--p" fits two and gives " (--plot, --plot-size".
  for (const OptionEntry& entry : Options()) {
    if (std::string_view(entry.name).substr(0, name.size()) != name) continue;
    fitting += fitting.empty() ? " (--" : ", --";
    fitting += entry.name;
  }
  const std::string shown = "--" + std::string(name);
  // A comma is there only when at least two names fit; the closing bracket is added here.
  if (fitting.find(',') != std::string::npos) return "option '" + shown + "' is ambiguous" + fitting + ")";
  return "unknown option '" + shown + "'";
}

}  // namespace

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
  OptionsResult result;
  // getopt_long starts at the second element, so a program name has to fill the first.
  std::vector<std::string> texts{"orvanta-cli"};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into texts, so it must be complete before this loop and must not change
  // until the parse is over.
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(texts.size());

  std::vector<option> longOptions;
  std::string shortOptions = ":";  // a missing argument answers ':'
  for (size_t i = 0; i < Options().size(); ++i) {
    const OptionEntry& entry = Options()[i];
    // With a null flag pointer getopt_long returns the code itself, so long and short spellings
    // arrive as the same value.
    longOptions.push_back({entry.name, entry.argument ? required_argument : no_argument, nullptr,
                           OptionCode(i)});
    if (entry.shortName) {
      // A colon after a letter marks a required argument. The present table yields ":e:qh".
      shortOptions += entry.shortName;
      if (entry.argument) shortOptions += ':';
    }
  }
  // The entry of zeros marks the end of the array for getopt_long.
  longOptions.push_back({nullptr, 0, nullptr, 0});

  // getopt_long keeps its place in globals: start afresh, and report nothing itself.
  optind = 0;
  opterr = 0;
  int code;
  while ((code = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(),
                             nullptr)) != -1) {
    // After a long option optind is already past its word, so this is the word as typed.
    // RefusalText reads it only for long names.
    const char* written = argv[optind - 1];
    if (code == '?') {
      result.error = RefusalText(optopt, written);
      return result;
    }
    if (code == ':') {
      // Only an option that requires an argument can get here, so entry.argument is not null
      // below.
      const OptionEntry& entry = *FindByCode(optopt);
      result.error = "option " + WrittenName(entry, written) + " needs an argument (" +
                     entry.argument + ")";
      return result;
    }
    const OptionEntry& entry = *FindByCode(code);
    // optarg is null for an option without argument. It points into texts, and the conversion to
    // std::string copies it before texts is gone.
    result.error = entry.store(result.options, optarg ? optarg : "");
    if (!result.error.empty()) return result;
  }
  // getopt_long has moved the operands behind the options.
  for (int i = optind; i < argc; ++i) {
    // One operand is the program file, and another after it is an error. After "--" even a name
    // with a leading dash is an operand.
    if (!result.options.programFile.empty()) {
      result.error = "only one program file can be run: '" + std::string(argv[i]) + "'";
      return result;
    }
    result.options.programFile = argv[i];
  }

  const CliOptions& options = result.options;
  // Only the first clash that applies is reported. A width of 0 or more shows that --indent was
  // given, so "--indent 0" without --format is refused as well.
  if (!options.formatFile.empty() && !options.programFile.empty()) {
    result.error = "--format takes the place of a program file: '" + options.programFile + "'";
  } else if (!options.evalCommands.empty() && !options.programFile.empty()) {
    result.error = "--eval takes the place of a program file: '" + options.programFile + "'";
  } else if (!options.evalCommands.empty() && !options.formatFile.empty()) {
    result.error = "--eval and --format cannot go together";
  } else if (options.indentWidth >= 0 && options.formatFile.empty()) {
    result.error = "--indent goes with --format";
  }
  return result;
}

// Answers a width from 0 to kMaxIndentWidth, or -1 for anything else. Blanks around the number are
// allowed, blanks inside it are not: " 04 " gives 4, "1 2" gives -1. A sign is refused as a
// character that is not a digit.
int ParseIndentWidth(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return -1;
  const std::string digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  // Leading zeros aside, a width is one digit.
  const size_t start = digits.find_first_not_of('0');
  // Nothing but zeros, as in "000", is the width 0.
  if (start == std::string::npos) return 0;
  // Refusing longer numbers by their length means that no large value is ever converted, so
  // nothing can overflow. This relies on kMaxIndentWidth being below 10.
  if (digits.size() - start > 1) return -1;
  const int width = digits[start] - '0';
  return width <= kMaxIndentWidth ? width : -1;
}

std::string CommandNotFileHint(const std::string& programName, const std::string& file,
                               bool fileExists) {
  // "-" is standard input, not a missing file. A name with a single quote gets no hint, because
  // the suggested command puts the name between single quotes.
  if (fileExists || file.empty() || file == "-" || file.find('\'') != std::string::npos) return {};
  // Operators and brackets are rare in file names; a file name seldom starts with a digit.
  const bool readsAsCommand = (file[0] >= '0' && file[0] <= '9') ||
                              file.find_first_of("+*^()=<>") != std::string::npos;
  // "2*3" and "sin(x)" get the hint, "report.bas" does not. '-' and '/' are not among the signs
  // looked for, as they are common in paths.
  if (!readsAsCommand) return {};
  return "there is no file '" + file + "'; to execute it as a calculator command: " +
         programName + " -e '" + file + "'\n";
}

std::string VersionText(const std::string& programName) {
  return programName + " (Orvanta) " + kOrvantaVersion + "\n";
}

// Lays the options out in two columns, with the descriptions starting after 26 characters. The
// path of the language help is printed as given, without a check that the file exists.
std::string HelpText(const std::string& programName, const std::string& languageHelpFile) {
  std::string text =
      "Usage: " + programName + " [OPTION]... [FILE]\n"
      "Orvanta calculator on the console.\n"
      "\n"
      "Without FILE, every line of standard input is one calculator command; a\n"
      "line ending in \"_\" continues on the next one. On a terminal there is a\n"
      "prompt, line editing and a history of commands, kept from one session to\n"
      "the next in $XDG_STATE_HOME/orvanta/history (~/.local/state/orvanta/history);\n"
      "Ctrl-C stops a running command and Ctrl-D ends the session. When standard\n"
      "input or output is not a terminal, standard output carries the results\n"
      "alone.\n"
      "With FILE, the BASIC program in FILE is run (\"-\": read from standard\n"
      "input). With -e, the commands given are executed in order.\n"
      "With --format FILE, the program text of FILE is written to standard\n"
      "output re-indented, in its stored form.\n"
      "\n"
      "Options:\n";
  for (const auto& entry : Options()) {
    std::string head = "  ";
    // Four blanks take the place of "-e, ", so the long names line up.
    head += entry.shortName ? std::string("-") + entry.shortName + ", " : std::string("    ");
    head += std::string("--") + entry.name;
    if (entry.argument) head += std::string(" ") + entry.argument;
    std::string help = entry.help;
    // Indents the continuation lines of the description. The search goes on behind the line break
    // just handled, so it is not found again.
    for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
      help.insert(at + 1, 26, ' ');
    }
    // A short head shares the line with its description and keeps at least two blanks before it: "
    // -e, --eval EXPR" has 17 characters and gets 9 blanks. The head of --codepage has 33, so its
    // description starts on the next line.
    if (head.size() < 25) {
      text += head + std::string(26 - head.size(), ' ') + help + "\n";
    } else {
      text += head + "\n" + std::string(26, ' ') + help + "\n";
    }
  }
  text +=
      "\n"
      "Results go to standard output; messages and questions to standard error,\n"
      "and every error once more as one line \"FILE:LINE: ошибка N: message\"\n"
      "(\"orvanta: ошибка N: message\" for a calculator command), as editors and\n"
      "build tools read them.\n"
      "\n"
      "Exit status: 0 when all went well; 1 when a program run or a command read\n"
      "from a pipe or a file reported an error, or a run was stopped; 2 when the\n"
      "command line was wrong.\n"
      "\n"
      "The statements and functions of the language are described in\n" +
      languageHelpFile + "\n";
  return text;
}

}  // namespace orvanta
