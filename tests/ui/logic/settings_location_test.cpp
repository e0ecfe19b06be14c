/*
 * Tests the choice of the settings file. SettingsFileBesideProgram derives a name from the
 * program's path; SettingsFilePath decides between that file and orvanta.ini in the configuration
 * folder, by what exists on disk and whether the program's folder can be written. The cases run in
 * real temporary folders, and one test passes its own writability check to SettingsFilePath.
 */
#include "ui/logic/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ui/logic/temp_folder.h"

namespace orvanta {
namespace {

using ui_test::TempFolder;

TEST(SettingsLocation, FileBesideProgramReplacesTheExtension) {
  EXPECT_EQ(SettingsFileBesideProgram("/opt/orvanta/bin/orvanta"), "/opt/orvanta/bin/orvanta.ini");
  EXPECT_EQ(SettingsFileBesideProgram("/opt/orvanta/bin/orvanta.exe"), "/opt/orvanta/bin/orvanta.ini");
  EXPECT_EQ(SettingsFileBesideProgram("/opt/v1.2/orvanta"), "/opt/v1.2/orvanta.ini");  // a dot of a folder
  // A trailing dot counts as an empty extension and is replaced, not doubled.
  EXPECT_EQ(SettingsFileBesideProgram("/opt/calc."), "/opt/calc.ini");
  EXPECT_EQ(SettingsFileBesideProgram(""), "");
}

TEST(SettingsLocation, WritableProgramFolderKeepsTheFileBesideTheProgram) {
  TempFolder folder;
  // No settings file exists yet; being able to create one in the program's folder is enough.
  EXPECT_EQ(SettingsFilePath(folder / "orvanta", "/home/u/.config/Orvanta"), folder / "orvanta.ini");
}

TEST(SettingsLocation, MissingProgramFolderFallsBackToTheConfigurationFolder) {
  TempFolder folder;
  std::string exe = folder / "no/such/folder/orvanta";
  EXPECT_EQ(SettingsFilePath(exe, folder / "config"), folder / "config/orvanta.ini");
  EXPECT_EQ(SettingsFilePath(exe, folder / "config/"), folder / "config/orvanta.ini");
  // With no configuration folder to fall back to, the path beside the program is returned although
  // its folder is missing.
  EXPECT_EQ(SettingsFilePath(exe, ""), folder / "no/such/folder/orvanta.ini");
}

TEST(SettingsLocation, SettingsNameThatIsAFolderIsNotUsed) {
  TempFolder folder;
  // A directory takes the name, so no settings file can be created or read there.
  std::filesystem::create_directory(folder / "orvanta.ini");
  EXPECT_EQ(SettingsFilePath(folder / "orvanta", folder / "config"), folder / "config/orvanta.ini");
}

TEST(SettingsLocation, ReadOnlyProgramFolderUsesAnExistingFileOrTheConfigurationFolder) {
  if (ui_test::RunningAsRoot()) GTEST_SKIP() << "root may write into any folder";
  TempFolder folder;
  std::filesystem::create_directory(folder / "bin");
  // Mode 0555 takes away write permission, which root would ignore; hence the skip above.
  ASSERT_EQ(::chmod((folder / "bin").c_str(), 0555), 0);
  EXPECT_EQ(SettingsFilePath(folder / "bin/orvanta", folder / "config"), folder / "config/orvanta.ini");
  // Write permission has to come back for a moment so that the test can put the file there.
  ASSERT_EQ(::chmod((folder / "bin").c_str(), 0755), 0);
  folder.Write("bin/orvanta.ini", "fpGraph=1\n");
  ASSERT_EQ(::chmod((folder / "bin").c_str(), 0555), 0);
  EXPECT_EQ(SettingsFilePath(folder / "bin/orvanta", folder / "config"), folder / "bin/orvanta.ini");
  ::chmod((folder / "bin").c_str(), 0755);
}

// The same rule with the folder's writability answered by the test, so that it is
// checked also where the tests run as root.
TEST(SettingsLocation, FolderThatCannotBeWrittenUsesAnExistingFileOrTheConfigurationFolder) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "bin");
  std::vector<std::string> asked;
  const auto readOnly = [&](const std::string& path) {
    asked.push_back(path);
    return false;
  };
  EXPECT_EQ(SettingsFilePath(folder / "bin/orvanta", folder / "config", readOnly),
            folder / "config/orvanta.ini");
  // One question, about the folder and not about the file inside it.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], folder / "bin");
  const auto writable = [](const std::string&) { return true; };
  EXPECT_EQ(SettingsFilePath(folder / "bin/orvanta", folder / "config", writable),
            folder / "bin/orvanta.ini");
  folder.Write("bin/orvanta.ini", "fpGraph=1\n");
  EXPECT_EQ(SettingsFilePath(folder / "bin/orvanta", folder / "config", readOnly),
            folder / "bin/orvanta.ini");
}

TEST(SettingsLocation, ExistingFileBesideProgramIsUsedEvenWhereNothingCanBeWritten) {
  TempFolder folder;
  folder.Write("orvanta.ini", "fpGraph=1\n");
  EXPECT_EQ(SettingsFilePath(folder / "orvanta", folder / "config"), folder / "orvanta.ini");
}

}  // namespace
}  // namespace orvanta
