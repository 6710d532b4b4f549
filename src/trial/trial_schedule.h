#pragma once

#include "trial/schedule_random.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ml {

/// How an experiment's trials are ordered.
enum class ScheduleOrder {
    Random, // every trial of every condition shuffled together
    File,   // the conditions in their order, each one's trials together
};

/// One trial of an experiment's schedule.
struct ScheduledTrial {
    std::size_t condition = 0;   // index of the condition, from 0
    std::int32_t repetition = 1; // from 1, counted per initial length
    bool fromSecond = false;     // starts from initial-length-2, else initial-length-1
};

/// The most trials one experiment may have: a schedule far beyond any
/// session, yet small enough to hold and to shuffle at once.
inline constexpr std::int64_t kMaxScheduledTrials = 10000;

/// The schedule of conditions whose repetitions (each at least 1) are given:
/// every condition `repetitions` times from each initial length, so that as
/// many trials start from the first as from the second. Random: all of them
/// shuffled (Fisher–Yates) with the seed's ScheduleRandom. File: condition by
/// condition, the two initial lengths alternating by repetition, the seed
/// choosing for each condition which one comes first.
std::vector<ScheduledTrial> makeSchedule(std::span<const std::int32_t> repetitions, ScheduleOrder order,
                                         std::uint32_t seed);

/// A condition as the schedule sees it: how often it runs, and whether each
/// repetition is a trial from each initial length (adjustment) or a single
/// trial (a judgment at a length the condition fixes).
struct ScheduleRow {
    std::int32_t repetitions = 1;
    bool fromBothStarts = true;
};

/// The same for conditions of either kind: a single-trial row's trials are
/// its repetitions, shuffled in with all others (Random) or in their place
/// (File). A schedule of fromBothStarts rows alone is the one above.
std::vector<ScheduledTrial> makeSchedule(std::span<const ScheduleRow> rows, ScheduleOrder order, std::uint32_t seed);

} // namespace ml
