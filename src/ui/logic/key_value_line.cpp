/*
 * Cuts a line into key and value; a false answer leaves both outputs as they were.
 */
#include "ui/logic/key_value_line.h"

namespace orvanta {

namespace {

constexpr unsigned char kSectionMark = '[';
constexpr unsigned char kCommentMark = ';';
constexpr unsigned char kDivider = '=';

}  // namespace

bool SplitKeyValueLine(const Str255& line, Str255& key, Str255& value) {
  if (line.Empty() || line[1] == kSectionMark || line[1] == kCommentMark) return false;
  int divider = Pos(kDivider, line);
  if (divider <= 1) return false;
  // key is written before value is cut from line, so key must not be line itself.
  key = Copy(line, 1, divider - 1);
  value = CopyFrom(line, divider + 1);
  return true;
}

}  // namespace orvanta
