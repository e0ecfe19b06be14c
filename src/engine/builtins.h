#pragma once
// The built-in functions: the one-, two- and no-argument functions the evaluator
// applies by name (negation and NOT go the one-argument way too), the power
// operator, and the random generator behind RND.
//
// All functions compute in extended precision with every floating-point exception
// masked: an argument outside a function's domain gives NAN or an infinity, never
// an error. A name that matches no function gives 0.

#include <cstdint>

#include "foundations/str255.h"

namespace orvanta {

// The state of RND: a 32-bit linear congruential generator. Every draw first
// advances seed := seed * 134775813 + 1 (mod 2^32) and answers seed / 2^32.
// The interpreter owns one; a fresh one starts at 0, so the values after start-up
// repeat until RANDOMIZE reseeds it.
struct RandomGenerator {
  uint32_t seed = 0;

  // Advances the state and answers a value in [0, 1) with 32 random bits.
  double Next();
  // RANDOMIZE: seeds from the low 32 bits of the high-resolution clock.
  void Randomize();
  // RANDOMIZE n: seeds from the bits of n, so that a run can be repeated.
  void Randomize(double n);
  // RND(n): n < 0 seeds from n and draws (the same n gives the same number), 0 answers
  // the last number drawn again, anything else draws the next.
  double Seeded(double n);
};

// lowerCaseDialect is the interpreter's LowerCaseDialect (calculator mode). Names
// are matched without regard to letter case, so the lower-case names of the
// program dialect (sin, rnd, log ...) apply the function of their capital form.
// LN is the natural logarithm only in calculator mode; LOG with one argument is
// the natural logarithm in both modes, with two arguments (calculator mode only)
// the logarithm of the first argument to the base of the second.
// CINT and CLNG (program dialect) round to the nearest whole number, halves to
// even; the interpreter raises the overflow error past their types' ranges.
// TIMER: the seconds since local midnight, with their fraction.
double SecondsSinceMidnight();

double ApplyFunction0(const Str255& name, RandomGenerator& random);
double ApplyFunction1(const Str255& name, double x, bool lowerCaseDialect);
double ApplyFunction2(const Str255& name, double a, double b, bool lowerCaseDialect);

// The one-argument functions (negation and NOT among them) that a name means,
// so that a caller can look a name up once: ApplyFunction1(name, x, dialect) is
// ApplyFunction1(FindFunction1(name, dialect), x). kUnknown gives 0.
enum class Function1 {
  kUnknown, kNegate, kNot, kCos, kSin, kExp, kAbs, kLn, kTan, kFix, kAtn, kSqr,
  kSgn, kLog2, kInt, kLog10, kCtg, kSinh, kCosh, kTanh, kRoundToEven,
};
Function1 FindFunction1(const Str255& name, bool lowerCaseDialect);
double ApplyFunction1(Function1 function, double x);

// The operator "^": exponent 0 gives 1, exponent 1 the base unchanged, anything
// else e^(exponent * ln|base|) - the sign of the base is not used, so (-2)^3 is 8.
double Power(double base, double exponent);

}  // namespace orvanta
