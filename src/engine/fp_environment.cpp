#include "engine/fp_environment.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#if defined(__GLIBC__)
#include <fpu_control.h>
#endif
#endif

namespace orvanta {

namespace {

// Added at run time, so that the result is the processor's own NAN.
double SumOf(double a, double b) {
  volatile double left = a;
  volatile double right = b;
  return left + right;
}

#if defined(__x86_64__) || defined(__i386__)
// SSE unit: every exception masked, round to nearest, denormals kept (neither
// flushed to zero nor read as zero), so that tiny values survive.
void SetVectorUnit() {
  constexpr unsigned kAllMasks = 0x1F80;     // bits 7..12
  constexpr unsigned kRounding = 0x6000;     // bits 13..14, 0 = nearest
  constexpr unsigned kFlushToZero = 0x8000;  // bit 15
  constexpr unsigned kDenormalsAreZero = 0x0040;
  unsigned csr = _mm_getcsr();
  csr |= kAllMasks;
  csr &= ~(kRounding | kFlushToZero | kDenormalsAreZero);
  _mm_setcsr(csr);
}
#endif

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
// x87 unit, which computes long double: 64-bit mantissa, round to nearest,
// every exception masked.
void SetExtendedUnit() {
  fpu_control_t cw;
  _FPU_GETCW(cw);
  cw &= ~(_FPU_EXTENDED | _FPU_DOUBLE | _FPU_SINGLE);  // precision field
  cw |= _FPU_EXTENDED;
  cw &= ~(_FPU_RC_NEAREST | _FPU_RC_DOWN | _FPU_RC_UP | _FPU_RC_ZERO);  // rounding field
  cw |= _FPU_RC_NEAREST;
  cw |= _FPU_MASK_IM | _FPU_MASK_DM | _FPU_MASK_ZM | _FPU_MASK_OM | _FPU_MASK_UM | _FPU_MASK_PM;
  _FPU_SETCW(cw);
}
#endif

}  // namespace

void InitFloatingPoint() {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
  SetExtendedUnit();
#endif
#if defined(__x86_64__) || defined(__i386__)
  SetVectorUnit();
#endif
  std::fesetround(FE_TONEAREST);
  std::feclearexcept(FE_ALL_EXCEPT);
}

double NotANumber() {
  static const double value = SumOf(kPlusInfinity, kMinusInfinity);
  return value;
}

}  // namespace orvanta
