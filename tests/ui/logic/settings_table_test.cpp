/*
 * Checks a table that ties setting names to variables and moves their values from and to a text
 * file of name=value lines. A table is filled by Register and then Sort, or by InitParserIni for
 * the full set of settings. Load and Save get only a path: they write to and read from the tied
 * variables directly, so the tests change or inspect those variables around the calls. Lines that
 * Load cannot use leave the variable as it was, which is why the variables start with recognisable
 * values.
 */
#include "ui/logic/settings_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "foundations/utf8.h"
#include "ui/logic/remembered_settings.h"
#include "ui/logic/temp_folder.h"
#include "param_text.h"

namespace orvanta {
namespace {

using ui_test::TempFolder;

// The remembered settings after loading a file of the given bytes over the defaults
// (folders "C:\Prog", flag fpCalculator 7 so that a skipped line is visible).
struct Loaded {
  RememberedSettings settings = DefaultSettings("C:\\Prog");
  SettingsTable table;
  Loaded() {
    settings.info.calculatorPanelFlag = 7;
    settings.menuFile = "before";
    InitParserIni(table, settings);
  }
};

struct LineCase {
  const char* file;
  int calculatorFlag;
  const char* menuFile;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LineCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << orvanta::testing::Quoted(c.file); }

class SettingsLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLines, FileTextGivesValues) {
  TempFolder folder;
  Loaded loaded;
  loaded.table.Load(folder.Write("o.ini", GetParam().file));
  EXPECT_EQ(loaded.settings.info.calculatorPanelFlag, GetParam().calculatorFlag) << GetParam().file;
  EXPECT_EQ(loaded.settings.menuFile, GetParam().menuFile) << GetParam().file;
  EXPECT_EQ(loaded.settings.info.saveFolder, "C:\\Prog");
}

// A number is cut to the 8 bits of the flag: 256 is 0x100 and gives 0, -1 gives 0xFF or 255. A $
// introduces hexadecimal, so $10 is 16. Where a later line is not a number, as in 3 and then x,
// the value of the earlier line stands.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsLines,
    ::testing::Values(LineCase{"fpCalculator=1\n", 1, "before"},
                      LineCase{"fpCalculator= 1 \n", 1, "before"},       // blanks around a number
                      LineCase{"fpCalculator=yes\n", 7, "before"},       // not a number: kept
                      LineCase{"fpCalculator=1 2\n", 7, "before"},
                      LineCase{"fpCalculator=\n", 7, "before"},
                      LineCase{"fpCalculator=256\n", 0, "before"},       // low 8 bits
                      LineCase{"fpCalculator=-1\n", 255, "before"},
                      LineCase{"fpCalculator=$10\n", 16, "before"},
                      LineCase{"fpCalculator=2\n", 2, "before"},
                      LineCase{"FPCALCULATOR=1\n", 1, "before"},         // keys ignore case
                      LineCase{"fpcalculator=1\n", 1, "before"},
                      LineCase{"fpCalculator =1\n", 7, "before"},        // the blank is part of the key
                      LineCase{" fpCalculator=1\n", 7, "before"},
                      LineCase{"fpCalculator=1\nfpCalculator=3\n", 3, "before"},  // later line wins
                      LineCase{"fpCalculator=3\nfpCalculator=x\n", 3, "before"},
                      LineCase{"fpCalculator=1\r\nmnLoadMenu=english\r\n", 1, "english"},
                      LineCase{"mnLoadMenu=\n", 7, ""},
                      LineCase{"mnLoadMenu= my menu \n", 7, " my menu "},   // blanks kept
                      LineCase{"mnLoadMenu=a=b\n", 7, "a=b"},               // first "=" divides
                      LineCase{"[Settings]\n;fpCalculator=1\n\n", 7, "before"},
                      LineCase{"[fpCalculator=1\n=fpCalculator=1\nfpCalculator\n", 7, "before"},
                      LineCase{"unknown=1\nfpCalculator=0", 0, "before"}));  // no final line end

TEST(SettingsTable, ExactCaseModeComparesKeysAsWritten) {
  TempFolder folder;
  uint8_t flag = 0;
  SettingsTable table;
  table.caseMode = SettingsCaseMode::Exact;
  table.Register("fpGraph", flag);
  // Sort takes the first and last positions, counted from 1. It follows the last Register and
  // comes before Load, and the case mode is already set by then.
  table.Sort(1, table.Count());
  table.Load(folder.Write("o.ini", "FPGRAPH=1\n"));
  EXPECT_EQ(flag, 0);
  table.Load(folder.Write("o.ini", "fpGraph=1\n"));
  EXPECT_EQ(flag, 1);
}

TEST(SettingsTable, NumberKindsKeepTheirLowBits) {
  TempFolder folder;
  uint16_t word = 0;
  int32_t longValue = 0, tooLarge = 9;
  Str255 shortText = "x";
  SettingsTable table;
  table.Register("w", word);
  table.Register("l", longValue);
  table.Register("big", tooLarge);
  table.Register("s", shortText);
  table.Sort(1, table.Count());
  // 70000 - 65536 = 4464 ends up in w. The value for big is 2^31, one more than int32_t can hold,
  // and is refused as a whole instead of being cut, so 9 stays.
  table.Load(folder.Write("o.ini", "w=70000\nl=-5\nbig=2147483648\ns=short text\n"));
  EXPECT_EQ(word, 70000 & 0xFFFF);
  EXPECT_EQ(longValue, -5);
  EXPECT_EQ(tooLarge, 9);
  EXPECT_EQ(shortText, "short text");

  word = 65535;
  ASSERT_TRUE(table.Save(folder / "out.ini"));
  // Table order is the sorted order; 16-bit values are written unsigned.
  EXPECT_EQ(folder.Read("out.ini"), "big=9\nl=-5\ns=short text\nw=65535\n");
}

TEST(SettingsTable, SaveWritesTheNineKeysInTableOrderAndLoadReadsThemBack) {
  TempFolder folder;
  Loaded written;
  written.settings.info.saveFolder = "C:\\Work";
  written.settings.info.openFolder = "/home/u/\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB";  // "Программы"
  written.settings.info.calculatorPanelFlag = 1;
  written.settings.info.trigonometryPanelFlag = 1;
  written.settings.menuFile = "english";
  RememberGraphOptions(written.settings, {.legend = true, .themeColours = false});
  ASSERT_TRUE(written.table.Save(folder / "o.ini"));
  EXPECT_EQ(folder.Read("o.ini"),
            "cdOpenDir=C:\\Work\n"
            "cdSaveDir=/home/u/Программы\n"
            "fpCalculator=1\n"
            "fpGraph=0\n"
            "fpSymbolics=0\n"
            "fpTrigonometric=1\n"
            "grLegend=1\n"
            "grThemeColours=0\n"
            "mnLoadMenu=english\n");

  // A fresh fixture starts with flag 7, menu before and folder C:\Prog, so the written values can
  // have reached it only through the file.
  Loaded read;
  read.table.Load(folder / "o.ini");
  EXPECT_EQ(read.settings.info.saveFolder, written.settings.info.saveFolder);
  EXPECT_EQ(read.settings.info.openFolder, written.settings.info.openFolder);
  EXPECT_EQ(read.settings.info.calculatorPanelFlag, 1);
  EXPECT_EQ(read.settings.info.trigonometryPanelFlag, 1);
  EXPECT_EQ(read.settings.info.graphicsPanelFlag, 0);
  EXPECT_EQ(read.settings.info.symbolicsPanelFlag, 0);
  EXPECT_EQ(read.settings.menuFile, "english");
  EXPECT_EQ(GraphOptionsOf(read.settings), (GraphOptions{.legend = true, .themeColours = false}));
}

TEST(SettingsTable, FoldersPairCrosswise) {
  TempFolder folder;
  Loaded loaded;
  // cdOpenDir belongs to saveFolder and cdSaveDir to openFolder. Straightening the pairs would
  // swap the two folders in files already saved.
  loaded.table.Load(folder.Write("o.ini", "cdOpenDir=/save\ncdSaveDir=/open\n"));
  EXPECT_EQ(loaded.settings.info.saveFolder, "/save");
  EXPECT_EQ(loaded.settings.info.openFolder, "/open");
}

TEST(SettingsTable, Windows1251FileIsReadByteForByte) {
  TempFolder folder;
  Loaded loaded;
  loaded.table.Load(folder.Write("o.ini", "cdOpenDir=C:\\\xD0\xE0\xE1\xEE\xF2\xE0\n"));  // "Работа"
  EXPECT_EQ(loaded.settings.info.saveFolder, "C:\\\xD0\xE0\xE1\xEE\xF2\xE0");
  // This file is UTF-8 and is converted to the same Windows-1251 bytes. The first one is not valid
  // UTF-8, as D0 is followed by E0, and its bytes were taken unchanged.
  loaded.table.Load(folder.Write("u.ini", "cdOpenDir=C:\\Работа\n"));
  EXPECT_EQ(loaded.settings.info.saveFolder, "C:\\\xD0\xE0\xE1\xEE\xF2\xE0");
}

TEST(SettingsTable, LinesAndTextsStopAt255Characters) {
  TempFolder folder;
  Loaded loaded;
  // The limit counts the whole line: mnLoadMenu= takes 11 of the 255 characters and leaves 244 for
  // the value. The rest of the long line is dropped, and fpCalculator on the next line is still
  // read.
  loaded.table.Load(folder.Write("o.ini", "mnLoadMenu=" + std::string(300, 'a') + "\nfpCalculator=1\n"));
  EXPECT_EQ(loaded.settings.menuFile, std::string(255 - 11, 'a'));
  EXPECT_EQ(loaded.settings.info.calculatorPanelFlag, 1);

  loaded.settings.menuFile = std::string(300, 'b');
  ASSERT_TRUE(loaded.table.Save(folder / "out.ini"));
  // On saving, the limit applies to the value alone: exactly 255 letters stand between the = and
  // the line end, and no run of 256 exists.
  EXPECT_NE(folder.Read("out.ini").find("mnLoadMenu=" + std::string(255, 'b') + "\n"), std::string::npos);
  EXPECT_EQ(folder.Read("out.ini").find(std::string(256, 'b')), std::string::npos);
}

TEST(SettingsTable, BinaryBytesChangeNothingButTheirValidLines) {
  TempFolder folder;
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  bytes += bytes;
  bytes += "\nfpGraph=1\n";
  // The length 5 is given because the text begins with a zero byte, at which a plain literal would
  // end.
  bytes += std::string("\0\xFF=\x01\n", 5);
  Loaded loaded;
  loaded.table.Load(folder.Write("o.ini", bytes));
  EXPECT_EQ(loaded.settings.info.graphicsPanelFlag, 1);
  EXPECT_EQ(loaded.settings.info.calculatorPanelFlag, 7);
  EXPECT_EQ(loaded.settings.menuFile, "before");
  EXPECT_EQ(loaded.settings.info.saveFolder, "C:\\Prog");
}

TEST(SettingsTable, MissingUnreadableOrFolderFilesChangeNothing) {
  TempFolder folder;
  Loaded loaded;
  loaded.table.Load(folder / "missing.ini");
  loaded.table.Load(folder.Path());  // a folder
  if (!ui_test::RunningAsRoot()) {   // root reads whatever the permissions say
    std::string locked = folder.Write("locked.ini", "fpCalculator=1\n");
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    loaded.table.Load(locked);
  }
  EXPECT_EQ(loaded.settings.info.calculatorPanelFlag, 7);
  EXPECT_EQ(loaded.settings.menuFile, "before");
}

TEST(SettingsTable, SaveToAFolderFailsQuietlyAndSaveCreatesMissingFolders) {
  TempFolder folder;
  Loaded loaded;
  EXPECT_FALSE(loaded.table.Save(folder.Path()));
  EXPECT_FALSE(loaded.table.Save(""));
  ASSERT_TRUE(loaded.table.Save(folder / "config/orvanta/orvanta.ini"));
  // 18 is the length of the first line with its line end: 10 for the key and =, 7 for the folder,
  // 1 for the line end.
  EXPECT_EQ(folder.Read("config/orvanta/orvanta.ini").substr(0, 18), "cdOpenDir=C:\\Prog\n");
}

TEST(SettingsTable, SaveReplacesAnExistingFile) {
  TempFolder folder;
  Loaded loaded;
  // Longer than the settings text, so a file overwritten without being cut first would keep a tail
  // of x.
  folder.Write("o.ini", std::string(2000, 'x'));
  ASSERT_TRUE(loaded.table.Save(folder / "o.ini"));
  EXPECT_EQ(folder.Read("o.ini").find('x'), std::string::npos);
}

}  // namespace
}  // namespace orvanta
