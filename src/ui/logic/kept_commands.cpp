/*
 * Keeps a list of commands in memory and in step with a text file, either by appending one line or
 * by rewriting the whole file. Load, Append, SetAside and Write share fileSound_ and
 * commandsInFile_, which decide which of the two ways the next Add takes. An appended file may
 * grow past the limit for a while; Compact then reads it again and rewrites it shortened. The list
 * in memory is cut after each change. Text is Windows-1251 in memory and UTF-8 on disk, converted
 * line by line.
 */
#include "ui/logic/kept_commands.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "foundations/state_files.h"
#include "foundations/utf8.h"

namespace orvanta {

namespace {

bool HasControlCharacters(std::string_view line) {
  // Read as unsigned char, because the bytes of Cyrillic UTF-8 letters are 0x80 and above and
  // would be negative, thus below 0x20, where char is signed.
  for (unsigned char c : line) {
    if (c < 0x20 && c != '\t') return true;
    if (c == 0x7F) return true;
  }
  return false;
}

bool KeepsLine(const std::string& command) {
  // The file holds one command a line, so a command with a break inside would come back as two.
  return !command.empty() && command.find_first_of("\r\n") == std::string::npos;
}

void KeepLatest(std::vector<std::string>& commands) {
  const size_t kept = static_cast<size_t>(kKeptHistoryEntries);
  // Drops from the front, where the oldest are: with a limit of 3, a list of 5 loses its first 2.
  if (commands.size() > kept) commands.erase(commands.begin(), commands.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace

KeptFileState KeptCommands::Load() {
  namespace fs = std::filesystem;
  commands_.clear();
  // Stays false on the early returns below, except for a missing file, so that Add then writes the
  // list whole instead of appending to a file of unknown content.
  fileSound_ = false;
  if (path_.empty()) return KeptFileState::kMissing;
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  // Tested before error, since a missing file may set error as well and would otherwise count as
  // unreadable.
  if (status.type() == fs::file_type::not_found) {
    fileSound_ = true;  // the first command makes it
    commandsInFile_ = 0;
    return KeptFileState::kMissing;
  }
  if (error || status.type() != fs::file_type::regular) return KeptFileState::kUnreadable;
  std::ifstream file(path_, std::ios::binary);
  if (!file) return KeptFileState::kUnreadable;
  std::ostringstream whole;
  whole << file.rdbuf();
  if (file.bad()) return KeptFileState::kUnreadable;
  const std::string text = whole.str();
  if (!IsValidUtf8(text)) return KeptFileState::kDamaged;

  std::vector<std::string> read;
  bool headerSeen = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without its line feed still counts; start then passes the end of the text and
    // the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (!headerSeen) {
      if (line != kind_.header) return KeptFileState::kDamaged;
      headerSeen = true;
      continue;
    }
    if (HasControlCharacters(line)) return KeptFileState::kDamaged;
    if (!line.empty()) read.push_back(Utf8ToWin1251(line));
  }
  if (!headerSeen) return KeptFileState::kDamaged;  // an empty file is no list either
  fileSound_ = true;
  // Counted before the cut, as the file still holds the older lines and Add measures the file, not
  // the list.
  commandsInFile_ = read.size();
  KeepLatest(read);
  commands_ = std::move(read);
  return KeptFileState::kRead;
}

bool KeptCommands::Add(const std::string& command) {
  // A command that is not kept answers true: false is left for a failed write.
  if (!KeepsLine(command)) return true;
  if (kind_.dropRepeats && !commands_.empty() && commands_.back() == command) return true;
  commands_.push_back(command);
  KeepLatest(commands_);
  if (!kind_.appends || !fileSound_) return Write();
  if (!Append(command)) return false;
  const size_t kept = static_cast<size_t>(kKeptHistoryEntries);
  // The tenth of slack spares a rewrite at each command. Were the limit 500, a file of 550 would
  // be left alone and the 551st line would bring on Compact.
  return commandsInFile_ <= kept + kept / 10 || Compact();
}

bool KeptCommands::Append(const std::string& command) {
  // No file yet (or one removed meanwhile): made with its header.
  std::error_code error;
  const bool made = !std::filesystem::exists(path_, error);
  std::ofstream file(path_, std::ios::binary | std::ios::app);
  if (!file) return false;
  if (made) {
    file << kind_.header << '\n';
    commandsInFile_ = 0;
  }
  file << Win1251ToUtf8(command) << '\n';
  // Closed before the test, because buffered text may fail to reach the disk only at this point.
  file.close();
  if (!file) return false;
  ++commandsInFile_;
  return true;
}

bool KeptCommands::Compact() {
  // The command just added is already in the file, so reading it again loses nothing and takes in
  // the lines of other windows in file order.
  KeptCommands again(path_, kind_);
  // A file another program spoiled meanwhile gives way to this window's list.
  if (again.Load() == KeptFileState::kRead) commands_ = again.commands_;
  return Write();
}

bool KeptCommands::Replace(std::vector<std::string> commands) {
  commands_.clear();
  for (std::string& command : commands) {
    if (KeepsLine(command)) commands_.push_back(std::move(command));
  }
  KeepLatest(commands_);
  return Write();
}

bool KeptCommands::SetAside() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (path_.empty() || !fs::is_regular_file(path_, error)) return false;
  fs::rename(path_, path_ + std::string(kSetAsideSuffix), error);
  if (error) return false;
  commands_.clear();
  fileSound_ = true;  // no file now: the next command makes it
  commandsInFile_ = 0;
  return true;
}

bool KeptCommands::Write() {
  // Set back to true only after the rename, so after a failure the next Add tries the whole list
  // again.
  fileSound_ = false;
  if (path_.empty()) return false;
  // Written beside and renamed, so that a session ended halfway leaves the old list
  // or the new one, never a part.
  const std::string temporary = path_ + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << kind_.header << '\n';
    for (const std::string& command : commands_) file << Win1251ToUtf8(command) << '\n';
    file.close();
    if (!file) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    std::remove(temporary.c_str());
    return false;
  }
  fileSound_ = true;
  commandsInFile_ = commands_.size();
  return true;
}

std::string KeptFileMessage(const KeptFileKind& kind, KeptFileState state, const std::string& path,
                            bool setAside) {
  // The name alone: the whole path would push the rest of the status bar out of sight
  // (the folder is the state folder, as the README says).
  const std::string name = std::filesystem::path(path).filename().string();
  // With the kind kDesktopHistoryKind, a damaged desktop-history that was not moved gives " Файл
  // истории поврежден и пропущен: desktop-history".
  const std::string where = setAside ? " (оставлен как " + name + std::string(kSetAsideSuffix) + ")" : ": " + name;
  switch (state) {
    case KeptFileState::kUnreadable:
      return " " + std::string(kind.title) + " не читается и пропущен" + where;
    case KeptFileState::kDamaged:
      return " " + std::string(kind.title) + " поврежден и пропущен" + where;
    case KeptFileState::kRead:
    case KeptFileState::kMissing:
      break;
  }
  return {};
}

}  // namespace orvanta
