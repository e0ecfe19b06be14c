#pragma once
// The settings the desktop program remembers from one use to the next, and their keys
// in the settings file.

#include <cstdint>
#include <string>

#include "ui/logic/graph_window_rules.h"
#include "ui/logic/settings_table.h"

namespace orvanta {

// Folders are Windows-1251 texts; a panel flag other than 0 opens its panel at start.
struct TiNIiNFO {
  std::string saveFolder;  // the save dialog's folder, key cdOpenDir
  std::string openFolder;  // the open dialog's folder, key cdSaveDir
  uint8_t trigonometryPanelFlag = 0;
  uint8_t graphicsPanelFlag = 0;
  uint8_t symbolicsPanelFlag = 0;
  uint8_t calculatorPanelFlag = 0;
};

struct RememberedSettings {
  TiNIiNFO info;
  std::string menuFile;  // the menu caption file named by mnLoadMenu, Windows-1251
  // The graph window's options, 1 for on: grLegend, grThemeColours.
  uint8_t graphLegendFlag = 0;
  uint8_t graphThemeColoursFlag = 0;
};

GraphOptions GraphOptionsOf(const RememberedSettings& settings);
void RememberGraphOptions(RememberedSettings& settings, const GraphOptions& options);

// Both folders are programFolder (Windows-1251), no panels, no menu caption file.
RememberedSettings DefaultSettings(const std::string& programFolder);

// Registers cdOpenDir (saveFolder), cdSaveDir (openFolder), fpCalculator, fpGraph,
// fpSymbolics, fpTrigonometric and mnLoadMenu (menuFile), then sorts the table.
void InitParserIni(SettingsTable& table, TiNIiNFO& info, std::string& menuFile);
// The same, with the graph window's options.
void InitParserIni(SettingsTable& table, RememberedSettings& settings);

}  // namespace orvanta
