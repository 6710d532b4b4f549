#pragma once

#include <cstdint>
#include <string_view>

namespace ml {

/// The figure types, as the figure-type group's item indexes.
inline constexpr std::int32_t kStackedPair = 0;
inline constexpr std::int32_t kBrentanoForm = 1;

/// The words that name a figure type in files and on command lines: the
/// record's figure_type column, the renderer's --type, a conditions file.
inline constexpr std::string_view kStackedPairWord = "stacked";
inline constexpr std::string_view kBrentanoFormWord = "brentano";
/// A record's figure_type when no item of the group was selected.
inline constexpr std::string_view kNoFigureTypeWord = "none";

/// The word for a group index: stacked, brentano, or none for any other.
constexpr std::string_view figureTypeWord(std::int32_t type) noexcept
{
    return type == kStackedPair ? kStackedPairWord
        : type == kBrentanoForm ? kBrentanoFormWord
                                : kNoFigureTypeWord;
}

/// The figure type a word names; -1 for anything but stacked or brentano.
constexpr std::int32_t figureTypeNamed(std::string_view word) noexcept
{
    return word == kStackedPairWord ? kStackedPair : word == kBrentanoFormWord ? kBrentanoForm : -1;
}

/// Whether a trial starts below the standard (ascending) or not (descending),
/// as a record's series column names it.
enum class Series { Ascending, Descending };

inline constexpr std::string_view kAscendingWord = "ascending";
inline constexpr std::string_view kDescendingWord = "descending";

constexpr Series seriesOf(std::int32_t initialLength, std::int32_t standard) noexcept
{
    return initialLength < standard ? Series::Ascending : Series::Descending;
}

constexpr std::string_view seriesWord(Series series) noexcept
{
    return series == Series::Ascending ? kAscendingWord : kDescendingWord;
}

} // namespace ml
