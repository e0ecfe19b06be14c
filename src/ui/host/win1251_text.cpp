/*
 * Converts engine texts from Windows-1251 to Qt strings by way of UTF-8.
 */
#include "ui/host/win1251_text.h"

#include "foundations/utf8.h"

namespace orvanta {

QString Win1251ToQString(const Str255& text) {
  const std::string utf8 = Win1251ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace orvanta
