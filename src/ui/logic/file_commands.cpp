/*
 * Prepares the Open and Save file dialogs and turns the chosen name into an action. Setup builds
 * both forms of a dialog's filter from one description|pattern list, which Join puts together from
 * the header's pieces. After the dialog, OpenFileCommand or SaveFileCommand picks the action from
 * the document kind and the extension; nothing is executed here, the result only tells the caller
 * what to do. No state is kept between calls.
 */
#include "ui/logic/file_commands.h"

#include <algorithm>
#include <vector>

#include "engine/string_primitives.h"
#include "foundations/file_names.h"

namespace orvanta {

namespace {

constexpr char kFilterSeparator = '|';

// Adds no separator of its own: each piece but the last must end with "|", which is why
// kAllFilesFilter, having none, stands last in every list.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined += part;
  return joined;
}

FileDialogSetup Setup(std::string_view title, std::string filter, std::string_view extension) {
  FileDialogSetup setup;
  setup.title = title;
  // Must come before the move below, which gives the text of filter away.
  setup.qtFilter = QtFileFilter(filter);
  setup.filter = std::move(filter);
  setup.defaultExtension = extension;
  return setup;
}

// The extension as the file commands compare it: upper-cased, at most three characters.
Str255 ComparedExtension(const Str255& name) { return UpperCase866(ExtensionOf(name)); }

std::string QuotedCommand(const char* word, const Str255& name) {
  std::string command(word);
  command += '"';
  command += name.View();
  command += '"';
  return command;
}

}  // namespace

std::string QtFileFilter(std::string_view filter) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // The "<=" admits the empty field after a closing "|": "A|*.a|" gives "A", "*.a" and "". An
  // empty filter gives one empty field.
  while (start <= filter.size()) {
    size_t end = filter.find(kFilterSeparator, start);
    if (end == std::string_view::npos) end = filter.size();
    fields.push_back(filter.substr(start, end - start));
    start = end + 1;
  }
  std::string result;
  // Takes whole pairs only, so the empty field left by a closing "|" is dropped.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    std::string description(fields[i]);
    // Qt separates the patterns of one filter by blanks, not by ";".
    std::string pattern(fields[i + 1]);
    std::replace(pattern.begin(), pattern.end(), ';', ' ');
    while (!description.empty() && description.back() == ' ') description.pop_back();
    std::string marked = "(" + pattern + ")";
    if (!description.ends_with(marked)) description += (description.empty() ? "" : " ") + marked;
    if (!result.empty()) result += ";;";
    result += description;
  }
  return result;
}

std::string WindowTitleOf(std::string_view title) {
  std::string shown;
  for (size_t i = 0; i < title.size(); ++i) {
    // Skips the first half of a CR LF pair, so that "a\r\nb" gets one blank and not two.
    if (title[i] == '\r' && i + 1 < title.size() && title[i + 1] == '\n') continue;
    shown += title[i] == '\n' || title[i] == '\r' ? ' ' : title[i];
  }
  return shown;
}

FileDialogSetup OpenDialogSetup(bool calculator) {
  if (calculator)
    return Setup(" Открытие списка команд(или Basic-модуля)",
                 Join({kCommandListFilter, kProgramFilter, kAllFilesFilter}), "hst");
  return Setup(" Открытие пакета Basic-подпрограмм", Join({kProgramFilter, kAllFilesFilter}), "bas");
}

FileDialogSetup SaveDialogSetup(bool calculator) {
  if (calculator)
    return Setup(" Сохранение рабочего листа (или списка ввода)", Join({kWorkSheetFilter, kAllFilesFilter}), "hst");
  return Setup(" Сохранение введенной программы\nили результатов ее работы",
               Join({kProgramFilter, kTextFilter, kAllFilesFilter}), "bas");
}

FileCommand OpenFileCommand(bool calculator, const Str255& fullName) {
  if (!calculator) return {FileAction::OpenInEditor, std::string()};
  Str255 extension = ComparedExtension(fullName);
  if (extension == "BAS" || extension == "INC") return {FileAction::ExecuteCommand, QuotedCommand("load", fullName)};
  return {FileAction::ExecuteCommand, QuotedCommand("Open", fullName)};
}

FileCommand SaveFileCommand(bool calculator, const Str255& fullName) {
  Str255 extension = ComparedExtension(fullName);
  // The extension matters only for a calculator document; an editor document takes this branch
  // whatever the name.
  if (!calculator || extension == "BAS" || extension == "INC" || extension == "TXT")
    return {FileAction::SaveWindowText, std::string()};
  return {FileAction::ExecuteCommand, QuotedCommand("diary", fullName)};
}

}  // namespace orvanta
