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
/// out, and so is a trial nobody adjusted unless keepUnadjusted (its final
/// length is where the trial began, no setting); `note` hears of each
/// ("trial left out: …") as it is read.
std::vector<RecordedTrial> readRecordFiles(const std::vector<std::string>& paths, const RecordNote& note,
                                           bool keepUnadjusted);

} // namespace ml::summary
