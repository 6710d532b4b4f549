/*
 * Turns the random trial schedule into an order of whole series: a trial's fromSecond makes its
 * series descending, otherwise ascending, and its repetition becomes the number.
 */
#include "trial/limits_order.h"

#include "trial/trial_schedule.h"

namespace ml {

std::vector<ScheduledSeries> makeLimitsOrder(std::span<const std::int32_t> repetitions, std::uint32_t seed)
{
    std::vector<ScheduledSeries> order;
    for (const ScheduledTrial& trial : makeSchedule(repetitions, ScheduleOrder::Random, seed))
        order.push_back(
            {trial.condition, trial.fromSecond ? Series::Descending : Series::Ascending, trial.repetition});
    return order;
}

} // namespace ml
