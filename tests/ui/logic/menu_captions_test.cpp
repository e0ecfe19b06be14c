/*
 * Tests how a caption file renames menu items: ReadMenuCaptions turns its lines into pairs of name
 * and caption, INitParserMnu applies a file to a tree, and MenuCaptionFilePath finds the file. The
 * trees here are plain Node vectors, reached through the callbacks that AccessTo fills in. Entries
 * read from a file hold Windows-1251 bytes, while the captions that arrive in a tree are UTF-8,
 * which is why the expected texts are written differently in the tests.
 */
#include "ui/logic/menu_captions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ui/logic/temp_folder.h"

namespace orvanta {
namespace {

using ui_test::TempFolder;

// A menu tree of the test's own, reached through MenuTreeAccess like a window's menu.
struct Node {
  std::string name;
  std::string caption;
  std::vector<Node> children = {};
};

// The handles are addresses of nodes inside the vectors, and topLevel is captured by reference.
// The vector must therefore outlive the returned access and must not grow while handles are in
// use.
MenuTreeAccess AccessTo(std::vector<Node>& topLevel) {
  MenuTreeAccess access;
  access.children = [&topLevel](void* item) {
    // A null item asks for the top level, any other for the children of that node.
    std::vector<Node>& nodes = item ? static_cast<Node*>(item)->children : topLevel;
    std::vector<void*> handles;
    for (Node& node : nodes) handles.push_back(&node);
    return handles;
  };
  access.componentName = [](void* item) { return static_cast<Node*>(item)->name; };
  access.setCaption = [](void* item, const std::string& caption) { static_cast<Node*>(item)->caption = caption; };
  return access;
}

std::vector<Node> MainMenu() {
  return {{"miFileMenu", "&Файл", {{"miNew", "&Новый"}, {"miOpen", "&Открыть..."}}},
          {"miViewMenu", "&Вид", {{"miPanelsMenu", "П&анели", {{"miCalculator", "&Калькулятор"}}}}},
          {"miHelpMenu", "&Справка", {{"miHelp", "&Orvanta"}, {"miAbout", "&Про программу"}}}};
}

// Its help submenu lists miAbout before miHelp, the reverse of MainMenu, so matching by position
// instead of by name would show up.
std::vector<Node> GraphMenu() {
  return {{"miFileMenu", "&Файл", {{"miSave", "&Сохранить..."}}},
          {"miHelpMenu", "&Справка", {{"miAbout", "&О программе"}, {"miHelp", "&График"}}}};
}

// Ten lines give five entries. Four have no "=", and "=miOpen=Open" has nothing before its first
// one, so both miOpen lines are dropped.
const std::string kCaptionFile =
    "[Menu]\n"
    "; captions in English\n"
    "\n"
    "=miOpen=Open\n"
    "miOpen\n"
    "miHelp=Справка\n"
    "miNew = Новый\n"
    "miCalculator=Calc = 1\n"
    "mifilemenu=File\n"
    " miAbout=About\n";

TEST(MenuCaptions, LinesBecomeEntriesByTheFirstEquals) {
  TempFolder folder;
  auto entries = ReadMenuCaptions(folder.Write("c.mnu", kCaptionFile));
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].name, "miHelp");
  EXPECT_EQ(entries[0].caption, "\xD1\xEF\xF0\xE0\xE2\xEA\xE0");  // Справка in Windows-1251
  EXPECT_EQ(entries[1].name, "miNew ");
  // Blanks on either side of "=" belong to the name and the caption; nothing is trimmed.
  EXPECT_EQ(entries[1].caption, " \xCD\xEE\xE2\xFB\xE9");
  EXPECT_EQ(entries[2].name, "miCalculator");
  EXPECT_EQ(entries[2].caption, "Calc = 1");
  EXPECT_EQ(entries[3].name, "mifilemenu");
  EXPECT_EQ(entries[4].name, " miAbout");
}

TEST(MenuCaptions, EntriesChangeEveryItemOfTheExactNameInEveryTree) {
  TempFolder folder;
  std::string path = folder.Write("c.mnu", kCaptionFile);
  std::vector<Node> main = MainMenu(), graph = GraphMenu();
  INitParserMnu(AccessTo(main), path);
  INitParserMnu(AccessTo(graph), path);

  EXPECT_EQ(main[2].children[0].caption, "Справка");
  EXPECT_EQ(graph[1].children[1].caption, "Справка");
  EXPECT_EQ(main[1].children[0].children[0].caption, "Calc = 1");  // at any depth
  // "miNew " (blank before "="), "mifilemenu" and " miAbout" name no item.
  EXPECT_EQ(main[0].children[0].caption, "&Новый");
  EXPECT_EQ(main[0].caption, "&Файл");
  EXPECT_EQ(main[2].children[1].caption, "&Про программу");
  EXPECT_EQ(graph[1].children[0].caption, "&О программе");
  EXPECT_EQ(main[0].children[1].caption, "&Открыть...");
}

TEST(MenuCaptions, SameNameTwiceInOneTreeAndLaterEntriesWin) {
  TempFolder folder;
  // miHelp sits at the top, inside another miHelp and under miX, so the search must go on below an
  // item that already matched.
  std::vector<Node> tree = {{"miHelp", "a", {{"miHelp", "b"}}}, {"miX", "c", {{"miHelp", "d"}}}};
  INitParserMnu(AccessTo(tree), folder.Write("c.mnu", "miHelp=first\nmiHelp=second\n"));
  EXPECT_EQ(tree[0].caption, "second");
  EXPECT_EQ(tree[0].children[0].caption, "second");
  EXPECT_EQ(tree[1].caption, "c");
  EXPECT_EQ(tree[1].children[0].caption, "second");
}

TEST(MenuCaptions, Windows1251AndUtf8FilesGiveTheSameCaptions) {
  TempFolder folder;
  std::vector<Node> fromUtf8 = MainMenu(), fromWindows = MainMenu();
  // The carriage return of the line end must not end up in the caption.
  INitParserMnu(AccessTo(fromUtf8), folder.Write("u.mnu", "miNew=Создать\r\n"));
  INitParserMnu(AccessTo(fromWindows), folder.Write("w.mnu", "miNew=\xD1\xEE\xE7\xE4\xE0\xF2\xFC\r\n"));
  EXPECT_EQ(fromUtf8[0].children[0].caption, "Создать");
  EXPECT_EQ(fromWindows[0].children[0].caption, "Создать");
}

TEST(MenuCaptions, MissingFolderOrUnreadableFilesDoNothing) {
  TempFolder folder;
  std::vector<Node> tree = MainMenu();
  INitParserMnu(AccessTo(tree), folder / "missing.mnu");
  INitParserMnu(AccessTo(tree), folder.Path());
  INitParserMnu(AccessTo(tree), "");
  EXPECT_TRUE(ReadMenuCaptions(folder.Path()).empty());
  EXPECT_EQ(tree[2].children[0].caption, "&Orvanta");
  EXPECT_EQ(tree[0].caption, "&Файл");
}

TEST(MenuCaptions, FileNamedBySettingsIsFoundAsGivenOrBesideTheProgram) {
  TempFolder folder;
  // Only the folder of this path is created; no program file needs to exist.
  std::string exe = folder / "bin/orvanta";
  std::filesystem::create_directory(folder / "bin");
  std::string given = folder.Write("english.txt", "miNew=New\n");
  std::string beside = folder.Write("bin/english.mnu", "miNew=New\n");
  // A path that exists as given wins, here with its txt extension kept.
  EXPECT_EQ(MenuCaptionFilePath(Str255(given), exe), given);
  EXPECT_EQ(MenuCaptionFilePath("english", exe), beside);
  EXPECT_EQ(MenuCaptionFilePath("english.lng", exe), beside);  // the extension becomes mnu
  EXPECT_EQ(MenuCaptionFilePath("ENGLISH", exe), folder / "bin/english.mnu");  // letter case ignored
  // No file found gives an empty path, which INitParserMnu takes without changing the menu.
  EXPECT_EQ(MenuCaptionFilePath("german", exe), "");
  EXPECT_EQ(MenuCaptionFilePath("", exe), "");
}

}  // namespace
}  // namespace orvanta
