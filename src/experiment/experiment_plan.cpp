/*
 * Builds a runnable plan from a conditions file and parses the seed and order that shape it. The
 * path overload reads the file, then hands its conditions and bare name to the other overload,
 * which makes the schedule. A ConditionsFault from reading passes through uncaught.
 */
#include "experiment/experiment_plan.h"

#include "platform/clock/system_clock.h"
#include "platform/text/shown_text.h"

#include <utility>

namespace ml {

ExperimentPlan planExperiment(const std::string& path, ScheduleOrder order, std::uint32_t seed)
{
    return planExperiment(readConditionsFile(path), fileNameOf(path), order, seed);
}

std::optional<std::uint32_t> seedNamed(std::string_view text)
{
    // Ten digits hold the largest seed, 4294967295, and cannot overflow the 64-bit sum; longer
    // texts are refused even when the extra digits are leading zeros.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFULL)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

std::optional<ScheduleOrder> orderNamed(std::string_view word)
{
    if (word == "random")
        return ScheduleOrder::Random;
    if (word == "file")
        return ScheduleOrder::File;
    return std::nullopt;
}

ExperimentPlan planExperiment(std::vector<Condition> conditions, std::string name, ScheduleOrder order,
                              std::uint32_t seed)
{
    std::vector<ScheduleRow> rows;
    rows.reserve(conditions.size());
    // Must run before the conditions are moved into the plan, which leaves nothing dependable to
    // read here.
    for (const Condition& condition : conditions)
        rows.push_back({condition.repetitions, condition.method == TrialMethod::Adjustment});
    ExperimentPlan plan;
    // Every record row carries the name: escaped as messages show it, whole,
    // it is UTF-8 text on one line whatever bytes the file's name has.
    plan.name = shownText(name, name.size());
    plan.conditions = std::move(conditions);
    // adaptive() looks at plan.conditions, so they must already be in place.
    if (!plan.adaptive())
        plan.schedule = makeSchedule(rows, order, seed);
    plan.seed = seed;
    plan.order = order;
    return plan;
}

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    // A path ending in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::uint32_t clockSeed()
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(wallClockMs()));
}

} // namespace ml
