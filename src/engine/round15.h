#pragma once
// A value as the engine form carries it: what TextToNumber(NumberToText(x))
// gives, computed without the texts wherever that can be done exactly.

namespace orvanta {

// x rounded to the 15 significant digits of the engine form and read back,
// bit for bit the result of the text round trip: -0 stays -0, infinities stay,
// every NAN gives NotANumber(), values that round beyond the largest double
// give an infinity.
double Round15(double x);

}  // namespace orvanta
