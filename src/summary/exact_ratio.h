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

/// numerator / denominator (denominator ≠ 0) in units of 10^−places
/// (places 0 to 9), rounded half away from zero; nullopt when it does not fit.
std::optional<Wide> scaledOf(Wide numerator, Wide denominator, int places) noexcept;

/// scaledOf with two places: in hundredths.
std::optional<Wide> hundredthsOf(Wide numerator, Wide denominator) noexcept;

/// √(numerator / denominator) (numerator ≥ 0, denominator > 0) in units of
/// 10^−places (0 to 9), rounded half up, without floating point; nullopt
/// when it does not fit or the arguments are out of range.
std::optional<Wide> scaledRootOf(Wide numerator, Wide denominator, int places) noexcept;

/// The largest r with r² ≤ value.
UWide floorSqrt(UWide value) noexcept;

/// A number of units of 10^−places as a decimal with that many places:
/// (16688, 2) → "166.88", (-350, 2) → "-3.50", (40000, 4) → "4.0000". With
/// plus, a value above zero gets a "+".
std::string scaledText(Wide scaled, int places, bool plus = false);

/// scaledText with two places: a number of hundredths.
std::string centsText(Wide hundredths, bool plus = false);

} // namespace ml::summary
