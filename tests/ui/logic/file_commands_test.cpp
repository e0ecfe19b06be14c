/*
 * Checks the pure rules behind the open and save dialogs: which action a chosen path leads to, and
 * which titles, default extensions and filters the dialogs get. Two parameterised suites share one
 * row type, and each feeds its rows to one function, comparing both the action and the command
 * text. The plain tests below them compare the dialog setups for the calculator and the editor,
 * and the conversion of a bar-separated filter into the form Qt's file dialogs take.
 */
#include "ui/logic/file_commands.h"
#include "param_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

struct FileCase {
  bool calculator;
  const char* name;
  FileAction action;
  const char* command;  // empty when the action is not a command
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FileCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << (c.calculator ? "calculator " : "editor ") << orvanta::testing::Quoted(c.name);
}

// The two fixtures are empty but must stay separate: rows are bound to a fixture, so a shared one
// would run the open rows through the save test and the other way round.
class OpenCommands : public ::testing::TestWithParam<FileCase> {};
class SaveCommands : public ::testing::TestWithParam<FileCase> {};

TEST_P(OpenCommands, ChosenFileGivesAction) {
  FileCommand command = OpenFileCommand(GetParam().calculator, GetParam().name);
  EXPECT_EQ(command.action, GetParam().action) << GetParam().name;
  EXPECT_EQ(command.command, GetParam().command) << GetParam().name;
}

TEST_P(SaveCommands, ChosenFileGivesAction) {
  FileCommand command = SaveFileCommand(GetParam().calculator, GetParam().name);
  EXPECT_EQ(command.action, GetParam().action) << GetParam().name;
  EXPECT_EQ(command.command, GetParam().command) << GetParam().name;
}

constexpr bool kCalculator = true;
constexpr bool kEditor = false;
constexpr FileAction kCommand = FileAction::ExecuteCommand;

// The calculator loads a file when the first three characters after the dot of the file name are
// bas or inc in either letter case, and otherwise issues Open. So a.bas2 loads while a.ba, one
// character short, does not. The path goes into the command between quotes with its case
// unchanged. The editor opens the file itself whatever the extension, so its command stays empty.
INSTANTIATE_TEST_SUITE_P(
    Extensions, OpenCommands,
    ::testing::Values(FileCase{kCalculator, "/w/a.BAS", kCommand, "load\"/w/a.BAS\""},
                      FileCase{kCalculator, "/w/a.inc", kCommand, "load\"/w/a.inc\""},
                      FileCase{kCalculator, "/w/a.bas2", kCommand, "load\"/w/a.bas2\""},  // three characters count
                      FileCase{kCalculator, "/w/a.hst", kCommand, "Open\"/w/a.hst\""},
                      FileCase{kCalculator, "/w/a.txt", kCommand, "Open\"/w/a.txt\""},
                      FileCase{kCalculator, "/w/a", kCommand, "Open\"/w/a\""},
                      FileCase{kCalculator, "/w.bas/a", kCommand, "Open\"/w.bas/a\""},  // a folder's dot
                      FileCase{kCalculator, "/w/a.ba", kCommand, "Open\"/w/a.ba\""},
                      FileCase{kEditor, "/w/a.hst", FileAction::OpenInEditor, ""},
                      FileCase{kEditor, "/w/a.bas", FileAction::OpenInEditor, ""},
                      FileCase{kEditor, "/w/a", FileAction::OpenInEditor, ""}));

// In the calculator hst, lst and a missing extension start a diary command, while txt, bas and inc
// save the window's text. The editor saves text in each of its rows, even for hst and for no
// extension, which mean a diary in the calculator.
INSTANTIATE_TEST_SUITE_P(
    Extensions, SaveCommands,
    ::testing::Values(FileCase{kCalculator, "/w/w.hst", kCommand, "diary\"/w/w.hst\""},
                      FileCase{kCalculator, "/w/w", kCommand, "diary\"/w/w\""},
                      FileCase{kCalculator, "/w/w.lst", kCommand, "diary\"/w/w.lst\""},
                      FileCase{kCalculator, "/w/w.txt", FileAction::SaveWindowText, ""},
                      FileCase{kCalculator, "/w/w.TXT", FileAction::SaveWindowText, ""},
                      FileCase{kCalculator, "/w/w.bas", FileAction::SaveWindowText, ""},
                      FileCase{kCalculator, "/w/w.inc", FileAction::SaveWindowText, ""},
                      FileCase{kEditor, "/w/w.hst", FileAction::SaveWindowText, ""},
                      FileCase{kEditor, "/w/w", FileAction::SaveWindowText, ""}));

TEST(FileDialogs, CalculatorAndEditorPrepareTheirDialogs) {
  FileDialogSetup open = OpenDialogSetup(kCalculator);
  EXPECT_EQ(open.title, " Открытие списка команд(или Basic-модуля)");
  EXPECT_EQ(open.defaultExtension, "hst");
  EXPECT_EQ(open.filter,
            "History-files (*.hst)|*.hst|History files (*.txt)|*.txt|"
            "Basic-files   (*.bas)|*.bas|Basic moduls  (*.inc)|*.inc|All files     (*.*)  |*.*");
  // The Qt form joins entries with two semicolons and drops the patterns, since each description
  // here already shows its own. The blanks that pad the last description before its bar are gone
  // too.
  EXPECT_EQ(open.qtFilter,
            "History-files (*.hst);;History files (*.txt);;Basic-files   (*.bas);;Basic moduls  (*.inc);;"
            "All files     (*.*)");

  FileDialogSetup editorOpen = OpenDialogSetup(kEditor);
  EXPECT_EQ(editorOpen.title, " Открытие пакета Basic-подпрограмм");
  EXPECT_EQ(editorOpen.defaultExtension, "bas");
  EXPECT_EQ(editorOpen.filter, "Basic-files   (*.bas)|*.bas|Basic moduls  (*.inc)|*.inc|All files     (*.*)  |*.*");

  FileDialogSetup save = SaveDialogSetup(kCalculator);
  EXPECT_EQ(save.title, " Сохранение рабочего листа (или списка ввода)");
  EXPECT_EQ(save.defaultExtension, "hst");
  EXPECT_EQ(save.qtFilter, "History-files (*.hst);;Text     files(*.txt);;All files     (*.*)");

  FileDialogSetup editorSave = SaveDialogSetup(kEditor);
  EXPECT_EQ(editorSave.title, " Сохранение введенной программы\nили результатов ее работы");
  // A title bar has one line: the break is shown as a blank.
  EXPECT_EQ(WindowTitleOf(editorSave.title), " Сохранение введенной программы или результатов ее работы");
  // A carriage return with its line feed becomes one blank, not two, and a lone carriage return
  // also becomes a blank.
  EXPECT_EQ(WindowTitleOf("a\r\nb\rc"), "a b c");
  // A title without a break comes back unchanged, including its leading blank.
  EXPECT_EQ(WindowTitleOf(save.title), save.title);
  EXPECT_EQ(editorSave.defaultExtension, "bas");
  EXPECT_EQ(editorSave.filter,
            "Basic-files   (*.bas)|*.bas|Basic moduls  (*.inc)|*.inc|Text     files(*.txt)|*.txt|"
            "All files     (*.*)  |*.*");
}

TEST(FileDialogs, QtFilterAddsPatternsTheDescriptionDoesNotShow) {
  // The description lacks the pattern, so it is appended in brackets; the bar at the end adds no
  // empty entry.
  EXPECT_EQ(QtFileFilter("Programs|*.bas|"), "Programs (*.bas)");
  // Qt separates patterns inside the brackets with blanks, so the semicolon of the source has to
  // turn into one.
  EXPECT_EQ(QtFileFilter("Pictures|*.bmp;*.jpg|All|*"), "Pictures (*.bmp *.jpg);;All (*)");
  EXPECT_EQ(QtFileFilter("|*.x"), "(*.x)");
  EXPECT_EQ(QtFileFilter(""), "");
  // A description with no pattern after it yields no entry at all.
  EXPECT_EQ(QtFileFilter("lonely description"), "");
}

}  // namespace
}  // namespace orvanta
