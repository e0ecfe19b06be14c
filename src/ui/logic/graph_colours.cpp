/*
 * Mixes a colour towards the ink in tenths, starting from the unmixed colour, and returns the
 * first mix with enough contrast.
 */
#include "ui/logic/graph_colours.h"

#include <cmath>

namespace orvanta {

namespace {

constexpr int kMixSteps = 10;

uint8_t Mix(uint8_t from, uint8_t to, double share) {
  return static_cast<uint8_t>(std::lround(from + (to - from) * share));
}

}  // namespace

Rgb ReadableOn(Rgb colour, Rgb background, Rgb ink) {
  for (int step = 0; step < kMixSteps; ++step) {
    const double share = static_cast<double>(step) / kMixSteps;
    const Rgb mixed{Mix(colour.r, ink.r, share), Mix(colour.g, ink.g, share),
                    Mix(colour.b, ink.b, share)};
    if (ContrastRatio(mixed, background) >= kGraphContrast) return mixed;
  }
  // The loop ends at nine tenths; pure ink is returned without a contrast check.
  return ink;
}

}  // namespace orvanta
