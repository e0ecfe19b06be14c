#include "ui/logic/remembered_settings.h"

namespace orvanta {

RememberedSettings DefaultSettings(const std::string& programFolder) {
  RememberedSettings settings;
  settings.info.saveFolder = programFolder;
  settings.info.openFolder = programFolder;
  return settings;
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
