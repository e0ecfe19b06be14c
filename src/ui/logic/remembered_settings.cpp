/*
 * Supplies the default settings, converts the graph options between stored bytes and bools, and
 * binds the settings to their keys in a SettingsTable. The table refers to the caller's variables,
 * so the settings object must outlive it and stay at the same address.
 */
#include "ui/logic/remembered_settings.h"

namespace orvanta {

RememberedSettings DefaultSettings(const std::string& programFolder) {
  RememberedSettings settings;
  settings.info.saveFolder = programFolder;
  settings.info.openFolder = programFolder;
  return settings;
}

// Any byte other than 0 counts as on, so a 2 read from the file is saved as 1 once the options are
// remembered again.
GraphOptions GraphOptionsOf(const RememberedSettings& settings) {
  return {settings.graphLegendFlag != 0, settings.graphThemeColoursFlag != 0};
}

void RememberGraphOptions(RememberedSettings& settings, const GraphOptions& options) {
  settings.graphLegendFlag = options.legend ? 1 : 0;
  settings.graphThemeColoursFlag = options.themeColours ? 1 : 0;
}

// The graph keys go in first because the overload called last sorts the table; a key added after
// that sort could be missed by the search by halving.
void InitParserIni(SettingsTable& table, RememberedSettings& settings) {
  table.Register("grLegend", settings.graphLegendFlag);
  table.Register("grThemeColours", settings.graphThemeColoursFlag);
  InitParserIni(table, settings.info, settings.menuFile);
}

void InitParserIni(SettingsTable& table, TiNIiNFO& info, std::string& menuFile) {
  // cdOpenDir holds the save dialog's folder and cdSaveDir the open dialog's: files
  // written by earlier versions rely on this pairing.
  table.Register("cdOpenDir", info.saveFolder);
  table.Register("cdSaveDir", info.openFolder);
  table.Register("fpCalculator", info.calculatorPanelFlag);
  table.Register("fpGraph", info.graphicsPanelFlag);
  table.Register("fpSymbolics", info.symbolicsPanelFlag);
  table.Register("fpTrigonometric", info.trigonometryPanelFlag);
  table.Register("mnLoadMenu", menuFile);
  table.Sort(1, table.Count());
}

}  // namespace orvanta
