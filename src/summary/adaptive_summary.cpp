/*
 * Rebuilds each series or track from its recorded rows, replays it through LimitsSeries or
 * StaircaseTrack, and works out figures only from those whose replay agrees with the record.
 * summariseAdaptive numbers the runs, gathers row indices into series and series into cells, and
 * then fills one cell at a time; what does not replay becomes a note. adaptiveClassFigures
 * afterwards averages the cells' PSEs for one condition. PSEs travel as exact fractions and become
 * text only at the end, so no rounding is carried from one step to the next.
 */
#include "summary/adaptive_summary.h"

#include "settings/setting_words.h"
#include "summary/table_text.h"
#include "trial/limits_series.h"
#include "trial/staircase_track.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>
#include <utility>

namespace ml::summary {

namespace {

/// A row's trial number, for putting a track's rows in the order shown; none
/// for a row without one (jsPsych's CSV), whose rows stay in file order.
std::optional<std::int64_t> trialNumber(const std::string& text)
{
    std::int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the check on end is what refuses
    // "12a". A number too large for 64 bits comes back as a fault.
    if (text.empty() || fault != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// (participant, condition, run, track) → the rows' indices: the map's
/// order is the tables'.
using SeriesKey = std::tuple<std::size_t, std::size_t, std::size_t, std::int32_t>;

// rows must hold at least one index; summariseAdaptive ensures this by creating a key only when it
// pushes a row under it. The settings are taken from the first row after sorting, and the other
// rows add just their length, answer and reversal.
RecordedSeries recordedSeries(const std::vector<RecordedTrial>& trials, std::vector<std::size_t> rows,
                              std::size_t run)
{
    // One row without a number leaves the whole track in file order, and the comparison below may
    // dereference both numbers only because of this test. The sort is stable, so rows with equal
    // numbers keep their file order.
    if (std::all_of(rows.begin(), rows.end(), [&](std::size_t i) { return trialNumber(trials[i].trial); }))
        std::stable_sort(rows.begin(), rows.end(), [&](std::size_t a, std::size_t b) {
            return *trialNumber(trials[a].trial) < *trialNumber(trials[b].trial);
        });
    const RecordedTrial& first = trials[rows.front()];
    RecordedSeries series;
    series.runStart = first.runStart;
    series.run = run;
    series.track = first.track;
    // A series or track from initial-length-1 starts below the standard, one
    // from initial-length-2 above it: its first length tells which, whatever
    // the row's series cell.
    series.direction = ml::seriesOf(first.comparisonLength, first.standard());
    // A setting absent from the first row falls back to the same value as the member's default in
    // RecordedSeries.
    series.step = first.step.value_or(1);
    series.categories = first.categories.value_or(2);
    series.reversalsWanted = first.reversals.value_or(1);
    series.maxTrials = first.maxTrials.value_or(1);
    series.discard = first.discard.value_or(0);
    series.where = first.where;
    for (const std::size_t i : rows) {
        // Lengths, answers and reversals grow together, one entry each per row, because the
        // replays and the tables read all three with one index.
        series.lengths.push_back(trials[i].comparisonLength);
        // (A row without an answer would make the replay fail: left out.)
        series.answers.push_back(trials[i].response.value_or(Judgment::Same));
        series.reversals.push_back(trials[i].reversal.value_or(false));
    }
    return series;
}

/// The limits the replay may move within: those the series reached, so that
/// one that stood at the window's limit stands at it again.
std::pair<std::int32_t, std::int32_t> rangeOf(const RecordedSeries& series)
{
    // Needs at least one length, or the iterators could not be dereferenced. Lengths 140, 145, 150
    // give the range 140 to 150.
    const auto [low, high] = std::minmax_element(series.lengths.begin(), series.lengths.end());
    return {*low, *high};
}

/// The series replayed, or none when its lengths do not follow from its
/// start, step and answers.
std::optional<LimitsSeries> replayLimits(const RecordedSeries& recorded)
{
    const auto [low, high] = rangeOf(recorded);
    LimitsSeries series(
        {recorded.direction, recorded.lengths.front(), recorded.step, low, high, recorded.categories});
    // The length is compared before the answer is entered, since the answer decides what comes
    // next. One mismatch, or an answer that returns false, rejects the whole series and not only
    // the rows after it. Nothing here asks whether the series has ended, so rows that stop early
    // still pass if they agree so far.
    for (std::size_t i = 0; i < recorded.lengths.size(); ++i)
        if (series.nextLength() != recorded.lengths[i] || !series.answer(recorded.answers[i]))
            return std::nullopt;
    return series;
}

// Works like replayLimits, with the wanted reversals, trial limit and discard count added to the
// start values, and one more check after the last row.
std::optional<StaircaseTrack> replayStaircase(const RecordedSeries& recorded)
{
    const auto [low, high] = rangeOf(recorded);
    StaircaseTrack track({recorded.lengths.front(), recorded.step, low, high, recorded.reversalsWanted,
                          recorded.maxTrials, recorded.discard});
    for (std::size_t i = 0; i < recorded.lengths.size(); ++i)
        if (track.nextLength() != recorded.lengths[i] || !track.answer(recorded.answers[i]))
            return std::nullopt;
    // The recorded reversal cells must match those that follow from the answers. recordedSeries
    // reads an absent cell as false, so a track that did reverse but lacks the cell is rejected
    // here.
    if (reversalFlags(track.answers()) != recorded.reversals)
        return std::nullopt;
    return track;
}

std::string whoOf(const Summary& grouping, std::size_t participant, std::size_t condition)
{
    return "participant " + participantWord(grouping.participants[participant]) + ", "
        + conditionName(grouping.conditions[condition]) + ": ";
}

std::string seriesName(TrialMethod method, const RecordedSeries& series)
{
    return std::string(method == TrialMethod::Limits ? "series " : "track ") + std::to_string(series.track)
        + " of run " + std::to_string(series.run) + " (" + series.where + ")";
}

/// A participant's PSE of the method of limits, exactly: the mean of the
/// series' points, each held in quarters of a pixel as limitsFigures holds it.
std::optional<ExactValue> limitsPse(const std::vector<LimitsResult>& results, int categories)
{
    // A transition is held as twice its length, so doubling it again gives quarters: 150.5 is held
    // as 301 and becomes 602/4. With three categories the point is the middle of the two limits:
    // 148.5 and 152.5 are held as 297 and 305, and their sum over 4 is again 602/4. Converting to
    // Wide first keeps the sum from overflowing the narrower type. A series lacking a value it
    // needs adds no point.
    std::vector<ExactValue> points;
    for (const LimitsResult& result : results) {
        if (categories != 3 && result.twiceTransition)
            points.push_back({Wide{2} * *result.twiceTransition, 4});
        else if (categories == 3 && result.twiceLower && result.twiceUpper)
            points.push_back({Wide{*result.twiceLower} + *result.twiceUpper, 4});
    }
    return meanOf(points);
}

// Each track with an estimate counts once, however many lengths its estimate rests on: 300/2 and
// 640/4 average to 155, not to 940/6.
std::optional<ExactValue> staircasePse(const std::vector<StaircaseTrack>& tracks)
{
    std::vector<ExactValue> estimates;
    for (const StaircaseTrack& track : tracks)
        if (const std::optional<LengthMean> mean = track.estimate())
            estimates.push_back({mean->sum, mean->count});
    return meanOf(estimates);
}

} // namespace

AdaptiveSummary summariseAdaptive(const std::vector<RecordedTrial>& trials, TrialMethod method)
{
    AdaptiveSummary summary;
    summary.method = method;
    summary.grouping = summarise(trials);
    summary.presentations = trials.size();

    std::map<std::pair<std::size_t, std::string>, std::size_t> runs; // (participant, run_start) → number
    std::map<std::size_t, std::size_t> runsOf;                       // participant → runs so far
    std::map<SeriesKey, std::vector<std::size_t>> rows;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        // points[i] is taken to describe trials[i], so summarise must give one point per trial in
        // the same order.
        const SummaryPoint& point = summary.grouping.points[i];
        // emplace adds the placeholder 0 only for a run start this participant has not had yet,
        // and the next number then replaces it. Run starts A, B, A of one participant are numbered
        // 1, 2, 1.
        const auto [run, added] = runs.emplace(std::pair{point.participant, trials[i].runStart}, 0);
        if (added)
            run->second = ++runsOf[point.participant];
        rows[{point.participant, point.condition, run->second, trials[i].track}].push_back(i);
    }

    // (participant, condition, categories) → the cell's place.
    std::map<std::tuple<std::size_t, std::size_t, int>, std::vector<RecordedSeries>> cells;
    // Walking the map in key order puts the series of each cell in order of run, then track. The
    // index lists are moved out, so rows is spent after this loop.
    for (auto& [key, indices] : rows) {
        RecordedSeries series = recordedSeries(trials, std::move(indices), std::get<2>(key));
        // Two and three categories yield different kinds of point, so they must not share a cell.
        // The staircase uses a constant 0, which keeps a recorded category count from splitting
        // its cells.
        const int categories = method == TrialMethod::Limits ? series.categories : 0;
        cells[{std::get<0>(key), std::get<1>(key), categories}].push_back(std::move(series));
    }

    for (auto& [key, recorded] : cells) {
        const auto [participant, condition, categories] = key;
        const std::int32_t standard = summary.grouping.conditions[condition].standard();
        const std::string who = whoOf(summary.grouping, participant, condition);
        // kept grows in step with results or tracks, so one index means the same series in both;
        // the tables depend on this. A rejected series enters none of them.
        std::vector<RecordedSeries> kept;
        std::vector<LimitsResult> results;
        std::vector<StaircaseTrack> tracks;
        for (RecordedSeries& series : recorded) {
            bool follows = false;
            if (method == TrialMethod::Limits) {
                if (const std::optional<LimitsSeries> replayed = replayLimits(series)) {
                    results.push_back(replayed->result());
                    follows = true;
                }
            } else if (const std::optional<StaircaseTrack> replayed = replayStaircase(series)) {
                tracks.push_back(*replayed);
                follows = true;
            }
            // The series is moved only on the accepting branch, because the note still reads its
            // track, run and place.
            if (follows)
                kept.push_back(std::move(series));
            else
                summary.notes.push_back(who + seriesName(method, series)
                                        + " left out: its lengths and reversals do not follow from its first "
                                          "length, step and answers");
        }
        if (method == TrialMethod::Limits) {
            // A cell is added even when every series was left out, so the participant keeps a row
            // in the tables. results is copied, not moved, because the two calls after it in this
            // list still read it.
            LimitsCell cell{participant,
                            condition,
                            categories,
                            std::move(kept),
                            results,
                            limitsFigures(results, standard, categories),
                            limitsPse(results, categories)};
            if (!cell.figures.note.empty())
                summary.notes.push_back(who + cell.figures.note);
            summary.limits.push_back(std::move(cell));
        } else {
            StaircaseCell cell{participant, condition, std::move(kept), staircaseFigures(tracks, standard),
                               staircasePse(tracks)};
            if (!cell.figures.note.empty())
                summary.notes.push_back(who + cell.figures.note);
            summary.staircase.push_back(std::move(cell));
        }
    }
    return summary;
}

AdaptiveClassFigures adaptiveClassFigures(const AdaptiveSummary& summary, std::size_t condition)
{
    AdaptiveClassFigures figures;
    std::vector<ExactValue> pses;
    std::vector<std::size_t> people;
    const auto take = [&](std::size_t participant, std::size_t at, const std::optional<ExactValue>& pse) {
        if (at != condition)
            return;
        // One participant can have two limits cells for a condition, one per number of categories,
        // but counts as one person.
        if (std::find(people.begin(), people.end(), participant) == people.end())
            people.push_back(participant);
        if (pse)
            pses.push_back(*pse);
    };
    // summariseAdaptive fills only the list of its own method, so both can be walked without
    // asking which method it was.
    for (const LimitsCell& cell : summary.limits)
        take(cell.participant, cell.condition, cell.pse);
    for (const StaircaseCell& cell : summary.staircase)
        take(cell.participant, cell.condition, cell.pse);
    figures.participants = people.size();
    figures.withPse = pses.size();
    // All three texts come from this one exact mean, so the constant error and magnitude do not
    // inherit the rounding of the printed PSE.
    const std::optional<ExactValue> mean = meanOf(pses);
    const std::int32_t standard = summary.grouping.conditions[condition].standard();
    figures.pse = figureText(mean);
    figures.constantError = constantErrorText(mean, standard);
    figures.magnitude = magnitudeText(mean, standard);
    return figures;
}

} // namespace ml::summary
