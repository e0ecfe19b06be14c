#pragma once
// The commands of a console session in the order they came, for DIARY. A piped
// session may bring millions of them, so they are kept as their bytes, each after
// a length byte, in blocks of their own: a command costs its length and one byte,
// and a new block never copies the ones before.

#include <cstddef>
#include <string>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

class CommandLog {
 public:
  void Add(const Str255& command);
  size_t size() const { return count_; }
  // The command at index (from 0), read from the start: for the rare look-up.
  Str255 operator[](size_t index) const;

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const std::string& block : blocks_) {
      for (size_t at = 0; at < block.size();) {
        const size_t length = static_cast<unsigned char>(block[at]);
        visit(std::string_view(block).substr(at + 1, length));
        at += 1 + length;
      }
    }
  }

 private:
  static constexpr size_t kBlockBytes = size_t{1} << 20;
  std::vector<std::string> blocks_;
  size_t count_ = 0;
};

}  // namespace orvanta
