/*
 * Computes ratios and roots in 128-bit integers and prints them as decimals, without floating
 * point. A quotient or root is first turned into a whole number of units of 10^−places, rounded on
 * the way; scaledText then has just the digits, the point and the sign to place. Steps that could
 * leave the 128-bit range go through checkedAdd and checkedMul, and their nullopt is handed on to
 * the caller. No state is kept between calls.
 */
#include "summary/exact_ratio.h"

#include <algorithm>

namespace ml::summary {

namespace {

// Multiplies unchecked: both callers first reject places outside 0 to 9, so the result is at most
// 10^9.
Wide powerOfTen(int places) noexcept
{
    Wide power = 1;
    for (int i = 0; i < places; ++i)
        power *= 10;
    return power;
}

} // namespace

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

std::optional<Wide> scaledOf(Wide numerator, Wide denominator, int places) noexcept
{
    if (denominator == 0 || places < 0 || places > 9)
        return std::nullopt;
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
    // The factor takes the numerator's sign, so the product is not negative and the truncating
    // division below rounds down. For −7/2 with 0 places: 14, plus 2 is 16, over 4 is 4, returned
    // as −4.
    const std::optional<Wide> magnitude = checkedMul(numerator, (negative ? -2 : 2) * powerOfTen(places));
    const std::optional<Wide> rounded = magnitude ? checkedAdd(*magnitude, denominator) : std::nullopt;
    const std::optional<Wide> twice = checkedMul(denominator, 2);
    if (!rounded || !twice)
        return std::nullopt;
    const Wide scaled = *rounded / *twice;
    return negative ? -scaled : scaled;
}

std::optional<Wide> hundredthsOf(Wide numerator, Wide denominator) noexcept
{
    return scaledOf(numerator, denominator, 2);
}

std::optional<Wide> scaledRootOf(Wide numerator, Wide denominator, int places) noexcept
{
    if (numerator < 0 || denominator <= 0 || places < 0 || places > 9)
        return std::nullopt;
    // (2 × 10^places × root)² = 4 × 10^(2 places) × numerator / denominator;
    // ⌊√⌊x⌋⌋ = ⌊√x⌋, and rounding half up: ⌊(⌊2y⌋ + 1) / 2⌋ = ⌊y + ½⌋.
    const Wide power = powerOfTen(places);
    // An overflow here gives nullopt even where the root itself would fit.
    std::optional<Wide> above = checkedMul(numerator, 4);
    above = above ? checkedMul(*above, power) : std::nullopt;
    above = above ? checkedMul(*above, power) : std::nullopt;
    if (!above)
        return std::nullopt;
    // For 8/1 with 0 places, 32 has the floor root 5, and (5 + 1) / 2 = 3, as √8 ≈ 2.83.
    const UWide twice = floorSqrt(static_cast<UWide>(*above / denominator));
    return static_cast<Wide>((twice + 1) / 2);
}

UWide floorSqrt(UWide value) noexcept
{
    // Bit by bit from the top: no floating point, the same on every build.
    UWide root = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const UWide candidate = root | (UWide{1} << bit);
        // A candidate is below 2^64, so its square cannot wrap.
        if (candidate * candidate <= value)
            root = candidate;
    }
    return root;
}

std::string scaledText(Wide scaled, int places, bool plus)
{
    const bool negative = scaled < 0;
    // Negating as unsigned also works for the most negative value, whose magnitude a Wide cannot
    // hold.
    UWide magnitude = negative ? 0 - static_cast<UWide>(scaled) : static_cast<UWide>(scaled);
    std::string digits;
    // Digits are produced last first, and at least places + 1 of them, which pads with zeros: (5,
    // 2) becomes 5, 0, point, 0 and reverses to 0.05.
    for (int place = 0; place <= places || magnitude != 0; ++place) {
        if (place == places && places > 0)
            digits += '.';
        digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    if (scaled < 0)
        return '-' + digits;
    if (plus && scaled > 0)
        return '+' + digits;
    return digits;
}

std::string centsText(Wide hundredths, bool plus)
{
    return scaledText(hundredths, 2, plus);
}

} // namespace ml::summary
