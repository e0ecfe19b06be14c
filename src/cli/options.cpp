/*
 * Parses the command line from one table, which also supplies the option list of the help text, so
 * an entry added there is both accepted and described. ParseOptions looks up each option's name
 * and lets the entry's function store the value in CliOptions; the first error text ends the walk.
 * Conflicts between options are checked after the walk, so the order in which they were given does
 * not matter.
 */
#include "cli/options.h"

#include <functional>
#include <string>
#include <string_view>

#include "cli/version.h"

namespace orvanta {

namespace {

struct OptionEntry {
  const char* name;      // "--codepage"
  const char* alias;     // a short form ("-h"); null for none
  // Besides being shown, a non-null text here makes ParseOptions take a value for the option.
  const char* argument;  // shown in the help; null for an option without argument
  // HelpText indents the lines after the first, so the breaks are written here without blanks.
  const char* help;
  // Stores the argument; answers an error text, empty when it was accepted.
  std::function<std::string(CliOptions&, const std::string&)> store;
};

// Words are matched exactly, so "dos" is accepted and "DOS" is not; an unknown word leaves the
// code page as it was.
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

std::string StoreIndentWidth(CliOptions& options, const std::string& value) {
  // The result is stored before it is tested, so a bad value leaves -1 behind; the error text
  // returned below then ends the parse.
  options.indentWidth = ParseIndentWidth(value);
  if (options.indentWidth >= 0) return {};
  return "the indent width must be a whole number from 0 to " + std::to_string(kMaxIndentWidth) +
         ": '" + value + "'";
}

// Built on the first call and kept until the process ends. FindOption hands out pointers into this
// vector, so its entries must stay where they are.
const std::vector<OptionEntry>& Options() {
  static const std::vector<OptionEntry> kOptions = {
      {"--codepage", nullptr, "win|dos|koi8|iso",
       "code page of the program, module and command files\n"
       "read (default win: Windows-1251; dos: CP866; koi8:\n"
       "KOI8-R; iso: ISO 8859-5)",
       StoreCodePage},
      {"--format", nullptr, "FILE",
       "print the program text of FILE re-indented, one\n"
       "statement a line",
       [](CliOptions& options, const std::string& value) {
         // An empty formatFile stands for "no --format given", so an empty name has to be refused
         // here.
         if (value.empty()) return std::string("option --format needs a file name");
         options.formatFile = value;
         return std::string();
       }},
      {"--indent", nullptr, "N",
       "the indent width of --format, 0 to 8 (default 2; on a\n"
       "terminal without --indent it is asked for)",
       StoreIndentWidth},
      {"--plot", nullptr, "FILE",
       "write the picture of the graph to FILE after every\n"
       "PLOT; the extension (.bmp, .png, .jpg, .emf or .svg)\n"
       "picks the format",
       [](CliOptions& options, const std::string& value) {
         return StorePlotFile(options.plot, value);
       }},
      {"--plot-size", nullptr, "WxH", "size of the picture in pixels (default 691x459)",
       [](CliOptions& options, const std::string& value) {
         return StorePlotSize(options.plot, value);
       }},
      {"--help", "-h", nullptr, "show this text and exit",
       [](CliOptions& options, const std::string&) {
         options.showHelp = true;
         return std::string();
       }},
      {"--version", nullptr, nullptr, "show the name and version and exit",
       [](CliOptions& options, const std::string&) {
         options.showVersion = true;
         return std::string();
       }},
  };
  return kOptions;
}

// Names must match in full; a shortened "--form" is not found. Null means there is no such option.
const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& entry : Options()) {
    if (name == entry.name || (entry.alias && name == entry.alias)) return &entry;
  }
  return nullptr;
}

// Tells an alias such as "-h" from other text with a single dash. "-x" is in no entry, so
// ParseOptions takes it as a file name.
bool IsShortOption(const std::string& argument) {
  const OptionEntry* entry = FindOption(argument);
  return entry && entry->alias && argument == entry->alias;
}

}  // namespace

// On an error the options stored so far stay in the result, so the caller has to look at the error
// text first.
OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
  OptionsResult result;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool longOption = argument.size() >= 2 && argument.compare(0, 2, "--") == 0;
    // After "--" even text such as "--plot" is a file name, which lets a program with such a name
    // be run.
    if (optionsEnded || (!longOption && !IsShortOption(argument))) {
      if (!result.options.programFile.empty()) {
        result.error = "only one program file can be run: '" + argument + "'";
        return result;
      }
      result.options.programFile = argument;
      continue;
    }
    // Tested before the lookup, which would report "--" as an unknown option.
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // "--name value" or "--name=value".
    const size_t equals = argument.find('=');
    // Without "=" the position is npos and the whole argument is the name. The split is at the
    // first "=", so "--plot=a=b.png" gives the name "--plot" and the value "a=b.png".
    const std::string name = argument.substr(0, equals);
    const OptionEntry* entry = FindOption(name);
    if (!entry) {
      result.error = "unknown option '" + name + "'";
      return result;
    }
    std::string value;
    if (entry->argument) {
      if (equals != std::string::npos) {
        value = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        // The next argument is taken whatever it looks like: "--format --help" formats a file
        // called "--help". Advancing i keeps the loop from reading the value again as an option.
        value = arguments[++i];
      } else {
        result.error = "option " + name + " needs an argument (" + entry->argument + ")";
        return result;
      }
    } else if (equals != std::string::npos) {
      // Reached by "--help=yes", for example; without this test the value would be dropped
      // silently.
      result.error = "option " + name + " takes no argument";
      return result;
    }
    result.error = entry->store(result.options, value);
    if (!result.error.empty()) return result;
  }
  // A negative indentWidth means that --indent was not given, which is why 0 counts as given in
  // the second test.
  if (!result.options.formatFile.empty() && !result.options.programFile.empty()) {
    result.error = "--format takes the place of a program file: '" +
                   result.options.programFile + "'";
  } else if (result.options.indentWidth >= 0 && result.options.formatFile.empty()) {
    result.error = "--indent goes with --format";
  }
  return result;
}

// Answers the width, or -1 when the text is not acceptable. Blanks around the number are ignored:
// " 03 " is cut to "03", its first nonzero digit is at 1, and the result is 3. A blank inside, as
// in "4 2", fails the digit test, and "12" has too many digits.
int ParseIndentWidth(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return -1;
  const std::string digits = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  // Leading zeros aside, a width is one digit.
  const size_t start = digits.find_first_not_of('0');
  // Nothing but zeros, such as "000", is the width 0.
  if (start == std::string::npos) return 0;
  // Refusing longer numbers here means that no large value is ever converted, so nothing can
  // overflow.
  if (digits.size() - start > 1) return -1;
  const int width = digits[start] - '0';
  return width <= kMaxIndentWidth ? width : -1;
}

std::string VersionText(const std::string& programName) {
  return programName + " (Orvanta) " + kOrvantaVersion + "\n";
}

std::string HelpText(const std::string& programName) {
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
      "With FILE, the BASIC program in FILE is run.\n"
      "With --format FILE, the program text of FILE is written to standard\n"
      "output re-indented, in its stored form.\n"
      "\n"
      "Options:\n";
  for (const auto& entry : Options()) {
    std::string head = "  ";
    if (entry.alias) head += std::string(entry.alias) + ", ";
    head += entry.name;
    if (entry.argument) head += std::string(" ") + entry.argument;
    std::string help = entry.help;
    // Lines after the first get 26 blanks, so that they start below the first one. The search goes
    // on behind the break just handled, and the inserted blanks contain no break.
    for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
      help.insert(at + 1, 26, ' ');
    }
    // Help texts start after 26 characters. "  -h, --help" has 12, so 14 blanks follow; "
    // --codepage win|dos|koi8|iso" has 29 and gets a line of its own, with its help beginning on
    // the next. The limit of 25 leaves at least two blanks between the columns.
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
      "The statements and functions of the language are described in Kestrim.txt,\n"
      "the help file beside this program.\n";
  return text;
}

}  // namespace orvanta
