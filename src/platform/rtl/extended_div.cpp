#include "platform/rtl/extended.h"
#include "platform/rtl/round_pack.h"

namespace ml {

Extended divRoundNearestEven(Extended a, Extended b)
{
    const bool negative = a.negative != b.negative;
    if (a.significand == 0)
        return {negative, 0, 0};
    // Long division in two 64-bit steps gives 128 quotient bits and an exact
    // remainder, which is all a single correct rounding needs. The dividend is
    // aligned so that the first step's quotient has exactly 64 bits.
    const int alignment = a.significand >= b.significand ? 63 : 64;
    const uint128 dividend = static_cast<uint128>(a.significand) << alignment;
    const std::uint64_t first = low64(dividend / b.significand);
    const uint128 remainder = dividend % b.significand;
    const uint128 next = remainder << 64;
    const std::uint64_t second = low64(next / b.significand);
    const bool sticky = next % b.significand != 0;
    // a ÷ b = (first·2^64 + second) × 2^(ea − eb − 64 − alignment).
    const uint128 quotient = (static_cast<uint128>(first) << 64) | second;
    return roundPackNearestEven(negative, a.exponent - b.exponent + 63 - alignment, quotient, sticky);
}

} // namespace ml
