#pragma once

#include "trial/limits_series.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace ml::summary {

/// A participant's figures of one condition run by the method of limits,
/// each with kAdaptivePlaces decimals or "NA", worked out exactly in
/// integers so that every build prints the same digits.
///
/// Each series gives one point: with two categories its transition point,
/// with three the midpoint of its two limens. A series without one (it
/// reached the length limit, its first answer was already the end answer, it
/// never crossed one of its limens, or it did not finish) is left out of
/// every figure and counted in the note. pse is the mean of the points,
/// pseAscending and pseDescending of each direction's; sd is their standard
/// deviation (n − 1), se = sd / √n ("NA" for fewer than two points);
/// constantError = pse − standard; magnitude = (standard − pse) / standard ×
/// 100 as the summary's; descendingMinusAscending = pseDescending −
/// pseAscending. With three categories, upperLimen and lowerLimen are the
/// means of the series' limens, so that pse = (upper + lower) / 2;
/// uncertaintyInterval = upper − lower and differenceLimen = interval / 2.
/// With two categories those four are empty.
struct LimitsFigures {
    std::size_t series = 0;    // series given
    std::size_t leftOut = 0;   // of them without a point
    std::size_t ascending = 0; // points of ascending series
    std::size_t descending = 0;
    std::string pseAscending;
    std::string pseDescending;
    std::string pse;
    std::string sd;
    std::string se;
    std::string constantError;
    std::string magnitude;
    std::string descendingMinusAscending;
    std::string upperLimen;
    std::string lowerLimen;
    std::string uncertaintyInterval;
    std::string differenceLimen;
    /// Why series were left out ("2 of 6 series left out without a
    /// transition point: 1 at the length limit, 1 with the end answer
    /// first"); empty when none was.
    std::string note;
};

/// The figures of series whose results are given, all of one condition
/// (categories 2 or 3) and one participant; standard is the condition's
/// shaft length.
LimitsFigures limitsFigures(std::span<const LimitsResult> series, std::int32_t standard, int categories);

} // namespace ml::summary
