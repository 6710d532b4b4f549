#pragma once

#include <cstdint>

// The real arithmetic of the stimulus, done in integers so that every compiler
// and processor gives the same bits: the 80-bit extended format of the x87
// (sign, exponent, 64-bit significand) and the few operations the fin vector
// uses, each rounded exactly as the x87 rounds it with its control word at
// 64-bit precision and round-to-nearest. Every value the program forms lies
// far inside the x87's exponent range, so there are no infinities, NaNs,
// denormals or overflows to model.
namespace ml {

/// (-1)^negative × significand × 2^(exponent − 63). The significand has bit 63
/// set, or is 0 for zero (whose exponent is then 0).
struct Extended {
    bool negative = false;
    std::int32_t exponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(const Extended&, const Extended&) = default;
};

/// Exact, as the x87's integer load (fild) does.
Extended toExtended(std::int32_t value);

/// Pi rounded to the nearest 64-bit significand: 0xC90FDAA22168C235 × 2^-62,
/// slightly above pi (its 65th bit onwards read 0xC4C6…).
inline constexpr Extended kPi{false, 1, 0xC90FDAA22168C235};

/// a × b, rounded once to 64 bits, to nearest, ties to even (fmul).
Extended mulRoundNearestEven(Extended a, Extended b);

/// a ÷ b for b ≠ 0, rounded once to 64 bits, to nearest, ties to even (fdiv).
Extended divRoundNearestEven(Extended a, Extended b);

/// Rounds to the nearest 64-bit integer, ties to even (fistp):
/// Round(75.5) = 76, Round(2.5) = 2, Round(−49.5) = −50. Beyond the 64-bit
/// range the result is the x87's "integer indefinite", INT64_MIN.
std::int64_t Round(Extended value);

/// Sine and cosine as the x87's fsin and fcos compute them: the argument is
/// reduced exactly by multiples of pi/2 with the instruction's own 66-bit pi
/// (0xC90FDAA22168C234C × 2^-66, which lies below pi), so that many turns
/// drift from the true sine by the difference; the reduced sine or cosine is
/// evaluated to about 120 bits and rounded once to 64 bits, to nearest.
/// |x| ≥ 2^63 is out of the instructions' range: they leave it unchanged.
Extended Sin(Extended x);
Extended Cos(Extended x);

} // namespace ml
