#include "foundations/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvanta {

namespace {

// An open descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Opens without waiting for a writer (a FIFO) and accepts only a regular file
// within the bound; -1 otherwise.
int OpenBoundedRegularFile(const std::string& path, off_t& size) {
  if (path.empty()) return -1;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<std::uintmax_t>(info.st_size) > kMaxTextFileSize) {
    close(fd);
    return -1;
  }
  size = info.st_size;
  return fd;
}

}  // namespace

bool IsReadableTextFile(const std::string& path) {
  off_t size = 0;
  Descriptor file(OpenBoundedRegularFile(path, size));
  return file.Get() >= 0;
}

TextFileRead ReadTextFile(const std::string& path, std::string& data) {
  data.clear();
  off_t size = 0;
  Descriptor file(OpenBoundedRegularFile(path, size));
  if (file.Get() < 0) return TextFileRead::kRefused;
  // Back to blocking reads: a regular file never waits, and O_NONBLOCK only kept
  // the opening from waiting.
  const int flags = fcntl(file.Get(), F_GETFL);
  if (flags >= 0) fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);

  data.resize(static_cast<size_t>(size));
  size_t filled = 0;
  constexpr size_t kChunk = size_t{1} << 20;
  char chunk[4096];
  for (;;) {
    ssize_t got;
    if (filled < data.size()) {
      const size_t want = data.size() - filled < kChunk ? data.size() - filled : kChunk;
      got = read(file.Get(), data.data() + filled, want);
    } else {
      // The file may have grown since it was measured: read on, within the bound.
      got = read(file.Get(), chunk, sizeof chunk);
      if (got > 0) {
        if (data.size() + static_cast<size_t>(got) > kMaxTextFileSize) {
          data.clear();
          return TextFileRead::kRefused;
        }
        data.append(chunk, static_cast<size_t>(got));
        filled = data.size();
        continue;
      }
    }
    if (got < 0) {
      if (errno == EINTR) continue;
      data.resize(filled);
      return TextFileRead::kFailed;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  data.resize(filled);  // a file that shrank meanwhile
  return TextFileRead::kRead;
}

}  // namespace orvanta
