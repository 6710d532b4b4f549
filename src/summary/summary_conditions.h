#pragma once

#include "summary/summary_records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ml::summary {

/// The final lengths of one series of trials, summed exactly.
struct SeriesTotal {
    std::int64_t sum = 0;
    std::int64_t count = 0;
};

/// One participant's trials in one condition.
struct ParticipantTotal {
    std::size_t participant = 0; // index into Summary::participants
    SeriesTotal ascending;
    SeriesTotal descending;

    SeriesTotal both() const noexcept
    {
        return {ascending.sum + descending.sum, ascending.count + descending.count};
    }
};

/// Trials with one stimulus: the same figure type and settings.
struct SummaryCondition {
    std::string figureType;
    std::array<std::int32_t, kStimulusSettingCount> settings{};
    SeriesTotal ascending;
    SeriesTotal descending;
    /// "name=value" for each setting whose value differs between the
    /// conditions (figure_type first, then in the record's column order), or
    /// the figure type alone when there is one condition: the shortest name
    /// that tells the conditions apart.
    std::vector<std::string> label;
    /// Each participant with a trial in the condition, in the order of
    /// Summary::participants: the class figures average over these.
    std::vector<ParticipantTotal> byParticipant;

    std::int32_t standard() const noexcept { return settings[0]; }
    SeriesTotal both() const noexcept
    {
        return {ascending.sum + descending.sum, ascending.count + descending.count};
    }
};

/// One trial's final length as the picture shows it.
struct SummaryPoint {
    std::size_t condition = 0;
    std::size_t participant = 0;
    std::int32_t finalLength = 0;
    bool ascending = false;
};

/// The trials grouped for the picture and the table.
struct Summary {
    /// Each participant ID once, in the order first met (so numbered from 1).
    std::vector<std::string> participants;
    /// Ordered by figure type (stacked first), then by each setting's value,
    /// in column order, so that a setting varied in steps reads left to right.
    std::vector<SummaryCondition> conditions;
    std::vector<SummaryPoint> points; // in the files' order
};

Summary summarise(const std::vector<RecordedTrial>& trials);

/// The condition's label as one word for a table: its parts joined by ",".
std::string conditionName(const SummaryCondition& condition);

} // namespace ml::summary
