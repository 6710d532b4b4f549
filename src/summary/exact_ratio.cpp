#include "summary/exact_ratio.h"

#include <algorithm>

namespace ml::summary {

std::optional<Wide> checkedAdd(Wide a, Wide b) noexcept
{
    Wide sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<Wide> checkedMul(Wide a, Wide b) noexcept
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

std::optional<Wide> hundredthsOf(Wide numerator, Wide denominator) noexcept
{
    if (denominator < 0) {
        // Negating the most negative value does not fit.
        const std::optional<Wide> n = checkedMul(numerator, -1);
        const std::optional<Wide> d = checkedMul(denominator, -1);
        if (!n || !d)
            return std::nullopt;
        numerator = *n;
        denominator = *d;
    }
    const bool negative = numerator < 0;
    const std::optional<Wide> magnitude = checkedMul(numerator, negative ? -200 : 200);
    const std::optional<Wide> rounded = magnitude ? checkedAdd(*magnitude, denominator) : std::nullopt;
    const std::optional<Wide> twice = checkedMul(denominator, 2);
    if (!rounded || !twice)
        return std::nullopt;
    const Wide hundredths = *rounded / *twice;
    return negative ? -hundredths : hundredths;
}

UWide floorSqrt(UWide value) noexcept
{
    // Bit by bit from the top: no floating point, the same on every build.
    UWide root = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const UWide candidate = root | (UWide{1} << bit);
        if (candidate * candidate <= value)
            root = candidate;
    }
    return root;
}

std::string centsText(Wide hundredths, bool plus)
{
    const bool negative = hundredths < 0;
    UWide magnitude = negative ? 0 - static_cast<UWide>(hundredths) : static_cast<UWide>(hundredths);
    std::string digits;
    for (int place = 0; place < 3 || magnitude != 0; ++place) {
        if (place == 2)
            digits += '.';
        digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    if (hundredths < 0)
        return '-' + digits;
    if (plus && hundredths > 0)
        return '+' + digits;
    return digits;
}

} // namespace ml::summary
