#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ml {

/// The adaptive methods a condition may run by.
enum class AdaptiveMethod { Limits, Staircase };

/// A condition's parameters for an adaptive method, as its row gives them.
/// categories is the method of limits'; reversals, discard and maxTrials the
/// staircase's; the rest both methods'.
struct AdaptiveParameters {
    std::int32_t standard = 150;       // shaft-length
    std::int32_t initialLength1 = 50;  // where ascending series, and the first track, start
    std::int32_t initialLength2 = 250; // where descending series, and the second track, start
    std::int32_t step = 1;
    std::int32_t categories = 2;
    std::int32_t reversals = 1;
    std::int32_t discard = 0;
    std::int32_t maxTrials = 1;
};

/// The parameter a fault is in.
enum class AdaptiveParameter {
    Step,
    Categories,
    Reversals,
    Discard,
    MaxTrials,
    InitialLength1,
    InitialLength2
};

/// Its column in a conditions file: step, categories, reversals, discard,
/// max-trials, initial-length-1, initial-length-2.
std::string_view adaptiveParameterColumn(AdaptiveParameter parameter) noexcept;

/// A parameter a run cannot use, and why in the window's words (Japanese),
/// to follow the column's name: "'0' は 1 以上の整数ではありません".
struct AdaptiveParameterFault {
    AdaptiveParameter parameter = AdaptiveParameter::Step;
    std::string message;
};

/// The first fault among the parameters the method uses, in the order of
/// the enumeration; none when the condition can run. Refused: a step under 1,
/// categories other than 2 or 3, reversals under 1, a discard below 0 or not
/// below reversals (no reversal would be left for the estimate), maxTrials
/// under 1, initial-length-1 not below the standard or initial-length-2 not
/// above it (the ascending series and the first track start below, the
/// others above).
std::optional<AdaptiveParameterFault> checkAdaptiveParameters(AdaptiveMethod method,
                                                              const AdaptiveParameters& parameters);

} // namespace ml
