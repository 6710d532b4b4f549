#pragma once

#include "experiment/conditions_file.h"
#include "settings/setting_words.h"
#include "trial/limits_order.h"
#include "trial/limits_series.h"
#include "trial/staircase_interleave.h"
#include "trial/staircase_track.h"
#include "trial/trial_method.h"
#include "trial/trial_schedule.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace ml {

/// The lengths an adaptive run may show: the length control holds any 32-bit
/// value, yet a length under 0 draws the figure turned about, which no
/// judgment of its length can mean. A series or track stops stepping at
/// either end instead of wrapping.
inline constexpr std::int32_t kAdaptiveMinimumLength = 0;
inline constexpr std::int32_t kAdaptiveMaximumLength = std::numeric_limits<std::int32_t>::max();

/// One presentation of an adaptive run: what to show and how its row names it.
struct AdaptivePresentation {
    std::size_t condition = 0; // index of the condition, from 0
    std::int32_t length = 0;   // the outward figure's length to judge
    /// Limits: the series' number within its condition in the order run;
    /// staircase: the track's (odd numbers start at initial-length-1).
    std::int32_t track = 1;
    Series direction = Series::Ascending; // starts at initial-length-1, or initial-length-2
    /// Limits: the series' number per condition and direction; staircase: its pair's.
    std::int32_t repetition = 1;
};

/// How one series or track ended, for the end box.
struct AdaptiveEnding {
    std::size_t condition = 0;
    std::int32_t track = 1;
    LimitsEnd limits = LimitsEnd::Running;            // a series' end
    StaircaseStop staircase = StaircaseStop::Running; // a track's stop
    std::int32_t reversals = 0;                       // the track's reversals
    std::int32_t presentations = 0;
};

/// What an answer did.
struct AdaptiveAnswer {
    bool taken = false;           // false: the answer was refused and nothing changed
    std::optional<bool> reversal; // staircase: whether it reversed its track
};

/// The course of a run by the method of limits or the staircase: from the
/// conditions (all of one adaptive method) and the seed it says what to
/// present next and takes each answer. Limits: each condition's
/// `repetitions` ascending and descending series, run whole in the order the
/// seed gives (random: all shuffled; file: condition by condition, the seed
/// choosing which direction comes first). Staircase: each condition's
/// `repetitions` pairs of tracks, interleaved at random. Everything follows
/// from the seed and the answers alone, so that a run resumed from its
/// records replays its answers into a new course and stands where it stopped.
class AdaptiveCourse {
public:
    AdaptiveCourse(std::span<const Condition> conditions, ScheduleOrder order, std::uint32_t seed);

    TrialMethod method() const noexcept { return method_; }

    /// What to present next; none once the run has ended.
    const std::optional<AdaptivePresentation>& next() const noexcept { return next_; }
    bool ended() const noexcept { return !next_.has_value(); }

    /// Takes the answer to next(): 「同じ」 only from a series of three
    /// categories.
    AdaptiveAnswer answer(Judgment judgment);

    /// The answers taken so far.
    std::size_t presentations() const noexcept { return presentations_; }
    /// Limits: the series started so far (the running one included) and all
    /// of them. Staircase: the tracks (all started at once).
    std::size_t seriesStarted() const noexcept;
    std::size_t seriesPlanned() const noexcept;

    /// How each series or track ended so far, in the order of the conditions
    /// and, within one, of their numbers.
    std::vector<AdaptiveEnding> endings() const;

private:
    void findNext();

    TrialMethod method_ = TrialMethod::Limits;
    /// Each series or track as its rows name it (length aside): limits in
    /// the order run, parallel to limits_; staircase parallel to tracks_.
    std::vector<AdaptivePresentation> names_;
    std::vector<LimitsSeries> limits_;
    std::vector<StaircaseTrack> tracks_;
    StaircaseInterleave interleave_;
    std::size_t running_ = 0; // the series or track presenting next
    std::size_t presentations_ = 0;
    std::optional<AdaptivePresentation> next_;
};

} // namespace ml
