/*
 * Checks a command list that lives in a text file: how it is loaded, appended to, cut to its
 * latest entries and moved aside when damaged, and what message each outcome gives. Each test has
 * its own TempFolder. The tests mostly write through one KeptCommands object and then look at the
 * raw bytes or at a second object on the same path, so the file is tested and not the memory of
 * the writer. The kind passed to the constructor decides the header line and whether a repeated
 * command is kept.
 */
#include "ui/logic/kept_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/state_files.h"
#include "ui/logic/temp_folder.h"

namespace orvanta {
namespace {

using ui_test::TempFolder;
using Commands = std::vector<std::string>;

TEST(KeptCommands, WrittenAndReadBackAcrossSessions) {
  TempFolder folder;
  const std::string path = folder / "desktop-history";
  {
    KeptCommands history(path, kDesktopHistoryKind);
    EXPECT_EQ(history.Load(), KeptFileState::kMissing);
    EXPECT_TRUE(history.Add("x=1"));
    history.Add("x=1");  // a repeat of the one before is kept once
    history.Add("");     // nothing typed
    history.Add("y=\xEF\xF0\xE8\xE2\xE5\xF2");  // y=привет in Windows-1251
    history.Add("2+3");
  }
  // The file is UTF-8 with its header.
  EXPECT_EQ(folder.Read("desktop-history"),
            "#orvanta-history 1\nx=1\ny=\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n2+3\n");
  // The writing object has gone out of scope, so these commands can come only from the file. The
  // letter п goes out as D0 BF and comes back as the single byte EF.
  KeptCommands next(path, kDesktopHistoryKind);
  ASSERT_EQ(next.Load(), KeptFileState::kRead);
  EXPECT_EQ(next.Commands(), (Commands{"x=1", "y=\xEF\xF0\xE8\xE2\xE5\xF2", "2+3"}));
}

TEST(KeptCommands, KeepsTheLatestThousand) {
  TempFolder folder;
  KeptCommands history(folder / "h", kDesktopHistoryKind);
  Commands many;
  for (int i = 1; i <= kKeptHistoryEntries + 5; ++i) many.push_back("a=" + std::to_string(i));
  // With N entries kept, N + 5 numbered commands and last make N + 6. The six oldest, a=1 to a=6,
  // are dropped, so the list begins with a=7.
  history.Replace(many);
  history.Add("last");
  KeptCommands read(folder / "h", kDesktopHistoryKind);
  ASSERT_EQ(read.Load(), KeptFileState::kRead);
  ASSERT_EQ(read.Commands().size(), static_cast<size_t>(kKeptHistoryEntries));
  EXPECT_EQ(read.Commands().front(), "a=7");
  EXPECT_EQ(read.Commands().back(), "last");
}

TEST(KeptCommands, TwoWindowsAtOnceKeepBothTheirCommands) {
  TempFolder folder;
  const std::string path = folder / "h";
  KeptCommands first(path, kDesktopHistoryKind);
  KeptCommands second(path, kDesktopHistoryKind);
  first.Load();
  second.Load();
  // Each window adds after both have loaded, and the file gets a=1, b=2, c=3 in turn. Add has to
  // extend the file as it stands; writing out its own list would lose b=2.
  first.Add("a=1");
  second.Add("b=2");
  first.Add("c=3");
  EXPECT_EQ(folder.Read("h"), "#orvanta-history 1\na=1\nb=2\nc=3\n");
  // The file removed while both are open is made again, header first.
  std::filesystem::remove(path);
  // Only the new commands go into the new file; the earlier ones are not written back from memory.
  // The header appears once, because the first window finds the file the second has just made.
  second.Add("d=4");
  first.Add("e=5");
  EXPECT_EQ(folder.Read("h"), "#orvanta-history 1\nd=4\ne=5\n");
}

TEST(KeptCommands, AnAppendedFileIsCutToTheLatestWithTheOtherWindowsCommands) {
  TempFolder folder;
  const std::string path = folder / "h";
  KeptCommands first(path, kDesktopHistoryKind);
  KeptCommands second(path, kDesktopHistoryKind);
  first.Load();
  second.Load();
  second.Add("other");
  // The file may hold a tenth more than it keeps before it is cut.
  const int allowed = kKeptHistoryEntries + kKeptHistoryEntries / 10;
  for (int i = 1; i <= allowed; ++i) first.Add("a=" + std::to_string(i));
  // If 1000 entries are kept, allowed is 1100. The file now holds other, 1100 numbered commands
  // and mine, 1102 in all, yet it is not cut, since neither window is over the limit by its own
  // count.
  second.Add("mine");
  const std::string before = folder.Read("h");
  EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), 1 + 1 + allowed + 1);
  first.Add("last");  // the first window's one over: cut, read again first
  const std::string text = folder.Read("h");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + kKeptHistoryEntries);
  KeptCommands read(path, kDesktopHistoryKind);
  ASSERT_EQ(read.Load(), KeptFileState::kRead);
  const Commands& kept = read.Commands();
  // The file had grown to allowed + 3 commands. With 1000 kept and 1100 allowed, 103 of 1103 go:
  // other and a=1 to a=102, which leaves a=103 in front. The size is asserted because end() - 3
  // below needs at least three elements.
  ASSERT_EQ(kept.size(), static_cast<size_t>(kKeptHistoryEntries));
  // Of other, a=1 ... a=allowed, mine, last: the latest.
  EXPECT_EQ(kept.front(), "a=" + std::to_string(allowed + 3 - kKeptHistoryEntries));
  EXPECT_EQ((Commands(kept.end() - 3, kept.end())),
            (Commands{"a=" + std::to_string(allowed), "mine", "last"}));
}

TEST(KeptCommands, SessionListsKeepRepeats) {
  TempFolder folder;
  KeptCommands session(folder / "s", kSessionKind);
  session.Add("n=n+1");
  session.Add("n=n+1");
  KeptCommands read(folder / "s", kSessionKind);
  ASSERT_EQ(read.Load(), KeptFileState::kRead);
  EXPECT_EQ(read.Commands(), (Commands{"n=n+1", "n=n+1"}));
}

TEST(KeptCommands, DamagedFilesAreSkippedWhole) {
  const struct {
    const char* what;
    // A std::string, because the binary case contains zero bytes and passes its length of 10. Its
    // literal is split after \x7F, since the E of ELF is a hexadecimal digit and would be read as
    // part of the escape.
    std::string bytes;
  } cases[] = {
      {"no header", "x=1\ny=2\n"},
      {"the other kind's header", "#orvanta-session 1\nx=1\n"},
      {"empty", ""},
      {"not UTF-8", std::string("#orvanta-history 1\nx=\xFF\xFE\n")},
      {"a control character", std::string("#orvanta-history 1\nx=1\x01\n")},
      {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Write("h", c.bytes);
    KeptCommands history(path, kDesktopHistoryKind);
    EXPECT_EQ(history.Load(), KeptFileState::kDamaged);
    // Nothing is salvaged: the case without a header holds two well-formed commands and still
    // gives an empty list.
    EXPECT_TRUE(history.Commands().empty());
    EXPECT_EQ(KeptFileMessage(kDesktopHistoryKind, KeptFileState::kDamaged, path), " Файл истории поврежден и пропущен: h");
  }
}

TEST(KeptCommands, ADamagedFileIsKeptAsideAndANewOneBegun) {
  TempFolder folder;
  const std::string bytes = "#orvanta-history 9\nfrom a later version\n";
  const std::string path = folder.Write("h", bytes);
  // An earlier copy is put in the way, so SetAside must replace it and not fail or choose another
  // name.
  folder.Write("h.damaged", "an older one");
  KeptCommands history(path, kDesktopHistoryKind);
  ASSERT_EQ(history.Load(), KeptFileState::kDamaged);
  ASSERT_TRUE(history.SetAside());
  EXPECT_EQ(folder.Read("h.damaged"), bytes);
  history.Add("x=1");
  EXPECT_EQ(folder.Read("h"), "#orvanta-history 1\nx=1\n");
  EXPECT_EQ(KeptFileMessage(kDesktopHistoryKind, KeptFileState::kDamaged, path, true),
            " Файл истории поврежден и пропущен (оставлен как h.damaged)");
  // Nothing to move: no file, or a folder in its place.
  KeptCommands missing(folder / "none", kDesktopHistoryKind);
  EXPECT_FALSE(missing.SetAside());
  std::filesystem::create_directories(folder / "dir");
  KeptCommands asFolder(folder / "dir", kDesktopHistoryKind);
  EXPECT_FALSE(asFolder.SetAside());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "dir"));
}

TEST(KeptCommands, AFolderOrAFileWithoutReadPermissionIsUnreadable) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "dir");
  KeptCommands asFolder(folder / "dir", kDesktopHistoryKind);
  EXPECT_EQ(asFolder.Load(), KeptFileState::kUnreadable);
  EXPECT_FALSE(KeptFileMessage(kDesktopHistoryKind, KeptFileState::kUnreadable, "p").empty());
  if (!ui_test::RunningAsRoot()) {  // root reads any file
    const std::string path = folder.Write("locked", "#orvanta-history 1\nx=1\n");
    ::chmod(path.c_str(), 0);
    KeptCommands locked(path, kDesktopHistoryKind);
    EXPECT_EQ(locked.Load(), KeptFileState::kUnreadable);
  }
  // A normal start and a first start without a file both give no message.
  EXPECT_TRUE(KeptFileMessage(kDesktopHistoryKind, KeptFileState::kRead, "p").empty());
  EXPECT_TRUE(KeptFileMessage(kDesktopHistoryKind, KeptFileState::kMissing, "p").empty());
}

TEST(KeptCommands, TheDesktopHistoryLiesBesideTheConsoles) {
  TempFolder folder;
  const std::string state = folder / "state";
  EXPECT_EQ(StateFilePath(kDesktopHistoryFileName, state.c_str(), nullptr),
            folder / "state/orvanta/desktop-history");
  EXPECT_EQ(StateFilePath("history", state.c_str(), nullptr), folder / "state/orvanta/history");
}

}  // namespace
}  // namespace orvanta
