#pragma once
// The Open and Save commands of the main menu: how their file dialogs are prepared
// for the document at hand, and what the chosen file name then does.

#include <string>
#include <string_view>

#include "foundations/str255.h"

namespace orvanta {

// The dialog filters as description|pattern lists.
inline constexpr std::string_view kCommandListFilter = "History-files (*.hst)|*.hst|History files (*.txt)|*.txt|";
inline constexpr std::string_view kProgramFilter = "Basic-files   (*.bas)|*.bas|Basic moduls  (*.inc)|*.inc|";
inline constexpr std::string_view kAllFilesFilter = "All files     (*.*)  |*.*";
inline constexpr std::string_view kWorkSheetFilter = "History-files (*.hst)|*.hst|Text     files(*.txt)|*.txt|";
inline constexpr std::string_view kTextFilter = "Text     files(*.txt)|*.txt|";

struct FileDialogSetup {
  std::string title;             // UTF-8
  std::string filter;            // description|pattern|... as above
  std::string qtFilter;          // the same in Qt's syntax, see QtFileFilter
  std::string defaultExtension;  // without the dot
};

// A title as a window's title bar shows it: a title bar has one line, so each line
// break of the title (" Сохранение введенной программы", a break, "или результатов
// ее работы") is shown as a blank.
std::string WindowTitleOf(std::string_view title);

// calculator: a calculator document is open (the interpreter's Modes.LowerCaseDialect);
// otherwise an editor or program document.
FileDialogSetup OpenDialogSetup(bool calculator);
FileDialogSetup SaveDialogSetup(bool calculator);

// "Desc|pattern|Desc|pattern|" as Qt's "Desc (pattern);;Desc (pattern)": each
// description loses its trailing blanks and gets " (pattern)" unless it already ends
// with "(pattern)"; the ";" between several patterns becomes a blank.
std::string QtFileFilter(std::string_view filter);

enum class FileAction {
  ExecuteCommand,  // hand `command` to the command window's ExecuteCommand
  OpenInEditor,    // empty the command window and OpenDocument(file, documentCodePage)
  SaveWindowText,  // write the command window's whole text to the file
};

struct FileCommand {
  FileAction action;
  std::string command;  // Windows-1251, for ExecuteCommand: Open"<name>", load"<name>" or diary"<name>"
};

// fullName: the chosen file's full name, Windows-1251. The extension is compared
// upper-cased and at most three characters long ("a.bas2" counts as BAS).
// Open in a calculator document: load"<name>" for BAS and INC, else Open"<name>";
// otherwise the file opens in the editor.
FileCommand OpenFileCommand(bool calculator, const Str255& fullName);
// Save in a calculator document: diary"<name>" unless the extension is BAS, INC or TXT;
// otherwise (and always for an editor document) the window's text is saved.
FileCommand SaveFileCommand(bool calculator, const Str255& fullName);

}  // namespace orvanta
