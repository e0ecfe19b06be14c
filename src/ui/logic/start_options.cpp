/*
 * Turns the program's arguments into StartOptions: what to open, in which mode, with which code
 * page and flags, and which messages to show. Arguments become Windows-1251 words, the first word
 * may choose the mode and move the file name to the second, and a pass over all words sets flags
 * and reports unknown ones. Only then is the file name resolved and a mode still undecided taken
 * from it. FindInformationRequest looks at the raw arguments instead, and the remaining functions
 * compose texts.
 */
#include "ui/logic/start_options.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/string_primitives.h"
#include "foundations/file_names.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "foundations/version.h"

namespace orvanta {

namespace {

// Only these words lose their leading marks, so a new word must be added here, in upper case,
// before "-WORD" is recognised in ParseCommandLine.
constexpr std::array<std::string_view, 13> kCommandWords = {
    "RUN", "LST", "MAT", "M", "ED", "EDITOR", "INDIC", "DW", "KOIW", "ISOW", "WW", "AH", "H"};

// Words that are never taken as the file name.
constexpr std::array<std::string_view, 9> kNotFileNames = {"H",  "INDIC", "ED",   "EDITOR", "AH",
                                                           "DW", "KOIW",  "ISOW", "WW"};

// Words accepted anywhere without effect on the file name (ED, EDITOR and INDIC have
// their own effect).
constexpr std::array<std::string_view, 6> kAcceptedWords = {"AH", "RUN", "DW", "WW", "KOIW", "ISOW"};

// In the order they are looked for: the last one present wins.
constexpr std::array<std::pair<std::string_view, CodePage>, 4> kCodePageWords = {
    {{"DW", CodePage::kCp866},
     {"KOIW", CodePage::kKoi8R},
     {"ISOW", CodePage::kIso8859_5},
     {"WW", CodePage::kWindows1251}}};

// The help text quotes this wording, so the two have to change together.
constexpr const char* kUnknownParameterMessage = "unknouwn command line parameter ";

template <size_t N>
bool IsOneOf(const Str255& word, const std::array<std::string_view, N>& words) {
  for (std::string_view w : words)
    if (word.View() == w) return true;
  return false;
}

bool IsPrefixMark(unsigned char ch) { return ch == '-' || ch == '/'; }

// An argument as Windows-1251: UTF-8 holding non-ASCII text is converted, anything
// else is taken byte for byte.
Str255 ArgumentText(const std::string& argument) {
  if (HasNonAscii(argument) && IsValidUtf8(argument)) return Utf8ToStr255(argument);
  return Str255(argument);
}

// The letter case of the extension does not matter: "list.Txt" is a program list. A name with any
// other extension, or none, is a program to run.
StartMode ModeFromExtension(const Str255& fileName) {
  Str255 extension = UpperCase866(ExtensionOf(fileName));
  if (extension == "MAT" || extension == "M") return StartMode::Calculator;
  if (extension == "TXT" || extension == "LST") return StartMode::ProgramList;
  return StartMode::ProgramFile;
}

}  // namespace

// Str255 counts characters from 1, so start still at 1 means there was no mark. "-ED" gives "ED",
// but "/home/a.bas" comes back whole, since what follows its slash is no command word; that keeps
// absolute paths usable as file names.
Str255 CommandLineWord(const Str255& argument) {
  int start = 1;
  while (start <= argument.Length() && IsPrefixMark(argument[start])) ++start;
  if (start == 1) return argument;
  Str255 rest = CopyFrom(argument, start);
  return IsOneOf(UpperAscii(rest), kCommandWords) ? rest : argument;
}

// A name with no file behind it is returned unchanged rather than emptied, so the mode can still
// be chosen from its extension.
Str255 ExistingFileName(const Str255& name) {
  if (name.Empty()) return name;
  std::string resolved = ResolveFileName(name);
  if (!FileExistsStr(name) || resolved == name.View()) return name;
  return ArgumentText(resolved);
}

StartOptions ParseCommandLine(const std::vector<std::string>& arguments) {
  std::vector<Str255> words;     // as typed, prefix marks of command words dropped
  std::vector<Str255> upper;     // the same upper-cased, for comparisons
  for (const std::string& argument : arguments) {
    // Empty arguments are dropped before counting, so word numbers, including the one in the
    // message, count only the words that remain.
    if (argument.empty()) continue;
    words.push_back(CommandLineWord(ArgumentText(argument)));
    upper.push_back(UpperAscii(words.back()));
  }
  // Words are numbered from 1, and a number past the end gives an empty text, so "RUN" alone
  // simply leaves no file name.
  auto word = [&](size_t n) { return n <= words.size() ? words[n - 1] : Str255(); };
  auto upperWord = [&](size_t n) { return n <= upper.size() ? upper[n - 1] : Str255(); };

  StartOptions options;
  options.fileParameter = word(1);

  // The outer loop runs over the table, not the arguments, so table order decides: "WW DW" and "DW
  // WW" both end with Windows-1251.
  for (const auto& [name, codePage] : kCodePageWords)
    for (const Str255& w : upper)
      if (w.View() == name) options.documentCodePage = codePage;

  Str255 first = upperWord(1);
  if (first == "RUN") {
    options.runFlag = true;
    options.fileParameter = word(2);
    options.startMode = StartMode::ProgramFile;
  } else if (first == "LST") {
    options.fileParameter = word(2);
    options.startMode = StartMode::ProgramList;
  } else if (first == "MAT" || first == "M") {
    options.startMode = StartMode::Calculator;
    options.fileParameter = word(2);
  }

  // Either the first or the second word may have been taken as the file; "RUN ED" would otherwise
  // look for a file named ED.
  if (IsOneOf(UpperAscii(options.fileParameter), kNotFileNames)) options.fileParameter.Clear();

  for (size_t n = 1; n <= upper.size(); ++n) {
    const Str255& w = upper[n - 1];
    if (w == "INDIC") {
      options.positionFlag = true;
    } else if (w == "ED" || w == "EDITOR") {
      options.editorFlag = true;
      // A mode set by the first word stays: "RUN a.bas ED" keeps runFlag and gains editorFlag.
      if (options.startMode == StartMode::Undecided) options.startMode = StartMode::ProgramFile;
    } else if (IsOneOf(w, kAcceptedWords) || n <= 2 || options.runFlag) {
      // accepted
    } else {
      // With "a.bas x y" the third word lands here: the message ends in 3, the file name is
      // dropped, and the empty name then selects the calculator below.
      options.messages.push_back(kUnknownParameterMessage + std::to_string(n));
      options.fileParameter.Clear();
    }
  }

  // This has to follow the loop, which may clear the name, and come before the mode is chosen,
  // which reads the extension of the resolved name.
  options.fileParameter = ExistingFileName(options.fileParameter);
  if (options.startMode == StartMode::Undecided && options.fileParameter.Empty())
    options.startMode = StartMode::Calculator;
  if (options.startMode == StartMode::Undecided) options.startMode = ModeFromExtension(options.fileParameter);
  return options;
}

StartOptions ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  // The program's own name at index 0 is skipped. A null argv gives no arguments, and a null entry
  // becomes an empty text that the other overload drops.
  for (int i = 1; argv && i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
  return ParseCommandLine(arguments);
}

// The first match in argument order wins. The comparison is exact, so "-H" is no request here. It
// has to be asked separately because ParseCommandLine does not know "--help" and would take it, as
// first word, for a file name.
InformationRequest FindInformationRequest(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") return InformationRequest::kHelp;
    if (argument == "--version") return InformationRequest::kVersion;
  }
  return InformationRequest::kNone;
}

std::string DesktopVersionText() { return std::string("orvanta (Orvanta) ") + kOrvantaVersion + "\n"; }

// The rules described here are coded in ParseCommandLine and its word lists, so a change there
// needs the same change in this text.
std::string DesktopHelpText(const std::string& languageHelpFile) {
  return "Usage: orvanta [WORD]... [FILE] [WORD]...\n"
         "Orvanta calculator on the desktop.\n"
         "\n"
         "Without FILE a calculator document opens. FILE is run as a BASIC program;\n"
         "with the extension .mat or .m it is a command list replayed in a calculator\n"
         "document, with .txt or .lst a list of program files run one after another.\n"
         "\n"
         "Words, in any letter case; a leading run of \"-\" or \"/\" is dropped (-ED is\n"
         "ED, /RUN is RUN):\n"
         "  RUN FILE            (first word) run the program FILE; all later words are\n"
         "                      accepted\n"
         "  LST FILE            (first word) run every program named in the list FILE\n"
         "  M FILE, MAT FILE    (first word) open a calculator document and replay the\n"
         "                      command list FILE\n"
         "  ED, EDITOR          open FILE in the editor (an empty document without\n"
         "                      FILE); with RUN the program runs first\n"
         "  INDIC               show the file and line of each statement run in the\n"
         "                      status bar\n"
         "  DW, KOIW, ISOW, WW  read files in the code page CP866, KOI8-R, ISO 8859-5\n"
         "                      or Windows-1251 (the last of them in this order wins)\n"
         "  AH                  accepted, no effect\n"
         "  -h, --help          show this text and exit\n"
         "  --version           show the name and version and exit\n"
         "\n"
         "The second word after a first word that is a file is ignored. From the third\n"
         "word on, one the program does not know (unless the first is RUN) is reported\n"
         "in a message box, \"unknouwn command line parameter N\", and the file name is\n"
         "dropped.\n"
         "\n"
         "Settings are kept in orvanta.ini beside the program when its folder is\n"
         "writable, else in ~/.config/Orvanta/orvanta.ini.\n"
         "\n"
         "The statements and functions of the language are described in\n" +
         languageHelpFile + "\n";
}

// The quotes keep a name with blanks in one piece: my list.mat gives open "my list.mat". Since the
// command begins with "open", MakesNames refuses it and it is not replayed in a later session.
std::string CalculatorOpenCommand(const Str255& fileName) {
  std::string command = "open \"";
  command += fileName.View();
  command += '"';
  return command;
}

}  // namespace orvanta
