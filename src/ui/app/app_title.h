#pragma once
// The application's title: the title of its message boxes and of the process.

#include <QString>

namespace orvanta {

inline QString ApplicationTitle() { return QStringLiteral("Orvanta"); }

}  // namespace orvanta
