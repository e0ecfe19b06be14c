/*
 * Takes path texts apart, rebuilds them, and turns them into paths that stat can find here. The
 * editing functions work on the Str255 alone: those for extensions go through FindExtensionDot,
 * while DirectoryOf scans back to the last delimiter. ResolveFileName consults the file system: it
 * tries the path with forward slashes, then its UTF-8 form, and only then walks the components,
 * searching folders for names that differ in ASCII case. FileExistsStr checks whatever path that
 * yields.
 */
#include "foundations/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundations/char_set.h"
#include "foundations/utf8.h"

namespace orvanta {

namespace {

constexpr int kExtensionScanLength = 64;

bool IsFolderSeparator(unsigned char ch) { return ch == '\\' || ch == '/'; }

}  // namespace

bool FindExtensionDot(const Str255& name, int& position) {
  position = 0;
  int dot = name.Length();
  while (dot >= 1 && name[dot] != '.') --dot;
  if (dot == 0) return false;
  // In "C:\v1.2\calc" the last dot is at 6 and the text after it is "2\calc"; its "\" shows that
  // the name has no extension.
  Str255 after = Copy(name, dot + 1, kExtensionScanLength);
  for (int i = 1; i <= after.Length(); ++i)
    if (IsFolderSeparator(after[i])) return false;  // the dot belongs to a folder name
  position = dot;
  return true;
}

Str255 ExtensionOf(const Str255& name) {
  int dot = 0;
  if (!FindExtensionDot(name, dot)) return Str255();
  return Copy(name, dot + 1, 3);
}

Str255 ChangeExtension(const Str255& name, const Str255& ext) {
  int dot = 0;
  // The copy includes the dot, so ext comes without one: "calc.exe" with "txt" gives "calc.txt".
  if (FindExtensionDot(name, dot)) return Copy(name, 1, dot) + ext;
  if (name.Empty()) return Str255();
  return name + "." + ext;
}

Str255 DirectoryOf(const Str255& path) {
  int q = path.Length();
  while (q >= 1 && !PathDelimiters.Contains(path[q])) --q;
  if (q == 0) return Str255();
  if (q == 1) return Copy(path, 1, 1);
  if (path[q] == ':') return Copy(path, 1, q);
  if (path[q - 1] == ':') return Copy(path, 1, q);  // the root of a drive keeps its "\"
  // In "C:\prog\calc.exe" q is 8 and position 7 is no ":", so the delimiter is dropped and
  // positions 1 to 7 remain.
  return Copy(path, 1, q - 1);
}

Str255 WithTrailingBackslash(const Str255& path) {
  if (PathDelimiters.Contains(path.Last())) return path;
  return path + "\\";
}

namespace {

bool PathExists(const std::string& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

// Bytes outside a..z must match exactly, so Cyrillic letters that differ in case stay different in
// either encoding.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// The entry of folder that matches component (as Windows-1251 bytes or as UTF-8)
// ignoring ASCII case; the first in byte order when several do. Empty if none.
std::string MatchInFolder(const std::string& folder, const std::string& raw, const std::string& utf8) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::string();
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name(entry->d_name);
    // The name is copied, since the next readdir may overwrite the entry.
    if (SameIgnoringAsciiCase(name, raw) || SameIgnoringAsciiCase(name, utf8)) matches.emplace_back(name);
  }
  ::closedir(dir);
  if (matches.empty()) return std::string();
  // readdir promises no order; taking the smallest name makes the choice repeatable.
  return *std::min_element(matches.begin(), matches.end());
}

std::string Join(const std::string& folder, const std::string& component) {
  if (folder.empty()) return component;
  // Keeps the root "/" from turning into "//name".
  if (folder.back() == '/') return folder + component;
  return folder + "/" + component;
}

}  // namespace

std::string ResolveFileName(const Str255& name) {
  std::string path = name.ToString();
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.empty() || PathExists(path)) return path;
  std::string utf8Path = Win1251ToUtf8(path);
  if (PathExists(utf8Path)) return utf8Path;

  // Component by component from the root (absolute) or the current folder. Once a
  // component is missing, it and the rest are kept as given (in UTF-8).
  std::string result = path[0] == '/' ? "/" : "";
  bool missing = false;
  size_t start = 0;
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string raw = path.substr(start, end - start);
    start = end + 1;
    // Leading and doubled slashes give empty components.
    if (raw.empty()) continue;
    std::string utf8 = Win1251ToUtf8(raw);
    std::string chosen;
    if (raw == "." || raw == "..") {
      chosen = raw;
    } else if (!missing) {
      // An exact spelling wins over a case-insensitive match, so "Data" is not swapped for a
      // neighbouring "DATA".
      if (PathExists(Join(result, raw)))
        chosen = raw;
      else if (PathExists(Join(result, utf8)))
        chosen = utf8;
      else
        chosen = MatchInFolder(result, raw, utf8);
    }
    if (chosen.empty()) {
      // Stays set for the rest of the walk: with a folder "data" but no such file in it,
      // "Data\New.txt" becomes "data/New.txt".
      missing = true;
      chosen = utf8;
    }
    result = Join(result, chosen);
  }
  // The walk drops a trailing slash, so it is put back here.
  if (path.back() == '/' && !result.empty() && result.back() != '/') result += '/';
  return result;
}

bool FileExistsStr(const Str255& path) {
  std::string resolved = ResolveFileName(path);
  struct stat info;
  // The resolved path may still name nothing, hence the second stat.
  return !resolved.empty() && ::stat(resolved.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace orvanta
