#pragma once

#include <cstdint>
#include <limits>

// Pixel coordinates come from real arithmetic in 80-bit extended precision
// (64-bit significand). The ties of Round and the fin vector's near-halves
// depend on that exact format, so a platform without it is refused outright.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format (64-bit significand): "
              "build on x86-64 with GCC or Clang, without -mlong-double-64/-128");

namespace ml {

/// Rounds to the nearest integer, ties to even (Round(2.5) = 2, Round(-49.5) = -50).
/// Values beyond the 64-bit range saturate; callers only pass values well within it.
std::int64_t Round(long double value);

/// Pi rounded to a 64-bit significand: 0xC90FDAA22168C235p-62, slightly above pi.
inline constexpr long double kPi = 0xC.90FDAA22168C235p-2L;

/// Sine and cosine of an angle in radians, in extended precision.
long double Sin(long double radians);
long double Cos(long double radians);

} // namespace ml
