#pragma once

#include "record/record_reader.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ml::summary {

/// The most trials one summary takes: far more than any class records, and
/// few enough that the sums behind the means stay exact in 64 bits.
inline constexpr std::size_t kMaxSummaryTrials = 1000000;

/// Told where a row is ("file:line") and what about it.
using RecordNote = std::function<void(const std::string& where, const std::string& note)>;

/// Reads record files (RecordReader), in the order given, into the trials a
/// summary counts. Throws RecordFault for any file the reader refuses (a
/// damaged file is not summarised in part) or for more than
/// kMaxSummaryTrials trials. A whole row that did not draw a figure is left
/// out, and so is an adjustment trial nobody adjusted unless keepUnadjusted
/// (its final length is where the trial began, no setting), and always an
/// experiment's trial cut off by closing the window (ended_by closed, a
/// judgment without its answer too); `note` hears of each ("trial left out:
/// …") as it is read. Judgment trials (methods constant, limits, staircase)
/// are kept, whatever keepUnadjusted: takeJudgments and takeMethod part them
/// from the adjustments.
std::vector<RecordedTrial> readRecordFiles(const std::vector<std::string>& paths, const RecordNote& note,
                                           bool keepUnadjusted);

/// Moves the judgment trials of the method of constant stimuli out of
/// trials, in their order, leaving the rest: each method is summarised on
/// its own, as a mixed file's adjustment figures must not count a
/// judgment's length as a setting.
std::vector<RecordedTrial> takeJudgments(std::vector<RecordedTrial>& trials);

/// Moves the trials of one method out of trials, in their order, leaving the
/// rest: the adaptive methods' presentations are summarised by series and
/// track, not as the constant method's levels.
std::vector<RecordedTrial> takeMethod(std::vector<RecordedTrial>& trials, TrialMethod method);

/// Makes the trials of all the files read one class's. A run recorded
/// without a participant code counts as a participant of its own, named by
/// its start ("(run-2026-12-14T10:00:05.120+09:00)"): runs without codes are
/// different people as often as not. A trial read twice (the same
/// participant, run_start and trial: a partial copy beside the whole file, a
/// copy with other line endings) counts once, where it was read first.
/// `note` hears of each run so named and each trial left out. Rows without a
/// run_start (jsPsych's CSV) are left as they are.
void countEachRunAndTrialOnce(std::vector<RecordedTrial>& trials, const RecordNote& note);

} // namespace ml::summary
