#include "platform/rtl/extended.h"
#include "platform/rtl/uint128.h"

#include <limits>

namespace ml {

std::int64_t Round(Extended value)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (value.significand == 0 || value.exponent < -1) // |value| < 1/2
        return 0;
    if (value.exponent >= 63) // |value| ≥ 2^63: only -2^63 itself fits
        return indefinite;
    // Integer part and fraction: the integer sits above bit `shift`, 1..64 bits.
    const int shift = 63 - value.exponent;
    const uint128 bits = static_cast<uint128>(value.significand) << 64 >> shift;
    std::uint64_t magnitude = high64(bits);
    const std::uint64_t fraction = low64(bits);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (fraction > half || (fraction == half && (magnitude & 1) != 0))
        ++magnitude;
    if (magnitude > half || (magnitude == half && !value.negative))
        return indefinite;
    // Negated in unsigned arithmetic, where it wraps by definition.
    return static_cast<std::int64_t>(value.negative ? std::uint64_t{0} - magnitude : magnitude);
}

} // namespace ml
