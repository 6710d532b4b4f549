#include "summary/summary_records.h"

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
            if (!row->trial->adjusted && !keepUnadjusted) {
                note(row->where,
                     "trial left out: not adjusted (no step, nothing typed; --keep-unadjusted counts it)");
                continue;
            }
            if (trials.size() == kMaxSummaryTrials)
                throw RecordFault{row->where, "more than " + std::to_string(kMaxSummaryTrials) + " trials"};
            trials.push_back(std::move(*row->trial));
        }
    }
    return trials;
}

} // namespace ml::summary
