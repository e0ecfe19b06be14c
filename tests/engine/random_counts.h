#pragma once
// How many random values the tests that compare a fast path with its reference
// draw: the count a test names, a sixth of it under the sanitizers (where every
// conversion costs many times more), and ORVANTA_RANDOM_FACTOR times it when that
// variable is set (e.g. ORVANTA_RANDOM_FACTOR=100 for a long run).

#include <cstdlib>

namespace orvanta::testing_support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

inline long RandomCount(long count) {
  const char* factor = std::getenv("ORVANTA_RANDOM_FACTOR");
  const long times = factor ? std::atol(factor) : 1;
  return (kSanitized ? count / 6 : count) * (times > 0 ? times : 1);
}

}  // namespace orvanta::testing_support
