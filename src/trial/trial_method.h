#pragma once

#include <optional>
#include <string_view>

namespace ml {

/// How a trial measures the illusion: the participant adjusts the outward
/// figure (the method of adjustment), or judges one shown at a length the
/// schedule sets (the method of constant stimuli) or that the answers so far
/// set (a series of the method of limits, a track of a staircase).
enum class TrialMethod { Adjustment, Constant, Limits, Staircase };

/// Whether the method's trials are judgments rather than adjustments.
constexpr bool isJudged(TrialMethod method) noexcept { return method != TrialMethod::Adjustment; }

/// Whether the next length depends on the answers so far.
constexpr bool isAdaptive(TrialMethod method) noexcept
{
    return method == TrialMethod::Limits || method == TrialMethod::Staircase;
}

/// The participant's answer to a judgment trial: the outward figure looks
/// longer (↑ 「長い」) or shorter (↓ 「短い」) than the inward one, or, where
/// three categories are asked for, the same (Space 「同じ」).
enum class Judgment { Longer, Shorter, Same };

/// The words conditions files and records use.
inline constexpr std::string_view kAdjustmentWord = "adjustment";
inline constexpr std::string_view kConstantWord = "constant";
inline constexpr std::string_view kLimitsWord = "limits";
inline constexpr std::string_view kStaircaseWord = "staircase";
inline constexpr std::string_view kLongerWord = "longer";
inline constexpr std::string_view kShorterWord = "shorter";
inline constexpr std::string_view kSameWord = "same";

constexpr std::string_view methodWord(TrialMethod method) noexcept
{
    switch (method) {
    case TrialMethod::Adjustment:
        return kAdjustmentWord;
    case TrialMethod::Constant:
        return kConstantWord;
    case TrialMethod::Limits:
        return kLimitsWord;
    case TrialMethod::Staircase:
        return kStaircaseWord;
    }
    return {};
}

/// The method a word names; nothing for any other word.
constexpr std::optional<TrialMethod> methodNamed(std::string_view word) noexcept
{
    if (word == kAdjustmentWord)
        return TrialMethod::Adjustment;
    if (word == kConstantWord)
        return TrialMethod::Constant;
    if (word == kLimitsWord)
        return TrialMethod::Limits;
    if (word == kStaircaseWord)
        return TrialMethod::Staircase;
    return std::nullopt;
}

constexpr std::string_view judgmentWord(Judgment judgment) noexcept
{
    switch (judgment) {
    case Judgment::Longer:
        return kLongerWord;
    case Judgment::Shorter:
        return kShorterWord;
    case Judgment::Same:
        return kSameWord;
    }
    return {};
}

constexpr std::optional<Judgment> judgmentNamed(std::string_view word) noexcept
{
    if (word == kLongerWord)
        return Judgment::Longer;
    if (word == kShorterWord)
        return Judgment::Shorter;
    if (word == kSameWord)
        return Judgment::Same;
    return std::nullopt;
}

} // namespace ml
