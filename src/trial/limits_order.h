#pragma once

#include "settings/setting_words.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ml {

/// One series of an experiment by the method of limits, run whole before the
/// next one starts.
struct ScheduledSeries {
    std::size_t condition = 0; // index of the condition, from 0
    Series direction = Series::Ascending;
    std::int32_t number = 1; // from 1, counted per condition and direction
};

/// The order of the series of conditions whose repetitions (each at least 1)
/// are given: every condition `repetitions` ascending and as many descending
/// series, all of them shuffled together with the seed's ScheduleRandom. It
/// is the random schedule (makeSchedule) of those conditions with each trial
/// standing for a whole series, so that a seed orders series as it orders
/// trials, in every build.
std::vector<ScheduledSeries> makeLimitsOrder(std::span<const std::int32_t> repetitions, std::uint32_t seed);

} // namespace ml
