#pragma once
// A list of commands kept in a file from one session to the next: the desktop's
// command history (recalled with Up after a restart) and the commands that made the
// last session's variables and functions (replayed when the user asks for it).
//
// The file is UTF-8 text: a header line naming its kind, then one command a line.
// A file that is not such a text (another header, bytes that are no UTF-8, control
// characters) is damaged: it is skipped, never half read.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class KeptFileState {
  kRead,        // read (an empty list is read too)
  kMissing,     // no file: the first session
  kUnreadable,  // there, but it cannot be read (permissions, a folder)
  kDamaged,     // read, but not a file of this kind
};

struct KeptFileKind {
  std::string_view header;  // the first line, e.g. "#orvanta-history 1"
  bool dropRepeats;         // a command equal to the one before is not kept again
  // Several windows open at once add to the one file: each command is appended, as
  // shells append theirs, so that none of them overwrites the others' commands.
  // Otherwise the list is written whole: the file holds one session's list.
  bool appends;
  std::string_view title;  // what the status bar calls the file (UTF-8)
};

inline constexpr KeptFileKind kDesktopHistoryKind{"#orvanta-history 1", true, true, "Файл истории"};
inline constexpr KeptFileKind kSessionKind{"#orvanta-session 1", false, false, "Файл прошлого сеанса"};
inline constexpr std::string_view kDesktopHistoryFileName = "desktop-history";
inline constexpr std::string_view kSessionFileName = "desktop-session";
inline constexpr std::string_view kSetAsideSuffix = ".damaged";

class KeptCommands {
 public:
  // An empty path keeps nothing: reading finds no file, writing does nothing.
  KeptCommands(std::string path, KeptFileKind kind) : path_(std::move(path)), kind_(kind) {}

  // Reads the file into Commands(); anything but kRead leaves the list empty.
  KeptFileState Load();
  // The commands in Windows-1251, oldest first, at most kKeptHistoryEntries.
  const std::vector<std::string>& Commands() const { return commands_; }
  // Adds a command (Windows-1251; an empty one, one with a line break, or a repeat
  // where the kind drops them, is not kept) and writes the file (where the kind
  // appends, a sound file gets the one line, and once it holds a tenth more than it
  // keeps it is read again and written with the latest only). False when the file
  // could not be written.
  bool Add(const std::string& command);
  // The list replaced (e.g. emptied for a new session) and written.
  bool Replace(std::vector<std::string> commands);
  // A file Load found damaged or unreadable is kept aside as PATH.damaged (an earlier
  // one replaced), so that the new list written in its place loses nothing the user
  // may want back; a folder or a file that cannot be moved stays where it is. True
  // when it was moved.
  bool SetAside();
  const std::string& Path() const { return path_; }

 private:
  // The whole list written anew (beside, then renamed).
  bool Write();
  bool Append(const std::string& command);
  // The file read again (another window may have added to it), cut to the latest
  // entries and written.
  bool Compact();

  std::string path_;
  KeptFileKind kind_;
  std::vector<std::string> commands_;
  // The file was read or written as a list of this kind, holding that many commands
  // (appended ones counted): only then is a command appended to it.
  bool fileSound_ = false;
  size_t commandsInFile_ = 0;
};

// The status-bar text for a history or session file that was not read, naming the
// file (without its folder); empty for kRead and kMissing. setAside: the file was kept
// aside (SetAside), and the text names it so. UTF-8.
std::string KeptFileMessage(const KeptFileKind& kind, KeptFileState state, const std::string& path,
                            bool setAside = false);

}  // namespace orvanta
