#pragma once
// The version of Orvanta the console names (--version).

namespace orvanta {

inline constexpr const char* kOrvantaVersion = "0.5.01 beta";

}  // namespace orvanta
