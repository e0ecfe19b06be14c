#pragma once
// A program, module or command file as the interpreter reads it: line by line, each
// line a Str255 of its first 255 characters, without its line end.
//
// A file that is valid UTF-8 and holds non-ASCII characters is taken as UTF-8: its
// lines come converted to Windows-1251 (a byte-order mark is dropped). Any other file
// is passed on byte for byte, in whatever code page it was written in. A Ctrl-Z that
// ends the file (the end-of-file mark of DOS text files) is not part of the text.

#include <cstddef>
#include <string>

#include "foundations/str255.h"

namespace orvanta {

class ProgramFile {
 public:
  // Reads the whole file at path (a name already resolved for this system). False
  // when it does not exist, cannot be read, or is no regular file within the size
  // bound of ReadTextFile (a folder, a device, a FIFO, a file above 64 MiB).
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return open_; }

  bool IsUtf8() const { return utf8_; }
  bool AtEnd() const { return !open_ || next_ >= data_.size(); }
  // The next line, its first 255 characters; false at the end of the file.
  bool ReadLine(Str255& line);
  // The next line whole (an editor shows all of it); false at the end of the file.
  bool ReadWholeLine(std::string& line);
  // Whether that cut lost more of the last line read than blanks or comment text.
  bool LastLineCutLosesText() const { return lastCutLosesText_; }
  // Whether the file system reported a failure while the file was read.
  bool Failed() const { return failed_; }

 private:
  std::string data_;
  size_t next_ = 0;
  bool open_ = false;
  bool utf8_ = false;
  bool failed_ = false;
  bool lastCutLosesText_ = false;
};

}  // namespace orvanta
