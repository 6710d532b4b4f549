/*
 * Takes a double's bits apart into significand and exponent, scales by a power of ten in wide
 * integers, rounds once there and writes the digits from last to first.
 */
#include "summary/decimal_text.h"

#include "summary/exact_ratio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ml::summary {

std::string decimalText(double value, int places)
{
    places = std::clamp(places, 0, 9);
    if (value != value || !(value > -1e15 && value < 1e15))
        return "NA";
    // value = ±m × 2^e exactly, with m the 53-bit significand.
    std::uint64_t bits; // std::bit_cast is not in every build's library
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    UWide m = bits & 0x000fffffffffffffULL;
    // The exponent for zero and subnormals, which have no implicit leading bit.
    int e = -1074;
    if (biased != 0) {
        m |= UWide{1} << 52;
        e = biased - 1075;
    }
    UWide power = 1;
    for (int i = 0; i < places; ++i)
        power *= 10;
    // |value| × 10^places, below 2⁸³ × 2⁵⁰ either way, rounded half up.
    UWide scaled = m * power;
    if (e >= 0) {
        scaled <<= e;
    } else if (-e > 120) {
        // With scaled below 2⁸³, a shift beyond 120 leaves far less than a half, so the result
        // rounds to 0.
        scaled = 0;
    } else {
        const int shift = -e;
        const UWide whole = scaled >> shift;
        const UWide rest = scaled - (whole << shift);
        scaled = whole + (rest >= (UWide{1} << (shift - 1)) ? 1 : 0);
    }
    std::string digits;
    // Pads with zeros until one digit stands before the point: 0.05 to 4 places is 500, written
    // 00500, then 0.0500.
    for (UWide q = scaled; q != 0 || static_cast<int>(digits.size()) <= places; q /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(q % 10)));
    if (places > 0)
        digits.insert(digits.end() - places, '.');
    if (negative && scaled != 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

} // namespace ml::summary
