#include "platform/rtl/round_pack.h"

namespace ml {

Extended roundPackNearestEven(bool negative, std::int32_t exponent, uint128 bits, bool sticky)
{
    if (bits == 0)
        return {negative, 0, 0};
    // Normalize so that bit 127 is the leading one; the shift only brings in zeros.
    const int shift = countLeadingZeros(bits);
    bits <<= shift;
    exponent -= shift;

    std::uint64_t significand = high64(bits);
    const std::uint64_t rest = low64(bits);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    // Above half rounds up; exactly half (nothing below) rounds to the even neighbour.
    const bool up = rest > half || (rest == half && (sticky || (significand & 1) != 0));
    if (up) {
        ++significand;
        if (significand == 0) { // carried out of the top: 1.111…1 became 10.000…0
            significand = half;
            ++exponent;
        }
    }
    return {negative, exponent, significand};
}

} // namespace ml
