#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ml::summary {

/// Wide enough for the sums of squares behind a class's standard deviation,
/// which 64 bits do not hold. A GCC/Clang extension, as in the canvas.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

/// Checked arithmetic: nullopt when the exact result does not fit. Used so
/// that a figure is either exact or not given, never wrapped.
std::optional<Wide> checkedAdd(Wide a, Wide b) noexcept;
std::optional<Wide> checkedMul(Wide a, Wide b) noexcept;

/// numerator / denominator (denominator ≠ 0) in hundredths, rounded half
/// away from zero; nullopt when it does not fit.
std::optional<Wide> hundredthsOf(Wide numerator, Wide denominator) noexcept;

/// The largest r with r² ≤ value.
UWide floorSqrt(UWide value) noexcept;

/// A number of hundredths as a decimal with two places: 16688 → "166.88",
/// -350 → "-3.50". With plus, a value above zero gets a "+".
std::string centsText(Wide hundredths, bool plus = false);

} // namespace ml::summary
