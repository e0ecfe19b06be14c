#pragma once
// What is known of a stored row beside its text: how it was made and whether a
// statement that runs only once has run. The text of a stored row never changes
// while it runs; these flags say the rest.

#include <cstdint>
#include <vector>

namespace orvanta {

struct RowFlags {
  // A calculator command that was a bare expression, stored as "ans=" and the
  // expression: reports show the expression, and it shows nothing when the echo is
  // off (error 87).
  bool answerShorthand = false;
  // OPEN or LOAD, performed: when the row is passed again it does nothing.
  bool performed = false;
};

// Per stored row (from 1); rows beyond the end of the table have no flags.
class RowFlagTable {
 public:
  RowFlags At(int row) const {
    return row >= 1 && row < static_cast<int>(flags_.size()) ? flags_[static_cast<size_t>(row)] : RowFlags();
  }
  RowFlags& Of(int row) {
    if (static_cast<int>(flags_.size()) <= row) flags_.resize(static_cast<size_t>(row) + 1);
    return flags_[static_cast<size_t>(row)];
  }
  // Rows from firstRemoved on are going.
  void ForgetFrom(int firstRemoved) {
    if (static_cast<int>(flags_.size()) > firstRemoved) flags_.resize(static_cast<size_t>(firstRemoved));
  }
  void Clear() { flags_.clear(); }

 private:
  std::vector<RowFlags> flags_;
};

}  // namespace orvanta
