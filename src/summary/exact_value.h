#pragma once

#include "summary/exact_ratio.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace ml::summary {

/// The decimal places the adaptive methods' figures (limits, staircase)
/// print with.
inline constexpr int kAdaptivePlaces = 4;

/// A figure held exactly as a fraction: numerator / denominator, with
/// denominator > 0. The adaptive methods' points and estimates are halves
/// and means of whole lengths, which such a fraction holds without error.
struct ExactValue {
    Wide numerator = 0;
    Wide denominator = 1;
};

/// The mean of values; none for no values or when the exact work does not
/// fit 128 bits.
std::optional<ExactValue> meanOf(std::span<const ExactValue> values);

/// a − b; none when either is none or the exact work does not fit.
std::optional<ExactValue> differenceOf(const std::optional<ExactValue>& a,
                                       const std::optional<ExactValue>& b);

/// The value with kAdaptivePlaces decimals, rounded half away from zero
/// ("106.0000"; with plus a value above zero gets a "+"), or "NA".
std::string figureText(const std::optional<ExactValue>& value, bool plus = false);

/// The constant error, mean − standard, as figureText with a sign.
std::string constantErrorText(const std::optional<ExactValue>& mean, std::int32_t standard);

/// The illusion's magnitude as the summary defines it (conditionFigures):
/// (standard − mean) / standard × 100, in percent; "NA" for a standard of 0.
std::string magnitudeText(const std::optional<ExactValue>& mean, std::int32_t standard);

} // namespace ml::summary
