#pragma once

#include "experiment/conditions_file.h"
#include "trial/trial_schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ml {

/// A whole experiment as it starts: its conditions, read once, and the order
/// of its trials. A plan of limits or staircase conditions has no fixed
/// schedule: its AdaptiveCourse, made from the conditions, the order and the
/// seed, says each presentation as the answers come.
struct ExperimentPlan {
    std::string name; // the conditions file's name, as each record row gives it
    std::vector<Condition> conditions;
    std::vector<ScheduledTrial> schedule; // empty for an adaptive plan
    std::uint32_t seed = 0;
    ScheduleOrder order = ScheduleOrder::Random;
    /// Whether the conditions run by the method of limits or the staircase
    /// (a file holds one such method alone).
    bool adaptive() const noexcept { return !conditions.empty() && isAdaptive(conditions.front().method); }
};

/// The plan of the conditions file at path (UTF-8): its conditions and their
/// schedule in that order with that seed. Throws ConditionsFault.
ExperimentPlan planExperiment(const std::string& path, ScheduleOrder order, std::uint32_t seed);

/// A seed as a command line or a page's address gives it: decimal digits
/// only, within 32 bits unsigned; nothing for any other text.
std::optional<std::uint32_t> seedNamed(std::string_view text);

/// The order a word names: "random" or "file"; nothing for any other.
std::optional<ScheduleOrder> orderNamed(std::string_view word);

/// The same from conditions already read; name as the rows give it.
ExperimentPlan planExperiment(std::vector<Condition> conditions, std::string name, ScheduleOrder order,
                              std::uint32_t seed);

/// A path's last component ("runs/angles.csv" → "angles.csv"), split at
/// either slash, as Windows paths may use both.
std::string fileNameOf(const std::string& path);

/// A seed for a run that names none: the clock's milliseconds, cut to 32 bits.
std::uint32_t clockSeed();

} // namespace ml
