/*
 * Lists the trials in row order, then for Random shuffles the whole list in place. One generator
 * serves both the coin flips of File order and the shuffle, so the number and order of draws
 * decide what a seed yields.
 */
#include "trial/trial_schedule.h"

#include <utility>

namespace ml {

std::vector<ScheduledTrial> makeSchedule(std::span<const std::int32_t> repetitions, ScheduleOrder order,
                                         std::uint32_t seed)
{
    std::vector<ScheduleRow> rows;
    rows.reserve(repetitions.size());
    for (const std::int32_t count : repetitions)
        rows.push_back({count, true});
    return makeSchedule(rows, order, seed);
}

std::vector<ScheduledTrial> makeSchedule(std::span<const ScheduleRow> rows, ScheduleOrder order, std::uint32_t seed)
{
    ScheduleRandom random(seed);
    std::vector<ScheduledTrial> trials;
    for (std::size_t condition = 0; condition < rows.size(); ++condition) {
        const ScheduleRow& row = rows[condition];
        if (!row.fromBothStarts) {
            for (std::int32_t repetition = 1; repetition <= row.repetitions; ++repetition)
                trials.push_back({condition, repetition, false});
            continue;
        }
        // The && keeps Random from drawing here: an extra draw would shift the shuffle's numbers
        // and change the order a recorded seed gives.
        const bool secondFirst = order == ScheduleOrder::File && random.below(2) == 1;
        for (std::int32_t repetition = 1; repetition <= row.repetitions; ++repetition) {
            trials.push_back({condition, repetition, secondFirst});
            trials.push_back({condition, repetition, !secondFirst});
        }
    }
    if (order == ScheduleOrder::Random) {
        // Stopping at 2 leaves an empty or one-trial list untouched; j may equal i − 1, which
        // keeps that trial in place.
        for (std::size_t i = trials.size(); i > 1; --i) {
            const std::size_t j = random.below(static_cast<std::uint32_t>(i));
            std::swap(trials[i - 1], trials[j]);
        }
    }
    return trials;
}

} // namespace ml
