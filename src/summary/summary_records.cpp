/*
 * Reads trials from record files into one list, then splits or cleans that list in place.
 * readRecordFiles drops rows that cannot be counted and reports them through the note callback;
 * takeMethod moves one method's trials out of the list; countEachRunAndTrialOnce names runs that
 * lack a participant code and removes repeats. The trials are moved between vectors, not copied,
 * and keep their reading order.
 */
#include "summary/summary_records.h"

#include <map>
#include <set>
#include <tuple>

namespace ml::summary {

std::vector<RecordedTrial> readRecordFiles(const std::vector<std::string>& paths, const RecordNote& note,
                                           bool keepUnadjusted)
{
    std::vector<RecordedTrial> trials;
    for (const std::string& path : paths) {
        RecordReader reader(path);
        while (std::optional<RecordedRow> row = reader.next()) {
            if (!row->trial) {
                note(row->where, "trial left out: " + row->leftOut);
                continue;
            }
            if (row->trial->cutOff) {
                note(row->where, "trial left out: an experiment's trial cut off by closing the window");
                continue;
            }
            if (row->trial->method == TrialMethod::Adjustment && !row->trial->adjusted && !keepUnadjusted) {
                note(row->where,
                     "trial left out: not adjusted (no step, nothing typed; --keep-unadjusted counts it)");
                continue;
            }
            // Tested before the push and after the filters, so rows left out do not use up the
            // limit: exactly kMaxSummaryTrials trials pass, and the next one throws.
            if (trials.size() == kMaxSummaryTrials)
                throw RecordFault{row->where, "more than " + std::to_string(kMaxSummaryTrials) + " trials"};
            trials.push_back(std::move(*row->trial));
        }
    }
    return trials;
}

std::vector<RecordedTrial> takeMethod(std::vector<RecordedTrial>& trials, TrialMethod method)
{
    std::vector<RecordedTrial> taken;
    std::vector<RecordedTrial> rest;
    // The conditional yields a reference to one of the two vectors, so one pass splits the list
    // and keeps the order in both. The moved-from elements left in trials are replaced just after.
    for (RecordedTrial& trial : trials)
        (trial.method == method ? taken : rest).push_back(std::move(trial));
    trials = std::move(rest);
    return taken;
}

std::vector<RecordedTrial> takeJudgments(std::vector<RecordedTrial>& trials)
{
    return takeMethod(trials, TrialMethod::Constant);
}

void countEachRunAndTrialOnce(std::vector<RecordedTrial>& trials, const RecordNote& note)
{
    std::set<std::string> namedRuns;
    std::map<std::tuple<std::string, std::string, std::string>, std::string> firstRead;
    std::vector<RecordedTrial> kept;
    kept.reserve(trials.size());
    for (RecordedTrial& trial : trials) {
        if (trial.runStart.empty()) {
            kept.push_back(std::move(trial));
            continue;
        }
        // The name must be set before the key below is built, as the participant is part of it.
        // Two copies of a run without a code then get the same name and still match, and the set
        // keeps the note to one per run_start.
        if (trial.participant.empty()) {
            trial.participant = "(run-" + trial.runStart + ")";
            if (namedRuns.insert(trial.runStart).second)
                note(trial.where,
                     "no participant code: the run counts as participant '" + trial.participant + "'");
        }
        if (!trial.trial.empty()) {
            // emplace leaves an existing entry alone, so first->second is still the place of the
            // first reading when a repeat is reported.
            const auto [first, added]
                = firstRead.emplace(std::tuple{trial.participant, trial.runStart, trial.trial}, trial.where);
            if (!added) {
                note(trial.where,
                     "trial left out: the same trial (participant, run_start and trial) as " + first->second);
                continue;
            }
        }
        kept.push_back(std::move(trial));
    }
    trials = std::move(kept);
}

} // namespace ml::summary
