#pragma once
// A value as the engine form carries it: what TextToNumber(NumberToText(x))
// gives, computed without the texts wherever that can be done exactly.

namespace orvanta {

// x rounded to the 15 significant digits of the engine form and read back,
// bit for bit the result of the text round trip: -0 stays -0, infinities stay,
// every NAN gives NotANumber(), values that round beyond the largest double
// give an infinity.
double Round15(double x);

// Whether x and the doubles next to it on either side carry to the same value,
// with that value: false when they may not, and for zero, the infinities and NAN.
// Round15 never decreases, so that value is then also the carried value of every
// double in between.
bool Round15OfNeighbourhood(double x, double& carried);

// Round15 as it is computed without a fused multiply-add (Dekker's product), bit
// for bit the same; for the tests on processors that have one.
double Round15Unfused(double x);

// The same, always from the value's 18-digit decimal expansion in integers (the
// way Round15 takes where its scaled product cannot decide); for the tests and
// the benchmarks.
double Round15ByExpansion(double x);

}  // namespace orvanta
