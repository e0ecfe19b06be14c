/*
 * Rebuilds a comma-separated item list, giving numbers one compact spelling and passing on as
 * split whatever fails the number check.
 */
#include "interpreter/data_items.h"

#include "engine/char_classes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/procedures_text.h"

namespace orvanta {

namespace {

// Adds to digits without resetting it, so one count can span both sides of a decimal point.
int SkipDigits(const Str255& item, int at, int& digits) {
  while (at <= item.Length() && IsDigit(item[at])) {
    ++at;
    ++digits;
  }
  return at;
}

Str255 NumberForm(const Str255& item, bool program) {
  Str255 number;
  for (int i = 1; i <= item.Length(); ++i) {
    unsigned char ch = item[i];
    if (IsReaderBlank(ch)) continue;
    // Either case of D becomes E, so -1.5d3 gives -1.5E3; a lower-case e stays unless program is
    // set.
    if (ch == 'd' || ch == 'D') ch = 'E';
    if (program) ch = UpperCase866(ch);
    number += ch;
  }
  return number;
}

}  // namespace

bool IsNumberItem(const Str255& item) {
  int at = 1;
  if (at <= item.Length() && (item[at] == '+' || item[at] == '-')) ++at;
  while (at <= item.Length() && IsReaderBlank(item[at])) ++at;
  int digits = 0;
  at = SkipDigits(item, at, digits);
  if (at <= item.Length() && item[at] == '.') at = SkipDigits(item, at + 1, digits);
  // One digit on either side is enough: 5. and .5 pass, a lone sign or point fails.
  if (digits == 0) return false;
  if (at <= item.Length() && (UpperCase866(item[at]) == 'E' || UpperCase866(item[at]) == 'D')) {
    ++at;
    if (at <= item.Length() && (item[at] == '+' || item[at] == '-')) ++at;
    int exponent = 0;
    at = SkipDigits(item, at, exponent);
    if (exponent == 0) return false;
  }
  // Leftover characters, even a trailing blank, mean the item is no number.
  return at > item.Length();
}

Str255 StoredDataItems(const Str255& items, bool program) {
  Str255 stored;
  bool first = true;
  for (const Str255& item : ListItemsOutsideStrings(items)) {
    if (!first) stored += ',';
    first = false;
    stored += IsNumberItem(item) ? NumberForm(item, program) : item;
  }
  return stored;
}

}  // namespace orvanta
