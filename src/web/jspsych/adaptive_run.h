#pragma once

#include "experiment/adaptive_parameters.h"
#include "trial/limits_order.h"
#include "trial/limits_series.h"
#include "trial/staircase_interleave.h"
#include "trial/staircase_track.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ml::web {

/// One presentation of an adaptive run: which condition, which series or
/// track, and the length to show.
struct AdaptivePresentation {
    std::size_t condition = 0;
    std::int32_t track = 1; // the series' number within its condition (limits), the track's (staircase)
    Series series = Series::Ascending; // by the side it starts on
    std::int32_t repetition = 1;       // per condition and direction (limits), the pair's number (staircase)
    std::int32_t length = 0;
};

/// A jsPsych timeline's run by the method of limits or the staircase, as the
/// window runs one: whole series in makeLimitsOrder's order, or every
/// condition's tracks interleaved by StaircaseInterleave. The parameters are
/// checked before, by the conditions file's rules (plugin.js: the core's own
/// check and its messages would not fit the trial type's size limit).
class AdaptiveRun {
public:
    AdaptiveRun(AdaptiveMethod method, std::vector<AdaptiveParameters> conditions, std::int32_t repetitions,
                std::uint32_t seed);
    AdaptiveRun(const AdaptiveRun&) = delete;
    AdaptiveRun& operator=(const AdaptiveRun&) = delete;

    /// The presentation to show next, the same until it is answered; none
    /// once every series or track has ended.
    std::optional<AdaptivePresentation> current();

    /// Answers current(). Whether it was a reversal (always no in a series of
    /// the method of limits); none for an answer the series or track cannot
    /// take (「同じ」 where there is no such answer, or none to answer).
    std::optional<bool> answer(Judgment answer);

private:
    std::optional<AdaptivePresentation> limitsCurrent();
    std::optional<AdaptivePresentation> staircaseCurrent();

    AdaptiveMethod method_;
    std::vector<AdaptiveParameters> conditions_;
    // The method of limits: the order and the series running.
    std::vector<ScheduledSeries> order_;
    std::size_t nextSeries_ = 0;
    std::optional<LimitsSeries> series_;
    // The staircase: every condition's tracks, condition by condition, pair
    // by pair, the one from initial-length-1 first; the one chosen to
    // present next.
    std::int32_t repetitions_;
    std::vector<StaircaseTrack> tracks_;
    StaircaseInterleave interleave_;
    std::optional<std::size_t> chosen_;
};

/// The shortest and longest outward figure an adaptive run shows: from one
/// pixel to the image's width.
std::int32_t adaptiveShortest() noexcept;
std::int32_t adaptiveLongest() noexcept;

} // namespace ml::web
