/*
 * Lays an AdaptiveSummary out as text: a row per series or track, a row per participant's cell, a
 * row per condition for the class, and a CSV with a line per presentation. The functions ending in
 * Rows put a header first and then cells in the same order, so a column must be added in both
 * places; those ending in Table only align these rows. Limits and staircase have different columns
 * in the first two tables, so the method picks the layout there, while the class table has one
 * layout for both. The figures are printed as the summary holds them, and the only arithmetic here
 * is the point of a series and the count of reversals.
 */
#include "summary/adaptive_table.h"

#include "summary/adaptive_summary.h"
#include "summary/table_text.h"

namespace ml::summary {

namespace {

const std::string kNotAvailable = "NA";

// Used for the limen, interval and dl columns, whose texts may be empty; the other figures are
// passed on as they come.
std::string orNa(const std::string& text)
{
    return text.empty() ? kNotAvailable : text;
}

// The switch has no default, so a compiler that checks enum switches can point out an end added
// later without a word. Running shares the last return, which also gives every path a value. A
// series whose rows stop before it ends is shown this way.
std::string endWord(LimitsEnd end)
{
    switch (end) {
    case LimitsEnd::Changed:
        return "changed";
    case LimitsEnd::AtLimit:
        return "at_limit";
    case LimitsEnd::EndAnswerFirst:
        return "end_answer_first";
    case LimitsEnd::Running:
        break;
    }
    return "unfinished";
}

// Built like endWord: Running and any value outside the listed cases come out through the last
// return.
std::string stopWord(StaircaseStop stop)
{
    switch (stop) {
    case StaircaseStop::Reversals:
        return "reversals";
    case StaircaseStop::MaxTrials:
        return "max_trials";
    case StaircaseStop::Running:
        break;
    }
    return "unfinished";
}

/// A length held as twice itself, with the figures' decimals.
std::string twiceText(const std::optional<std::int64_t>& twice)
{
    // A held 301 becomes 301/2 and so stands for 150.5. An absent value is passed on as absent,
    // which leaves its wording to figureText.
    return figureText(twice ? std::optional<ExactValue>({*twice, 2}) : std::nullopt);
}

std::string pointText(const LimitsResult& result, int categories)
{
    if (categories != 3)
        return twiceText(result.twiceTransition);
    // A middle needs both limits; with one alone there is no point to show.
    if (!result.twiceLower || !result.twiceUpper)
        return kNotAvailable;
    // The same sum over 4 as in limitsPse, so the point shown is the one that enters the
    // participant's PSE: 297 and 305 give 602/4, or 150.5.
    return figureText(ExactValue{Wide{*result.twiceLower} + *result.twiceUpper, 4});
}

// Joins the lengths with commas and puts a star after each one marked as a reversal: 140, 150, 145
// with the second marked gives "140,150*,145". There must be a reversal flag for every length, as
// recordedSeries provides.
std::string lengthsText(const RecordedSeries& track)
{
    std::string text;
    for (std::size_t i = 0; i < track.lengths.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(track.lengths[i]) + (track.reversals[i] ? "*" : "");
    return text;
}

// The three cells that open every data row of the series and participant tables, for both methods.
struct Row {
    std::string participant;
    std::string condition;
    std::string standard;
};

Row rowOf(const AdaptiveSummary& summary, std::size_t participant, std::size_t condition)
{
    const SummaryCondition& shown = summary.grouping.conditions[condition];
    return {participantWord(summary.grouping.participants[participant]), conditionName(shown),
            std::to_string(shown.standard())};
}

std::string answerWord(Judgment answer)
{
    return std::string(judgmentWord(answer));
}

} // namespace

// Shows only the series and tracks that passed the replay; the ones left out appear in the
// summary's notes instead. Either branch returns its own header and rows, so the two layouts never
// mix in one table.
TableRows adaptiveSeriesRows(const AdaptiveSummary& summary)
{
    TableRows rows;
    if (summary.method == TrialMethod::Limits) {
        rows.push_back({"participant", "condition", "standard", "run", "series", "direction", "categories",
                        "presentations", "end", "lower", "upper", "point"});
        for (const LimitsCell& cell : summary.limits) {
            const Row row = rowOf(summary, cell.participant, cell.condition);
            // series and results are read with one index, which holds because summariseAdaptive
            // adds to both only when a series is accepted.
            for (std::size_t i = 0; i < cell.series.size(); ++i) {
                const RecordedSeries& series = cell.series[i];
                const LimitsResult& result = cell.results[i];
                // Separate lower and upper limits are shown only for three categories. With two,
                // both columns read NA and the single transition stands under point.
                const bool three = cell.categories == 3;
                rows.push_back({row.participant, row.condition, row.standard, std::to_string(series.run),
                                std::to_string(series.track), std::string(seriesWord(series.direction)),
                                std::to_string(cell.categories), std::to_string(series.lengths.size()),
                                endWord(result.end), three ? twiceText(result.twiceLower) : kNotAvailable,
                                three ? twiceText(result.twiceUpper) : kNotAvailable,
                                pointText(result, cell.categories)});
            }
        }
        return rows;
    }
    rows.push_back({"participant", "condition", "standard", "run", "track", "direction", "presentations",
                    "reversals", "stop", "discard", "estimate", "lengths"});
    for (const StaircaseCell& cell : summary.staircase) {
        const Row row = rowOf(summary, cell.participant, cell.condition);
        for (std::size_t i = 0; i < cell.tracks.size(); ++i) {
            const RecordedSeries& track = cell.tracks[i];
            // figures.tracks must follow the order of cell.tracks. Both start from the same
            // accepted tracks, in the order they were replayed.
            const StaircaseTrackFigures& figures = cell.figures.tracks[i];
            // Counted from the figures' flags, whereas the stars in the lengths column come from
            // the rows' own cells; replayStaircase has already refused a track whose cells differ
            // from its replay.
            std::size_t reversals = 0;
            for (const bool reversal : figures.reversals)
                reversals += reversal ? 1 : 0;
            rows.push_back({row.participant, row.condition, row.standard, std::to_string(track.run),
                            std::to_string(track.track), std::string(seriesWord(track.direction)),
                            std::to_string(track.lengths.size()), std::to_string(reversals),
                            stopWord(figures.stop), std::to_string(track.discard), figures.estimate,
                            lengthsText(track)});
        }
    }
    return rows;
}

// Gives one row per cell, not per person: someone with limits series of both two and three
// categories in one condition has two rows, which the categories column tells apart. A cell whose
// series were all left out still has its row.
TableRows adaptiveParticipantRows(const AdaptiveSummary& summary)
{
    TableRows rows;
    if (summary.method == TrialMethod::Limits) {
        rows.push_back({"participant", "condition", "standard", "categories", "series", "left_out",
                        "pse_ascending", "pse_descending", "pse", "sd", "se", "constant_error",
                        "magnitude_pct", "descending_minus_ascending", "upper_limen", "lower_limen",
                        "uncertainty_interval", "dl"});
        for (const LimitsCell& cell : summary.limits) {
            const Row row = rowOf(summary, cell.participant, cell.condition);
            const LimitsFigures& f = cell.figures;
            rows.push_back({row.participant, row.condition, row.standard, std::to_string(cell.categories),
                            std::to_string(f.series), std::to_string(f.leftOut), f.pseAscending,
                            f.pseDescending, f.pse, f.sd, f.se, f.constantError, f.magnitude,
                            f.descendingMinusAscending, orNa(f.upperLimen), orNa(f.lowerLimen),
                            orNa(f.uncertaintyInterval), orNa(f.differenceLimen)});
        }
        return rows;
    }
    rows.push_back({"participant", "condition", "standard", "tracks", "left_out", "pse", "constant_error",
                    "magnitude_pct"});
    for (const StaircaseCell& cell : summary.staircase) {
        const Row row = rowOf(summary, cell.participant, cell.condition);
        const StaircaseFigures& f = cell.figures;
        rows.push_back({row.participant, row.condition, row.standard, std::to_string(f.tracks.size()),
                        std::to_string(f.leftOut), f.pse, f.constantError, f.magnitude});
    }
    return rows;
}

TableRows adaptiveClassRows(const AdaptiveSummary& summary)
{
    TableRows rows{
        {"condition", "standard", "participants", "with_pse", "pse", "constant_error", "magnitude_pct"}};
    // Goes through the grouping's conditions and not the cells, so a condition in which nobody has
    // a PSE still gets a row, with 0 under with_pse. The rows keep the grouping's order, and c is
    // the index adaptiveClassFigures expects.
    for (std::size_t c = 0; c < summary.grouping.conditions.size(); ++c) {
        const SummaryCondition& condition = summary.grouping.conditions[c];
        const AdaptiveClassFigures f = adaptiveClassFigures(summary, c);
        rows.push_back({conditionName(condition), std::to_string(condition.standard()),
                        std::to_string(f.participants), std::to_string(f.withPse), f.pse, f.constantError,
                        f.magnitude});
    }
    return rows;
}

std::string adaptiveSeriesTable(const AdaptiveSummary& summary)
{
    return alignedColumns(adaptiveSeriesRows(summary), 2);
}

std::string adaptiveParticipantTable(const AdaptiveSummary& summary)
{
    return alignedColumns(adaptiveParticipantRows(summary), 2);
}

std::string adaptiveClassTable(const AdaptiveSummary& summary)
{
    return alignedColumns(adaptiveClassRows(summary), 1);
}

// The columns must stay in step with adaptiveSeriesCsvRows. The setting names stand between
// figure_type and method, where the rows write condition.settings, so names and values must agree
// in number and order.
std::string adaptiveSeriesCsvHeader()
{
    std::string csv = "participant,condition,figure_type";
    for (std::size_t i = 0; i < kStimulusSettingCount; ++i)
        csv += ',' + std::string(stimulusSettingName(i));
    return csv + ",method,run,run_start,track,direction,presentation,length,response,reversal\r\n";
}

// Writes the lines without the header, each ended by CR LF as the header is, so the result can be
// put straight after it. Series left out of the figures are left out here too.
std::string adaptiveSeriesCsvRows(const AdaptiveSummary& summary)
{
    std::string csv;
    const auto add = [&](std::size_t participant, std::size_t at, const RecordedSeries& series) {
        const SummaryCondition& condition = summary.grouping.conditions[at];
        // Everything that is the same for all presentations of a series is built once and repeated
        // at the start of each of its lines. The participant, condition name and run start pass
        // through csvCell, as they are free text that could contain a comma; the numbers are
        // written directly.
        std::string fixed = csvCell(summary.grouping.participants[participant]) + ','
            + csvCell(conditionName(condition)) + ',' + condition.figureType;
        for (const std::int32_t value : condition.settings)
            fixed += ',' + std::to_string(value);
        fixed += ',' + std::string(methodWord(summary.method)) + ',' + std::to_string(series.run) + ','
            + csvCell(series.runStart) + ',' + std::to_string(series.track) + ','
            + std::string(seriesWord(series.direction));
        for (std::size_t i = 0; i < series.lengths.size(); ++i) {
            // Only staircase rows have a meaningful reversal cell. Limits series carry flags too,
            // but these print as NA so that an unused false is not read as "no".
            const std::string reversal = summary.method == TrialMethod::Staircase
                ? std::string(series.reversals[i] ? "yes" : "no")
                : kNotAvailable;
            // The presentation number is the place within the series, counted from 1 after
            // sorting, and not the recorded trial number: a track whose rows are trials 4, 7 and 9
            // is written as 1, 2 and 3.
            csv += fixed + ',' + std::to_string(i + 1) + ',' + std::to_string(series.lengths[i]) + ','
                + answerWord(series.answers[i]) + ',' + reversal + "\r\n";
        }
    };
    for (const LimitsCell& cell : summary.limits)
        for (const RecordedSeries& series : cell.series)
            add(cell.participant, cell.condition, series);
    for (const StaircaseCell& cell : summary.staircase)
        for (const RecordedSeries& track : cell.tracks)
            add(cell.participant, cell.condition, track);
    return csv;
}

} // namespace ml::summary
