#pragma once
// The version of Orvanta both programs name (--version); the build reads it from here
// too, for the package.

namespace orvanta {

inline constexpr const char* kOrvantaVersion = "0.5.01 beta";

}  // namespace orvanta
