/*
 * Checks the functions that take file names apart and rebuild them, and those that look names up
 * on disk. The first four tests are pure text work, run from tables of inputs and expected
 * results. The ResolveFileNameTest fixture builds a real scratch folder for each test and removes
 * it afterwards. Names go in as Windows-1251 with either kind of slash, and resolved paths come
 * out as UTF-8 with forward slashes.
 */
#include "foundations/file_names.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/utf8.h"

namespace orvanta {
namespace {

TEST(FileNames, ExtensionDot) {
  struct Case {
    const char* name;
    bool found;
    int position;
    const char* extension;
  };
  // Positions count from 1, and the extension is cut to three characters: "report.html" gives 7
  // and "htm". A dot followed by a later separator belongs to a folder, so "dir.old\file" has no
  // extension.
  const Case cases[] = {
      {"calc.exe", true, 5, "exe"},
      {"report.html", true, 7, "htm"},
      {"a.b.c", true, 4, "c"},
      {"file.", true, 5, ""},
      {"noext", false, 0, ""},
      {"", false, 0, ""},
      {"dir.old\\file", false, 0, ""},
      {"dir.old/file", false, 0, ""},
      {"C:\\dir.d\\f.txt", true, 11, "txt"},
      {".profile", true, 1, "pro"},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a failed search still writes 0.
    int position = -1;
    EXPECT_EQ(FindExtensionDot(Str255(c.name), position), c.found) << c.name;
    EXPECT_EQ(position, c.position) << c.name;
    EXPECT_EQ(ExtensionOf(Str255(c.name)), c.extension) << c.name;
  }
  // Only the first 64 characters after the last dot are searched for a separator.
  Str255 far = Str255("x.") + Str255(std::string(64, 'a')) + "\\b";
  // The dot is at 2 and the separator at 67, just past the searched positions 3 to 66. With 63
  // letters the separator moves to 66, is seen, and the dot no longer counts.
  int position = 0;
  EXPECT_TRUE(FindExtensionDot(far, position));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(FindExtensionDot(Str255("x.") + Str255(std::string(63, 'a')) + "\\b", position));
}

TEST(FileNames, ChangeExtension) {
  struct Case {
    const char* name;
    const char* ext;
    const char* result;
  };
  // An empty name stays empty instead of turning into ".ini", while an empty extension still
  // leaves the dot.
  const Case cases[] = {
      {"file.", "ini", "file.ini"},
      {"", "ini", ""},
      {"C:\\p\\calc.exe", "ini", "C:\\p\\calc.ini"},
      {"calc", "ini", "calc.ini"},
      {"dir.old\\file", "bas", "dir.old\\file.bas"},
      {"/home/u/orvanta", "ini", "/home/u/orvanta.ini"},
      {"x.bas", "", "x."},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeExtension(Str255(c.name), Str255(c.ext)), c.result) << c.name;

  Str255 longName(std::string(254, 'n'));  // no dot: 254 + "." + "ini" is cut to 255
  Str255 changed = ChangeExtension(longName, Str255("ini"));
  EXPECT_EQ(changed.Length(), 255);
  EXPECT_EQ(changed, Str255(std::string(254, 'n') + "."));
}

TEST(FileNames, DirectoryOf) {
  struct Case {
    const char* path;
    const char* directory;
  };
  // The separator is dropped except where the result would change meaning: after a root ("C:\",
  // "/") and after a colon, as in "a:b\c:".
  const Case cases[] = {
      {"C:\\prog\\calc.exe", "C:\\prog"},
      {"C:\\calc.exe", "C:\\"},
      {"\\calc.exe", "\\"},
      {"C:calc.exe", "C:"},
      {"calc.exe", ""},
      {"", ""},
      {"/home/u/calc", "/home/u"},
      {"/calc", "/"},
      {"C:/calc", "C:/"},
      {"a\\b\\", "a\\b"},
      {"a:b\\c:d", "a:b\\c:"},
  };
  for (const Case& c : cases) EXPECT_EQ(DirectoryOf(Str255(c.path)), c.directory) << c.path;
}

TEST(FileNames, WithTrailingBackslash) {
  struct Case {
    const char* path;
    const char* result;
  };
  // A final colon, backslash or slash already counts as a separator. An empty path stays empty,
  // because a lone backslash would mean the root.
  const Case cases[] = {
      {"C:", "C:"}, {"C:\\prog", "C:\\prog\\"}, {"", ""}, {"C:\\", "C:\\"}, {"/home/", "/home/"}, {"a", "a\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithTrailingBackslash(Str255(c.path)), c.result) << c.path;
  // A full text has no room for the backslash and keeps its length.
  EXPECT_EQ(WithTrailingBackslash(Str255(std::string(255, 'x'))).Length(), 255);
}

// A scratch folder with Progs/Test.BAS, "Тест.bas" (UTF-8 name) and an empty folder Sub.
class ResolveFileNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/orvanta_names_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/Progs");
    std::filesystem::create_directories(root_ + "/Sub");
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the test body starts.
    std::ofstream(root_ + "/Progs/Test.BAS") << "x=1\n";
    std::ofstream(root_ + "/" + Win1251ToUtf8("\xD2\xE5\xF1\xF2.bas")) << "y=2\n";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string root_;
};

TEST_F(ResolveFileNameTest, FindsNamesIgnoringAsciiCase) {
  const std::string cyrillic = Win1251ToUtf8("\xD2\xE5\xF1\xF2");  // "Тест"
  struct Case {
    std::string name;      // Windows-1251, below root_
    std::string resolved;  // below root_
  };
  // Each part of the path is matched on its own. A part with no match keeps its spelling and is
  // only converted to UTF-8, as with the missing Cyrillic folder, and ".." passes through
  // unchanged.
  const Case cases[] = {
      {"/Progs/Test.BAS", "/Progs/Test.BAS"},
      {"\\progs\\TEST.bas", "/Progs/Test.BAS"},
      {"/PROGS/test.bas", "/Progs/Test.BAS"},
      {"/progs/new.bas", "/Progs/new.bas"},  // missing file: the folder is still matched
      {"/sub/", "/Sub/"},
      {"/\xD2\xE5\xF1\xF2.BAS", "/" + cyrillic + ".bas"},
      {"/\xED\xE5\xF2/\xD4.bas", "/" + Win1251ToUtf8("\xED\xE5\xF2") + "/" + Win1251ToUtf8("\xD4.bas")},
      {"/progs/../Sub", "/Progs/../Sub"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveFileName(Str255(root_ + c.name)), root_ + c.resolved) << c.name;
  EXPECT_EQ(ResolveFileName(Str255("")), "");
}

TEST_F(ResolveFileNameTest, FileExistsForFilesOnly) {
  // The lookup resolves case and backslashes first, so this finds Progs/Test.BAS.
  EXPECT_TRUE(FileExistsStr(Str255(root_ + "\\PROGS\\test.bas")));
  EXPECT_TRUE(FileExistsStr(Str255(root_ + "/\xD2\xE5\xF1\xF2.bas")));
  EXPECT_FALSE(FileExistsStr(Str255(root_ + "/Progs")));  // a folder
  EXPECT_FALSE(FileExistsStr(Str255(root_ + "/Progs/missing.bas")));
  EXPECT_FALSE(FileExistsStr(Str255(root_ + "/\xF2\xE5\xF1\xF2.bas")));  // Cyrillic case is not folded
  EXPECT_FALSE(FileExistsStr(Str255("")));
}

}  // namespace
}  // namespace orvanta
