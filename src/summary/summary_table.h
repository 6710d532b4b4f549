#pragma once

#include <cstdint>
#include <string>

namespace ml::summary {

struct Summary;

/// numerator / denominator (denominator > 0) with two decimals, rounded half
/// away from zero, worked out in integers so that every build prints the
/// same digits: 1335 / 8 → "166.88", -7 / 2 → "-3.50". With plus, a value
/// above zero gets a "+".
std::string fixedDecimal(std::int64_t numerator, std::int64_t denominator, bool plus = false);

/// The point of subjective equality per condition, as a table of
/// space-aligned columns with a header row, one row per condition:
///
///     condition  standard  n_asc  pse_asc  n_desc  pse_desc  n  pse  constant_error
///
/// pse_* is the mean final length of the ascending series, the descending
/// series and both; constant_error is pse − standard. A mean of no trials is
/// NA. The condition is its label as one word, so that the table reads
/// straight into a statistics package (R: read.table(header = TRUE)).
std::string pseTable(const Summary& summary);

/// The class's figures per condition (conditionFigures), as pseTable lays
/// out its table:
///
///     condition  standard  participants  pse  sd  se  magnitude_pct  pse_asc  pse_desc
std::string classTable(const Summary& summary);

/// Each participant's figures per condition (participantFigures), one row
/// each; an ID that is empty or holds a space or quote is quoted ("a b"):
///
///     participant  condition  trials  pse  magnitude_pct
std::string participantTable(const Summary& summary);

} // namespace ml::summary
