#include "cli/options.h"

#include <functional>
#include <string_view>

namespace orvanta {

namespace {

struct OptionEntry {
  const char* name;      // "--codepage"
  const char* argument;  // shown in the help; null for an option without argument
  const char* help;
  // Stores the argument; answers an error text, empty when it was accepted.
  std::function<std::string(CliOptions&, const std::string&)> store;
};

std::string StoreCodePage(CliOptions& options, const std::string& value) {
  static const struct {
    const char* word;
    CodePage page;
  } kPages[] = {{"win", WIN}, {"dos", DOS}, {"koi8", KOI8}, {"iso", ISO}};
  for (const auto& entry : kPages) {
    if (value == entry.word) {
      options.codePage = entry.page;
      return {};
    }
  }
  return "unknown code page '" + value + "' (win, dos, koi8 or iso)";
}

const std::vector<OptionEntry>& Options() {
  static const std::vector<OptionEntry> kOptions = {
      {"--codepage", "win|dos|koi8|iso",
       "code page of the program, module and command files read (default win:\n"
       "Windows-1251; dos: CP866; koi8: KOI8-R; iso: ISO 8859-5)",
       StoreCodePage},
      {"--format", "FILE",
       "print the program text of FILE re-indented, one statement\n"
       "a line; the indent width (0 to 8) is read from standard input",
       [](CliOptions& options, const std::string& value) {
         if (value.empty()) return std::string("option --format needs a file name");
         options.formatFile = value;
         return std::string();
       }},
      {"--help", nullptr, "show this text and exit",
       [](CliOptions& options, const std::string&) {
         options.showHelp = true;
         return std::string();
       }},
      {"--plot", "FILE",
       "write the picture of the graph to FILE after every PLOT; the extension\n"
       "(.bmp, .png, .jpg, .emf or .svg) picks the format",
       [](CliOptions& options, const std::string& value) {
         return StorePlotFile(options.plot, value);
       }},
      {"--plot-size", "WxH", "size of the picture in pixels (default 691x459)",
       [](CliOptions& options, const std::string& value) {
         return StorePlotSize(options.plot, value);
       }},
  };
  return kOptions;
}

const OptionEntry* FindOption(std::string_view name) {
  for (const OptionEntry& entry : Options()) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

}  // namespace

OptionsResult ParseOptions(const std::vector<std::string>& arguments) {
  OptionsResult result;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      if (!result.options.programFile.empty()) {
        result.error = "only one program file can be run: '" + argument + "'";
        return result;
      }
      result.options.programFile = argument;
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // "--name value" or "--name=value".
    const size_t equals = argument.find('=');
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
        value = arguments[++i];
      } else {
        result.error = "option " + name + " needs an argument (" + entry->argument + ")";
        return result;
      }
    } else if (equals != std::string::npos) {
      result.error = "option " + name + " takes no argument";
      return result;
    }
    result.error = entry->store(result.options, value);
    if (!result.error.empty()) return result;
  }
  if (!result.options.formatFile.empty() && !result.options.programFile.empty()) {
    result.error = "--format takes the place of a program file: '" +
                   result.options.programFile + "'";
  }
  return result;
}

std::string HelpText(const std::string& programName) {
  std::string text = "Usage: " + programName + " [OPTION]... [FILE]\n"
                     "Orvanta calculator on the console.\n"
                     "\n"
                     "Without FILE, every line of standard input is one calculator command; a\n"
                     "line ending in \"_\" continues on the next one. On a terminal there is a\n"
                     "prompt, line editing and a history of commands; Ctrl-C stops a running\n"
                     "command and Ctrl-D ends the session. When standard input or output is\n"
                     "not a terminal, standard output carries the results alone.\n"
                     "With FILE, the BASIC program in FILE is run; the exit status is 1 when\n"
                     "the run reported an error or was stopped, 0 otherwise.\n"
                     "With --format FILE, the program text of FILE is written to standard\n"
                     "output re-indented, in its stored form.\n"
                     "Messages and questions go to standard error.\n"
                     "\n"
                     "Options:\n";
  for (const auto& entry : Options()) {
    std::string head = std::string("  ") + entry.name;
    if (entry.argument) head += std::string(" ") + entry.argument;
    std::string help = entry.help;
    for (size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
      help.insert(at + 1, 26, ' ');
    }
    if (head.size() < 25) {
      text += head + std::string(26 - head.size(), ' ') + help + "\n";
    } else {
      text += head + "\n" + std::string(26, ' ') + help + "\n";
    }
  }
  return text;
}

}  // namespace orvanta
