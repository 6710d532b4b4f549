#pragma once

#include "summary/exact_value.h"
#include "summary/limits_figures.h"
#include "summary/staircase_figures.h"
#include "summary/summary_conditions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ml::summary {

/// One series of the method of limits or one staircase track as its rows
/// recorded it, the presentations in trial order.
struct RecordedSeries {
    std::string runStart;
    std::size_t run = 0; // the run's number among its participant's runs, from 1
    std::int32_t track = 0;
    Series direction = Series::Ascending;
    std::vector<std::int32_t> lengths;
    std::vector<Judgment> answers;
    std::vector<bool> reversals; // the rows' reversal cells (staircase)
    std::int32_t step = 1;
    int categories = 2;
    std::int32_t reversalsWanted = 1;
    std::int32_t maxTrials = 1;
    std::int32_t discard = 0;
    std::string where; // its first row, "file:line"
};

/// A participant's series of one condition run by the method of limits.
/// series are those whose lengths follow from their start, step and answers
/// (the others are named in the notes), each with its result.
struct LimitsCell {
    std::size_t participant = 0; // index into AdaptiveSummary::grouping.participants
    std::size_t condition = 0;   // index into AdaptiveSummary::grouping.conditions
    int categories = 2;
    std::vector<RecordedSeries> series;
    std::vector<LimitsResult> results;
    LimitsFigures figures;
    std::optional<ExactValue> pse;
};

/// A participant's tracks of one condition run by the staircase.
struct StaircaseCell {
    std::size_t participant = 0;
    std::size_t condition = 0;
    std::vector<RecordedSeries> tracks;
    StaircaseFigures figures;
    std::optional<ExactValue> pse;
};

/// The presentations of one adaptive method, summarised per participant and
/// condition: conditions and participants are grouped and named as the
/// other methods' summaries do, so that the tables read alike.
struct AdaptiveSummary {
    TrialMethod method = TrialMethod::Limits;
    Summary grouping;
    std::size_t presentations = 0;
    /// By participant (in the order first met), then by condition (and the
    /// number of categories, which two experiments may set apart).
    std::vector<LimitsCell> limits;
    std::vector<StaircaseCell> staircase;
    /// What a reader of the figures must know: series left out of a
    /// participant's figures and why, tracks without an estimate, and rows
    /// that do not make a series the method could have run.
    std::vector<std::string> notes;
};

/// trials: the presentations of one method (limits or staircase), answered,
/// as readRecordFiles keeps them. Rows are grouped by participant, run,
/// condition and track; each series or track is replayed from its first
/// length with the recorded step and answers (src/trial), so that its figures
/// are the method's own and a series whose lengths do not follow from its
/// answers is left out, with a note, rather than given a made-up point.
AdaptiveSummary summariseAdaptive(const std::vector<RecordedTrial>& trials, TrialMethod method);

/// A condition's figures over the class: the mean of the PSEs of the
/// participants who have one (of those with presentations there), and its
/// constant error and magnitude, as the tables print them.
struct AdaptiveClassFigures {
    std::size_t participants = 0;
    std::size_t withPse = 0;
    std::string pse;
    std::string constantError;
    std::string magnitude;
};

AdaptiveClassFigures adaptiveClassFigures(const AdaptiveSummary& summary, std::size_t condition);

} // namespace ml::summary
