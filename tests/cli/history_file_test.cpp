/*
 * Checks which path is given for the history file from a state folder and a home folder, each
 * passed as a C string that may be null. The tests share a fixture that gives each one its own
 * temporary folder and removes it afterwards.
 */
#include "cli/history_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "unique_folder.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;

class HistoryFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = UniqueTempFolder("orvanta_history_");
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string In(const std::string& name) const { return (folder_ / name).string(); }
  fs::path folder_;
};

TEST_F(HistoryFileTest, LiesInTheStateFolderWhichIsMade) {
  const std::string state = In("state");
  EXPECT_EQ(HistoryFilePath(state.c_str(), In("home").c_str()), In("state/orvanta/history"));
  EXPECT_TRUE(fs::is_directory(In("state/orvanta")));
}

// Null, empty and relative values are all treated as no state folder.
TEST_F(HistoryFileTest, WithoutAnAbsoluteStateFolderItIsBelowHome) {
  const std::string home = In("home");
  const std::string expected = In("home/.local/state/orvanta/history");
  EXPECT_EQ(HistoryFilePath(nullptr, home.c_str()), expected);
  EXPECT_EQ(HistoryFilePath("", home.c_str()), expected);
  EXPECT_EQ(HistoryFilePath("relative/state", home.c_str()), expected);
}

TEST_F(HistoryFileTest, NoUsableFolderMeansNoHistory) {
  EXPECT_EQ(HistoryFilePath(nullptr, nullptr), "");
  EXPECT_EQ(HistoryFilePath(nullptr, ""), "");
  // A file where the folder should be.
  std::ofstream(In("taken")) << "x";
  // A regular file cannot hold a subfolder, and the null home leaves nothing to fall back to.
  EXPECT_EQ(HistoryFilePath(In("taken").c_str(), nullptr), "");
}

}  // namespace
}  // namespace orvanta
