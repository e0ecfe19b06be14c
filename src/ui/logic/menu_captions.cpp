/*
 * Loads replacement captions from a file and writes them into a menu through the caller's
 * callbacks. INitParserMnu chains the two steps, ReadMenuCaptions and ApplyMenuCaptions, for a
 * path such as MenuCaptionFilePath answers. Entries stay in Windows-1251 until they are converted
 * to UTF-8 for the walk; when two name the same item, the later caption stays.
 */
#include "ui/logic/menu_captions.h"

#include "foundations/file_names.h"
#include "foundations/utf8.h"
#include "interpreter/program_file.h"
#include "ui/logic/key_value_line.h"

namespace orvanta {

namespace {

// Gives caption to every item of the subtree below parent named name, depth first.
void ApplyToSubtree(void* parent, const std::string& name, const std::string& caption, const MenuTreeAccess& tree) {
  // A null handle among the children would start the walk again from the top level, without end.
  for (void* item : tree.children(parent)) {
    if (tree.componentName(item) == name) tree.setCaption(item, caption);
    ApplyToSubtree(item, name, caption, tree);
  }
}

Str255 PathText(const std::string& path) {
  if (HasNonAscii(path) && IsValidUtf8(path)) return Utf8ToStr255(path);
  return Str255(path);
}

}  // namespace

std::vector<MenuCaption> ReadMenuCaptions(const std::string& path) {
  std::vector<MenuCaption> captions;
  ProgramFile file;
  if (!file.Open(path)) return captions;
  Str255 line, name, caption;
  while (file.ReadLine(line))
    if (SplitKeyValueLine(line, name, caption)) captions.push_back({name, caption});
  return captions;
}

void ApplyMenuCaptions(const std::vector<MenuCaption>& captions, const MenuTreeAccess& tree) {
  // Calling an empty std::function throws, so a tree lacking one of the callbacks is left
  // unchanged.
  if (!tree.children || !tree.componentName || !tree.setCaption) return;
  for (const MenuCaption& entry : captions)
    ApplyToSubtree(nullptr, Win1251ToUtf8(entry.name), Win1251ToUtf8(entry.caption), tree);
}

void INitParserMnu(const MenuTreeAccess& tree, const std::string& path) {
  ApplyMenuCaptions(ReadMenuCaptions(path), tree);
}

std::string MenuCaptionFilePath(const Str255& menuFile, const std::string& executablePath) {
  if (menuFile.Empty()) return std::string();
  if (FileExistsStr(menuFile)) return ResolveFileName(menuFile);
  // The extension is replaced only for this second place: menu.txt is looked for as menu.mnu
  // beside the program.
  Str255 beside = WithTrailingBackslash(DirectoryOf(PathText(executablePath))) + ChangeExtension(menuFile, "mnu");
  if (FileExistsStr(beside)) return ResolveFileName(beside);
  return std::string();
}

}  // namespace orvanta
