/*
 * Reads a text file into memory at once and then hands it out line by line. Opening settles the
 * encoding for the whole file, and each read moves one shared offset forward.
 */
#include "interpreter/program_file.h"

#include <string_view>

#include "foundations/text_files.h"
#include "foundations/utf8.h"
#include "interpreter/long_lines.h"

namespace orvanta {

namespace {

constexpr char kEndOfFileMark = '\x1a';

}  // namespace

bool ProgramFile::Open(const std::string& path) {
  Close();
  const TextFileRead outcome = ReadTextFile(path, data_);
  if (outcome == TextFileRead::kRefused) return false;
  // A read that failed still opens the file and returns true; callers must ask Failed(), as
  // ReadProgramText does after its last line.
  failed_ = outcome == TextFileRead::kFailed;
  open_ = true;
  // DOS editors end a text file with the end-of-file mark Ctrl-Z; it is no text.
  if (!data_.empty() && data_.back() == kEndOfFileMark) data_.pop_back();
  utf8_ = HasNonAscii(data_) && IsValidUtf8(data_);
  // The mark's three bytes are themselves non-ASCII, so an otherwise plain ASCII file with one
  // also gets here.
  if (utf8_ && data_.starts_with("\xEF\xBB\xBF")) next_ = 3;
  return true;
}

void ProgramFile::Close() {
  data_.clear();
  next_ = 0;
  open_ = false;
  utf8_ = false;
  failed_ = false;
  lastCutLosesText_ = false;
}

bool ProgramFile::ReadWholeLine(std::string& line) {
  if (AtEnd()) return false;
  size_t end = data_.find('\n', next_);
  if (end == std::string::npos) end = data_.size();
  std::string_view text(data_.data() + next_, end - next_);
  // Without a final '\n' this is size() + 1, which AtEnd() covers with >=.
  next_ = end + 1;
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  line = utf8_ ? Utf8ToWin1251(text) : std::string(text);
  return true;
}

bool ProgramFile::ReadLine(Str255& line) {
  std::string whole;
  if (!ReadWholeLine(whole)) return false;
  // Str255 keeps the first 255 characters; for UTF-8 after the conversion.
  lastCutLosesText_ = LineCutLosesText(whole);
  line = Str255(whole);
  return true;
}

}  // namespace orvanta
