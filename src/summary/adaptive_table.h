#pragma once

#include <string>
#include <vector>

namespace ml::summary {

struct AdaptiveSummary;

/// The adaptive methods' tables, laid out as the other methods' (space-
/// aligned columns with a header row, participant IDs as one word, four
/// decimals or NA), so that each reads straight into a statistics package.
///
/// The method of limits' series: one row per series, its run (numbered per
/// participant), number and direction, its presentations, how it ended
/// (changed, at_limit, end_answer_first, unfinished) and its point (the
/// transition point, or with three categories its limens and their
/// midpoint):
///
///     participant  condition  standard  run  series  direction  categories  presentations  end  lower
///     upper  point
///
/// The staircase's tracks: one row per track, how it stopped (reversals,
/// max_trials, unfinished), its reversals and estimate, and its lengths in
/// order with each reversal marked by a "*":
///
///     participant  condition  standard  run  track  direction  presentations  reversals  stop  discard
///     estimate  lengths
std::string adaptiveSeriesTable(const AdaptiveSummary& summary);

/// One row per participant and condition: the figures of limitsFigures or
/// staircaseFigures.
///
///     participant  condition  standard  categories  series  left_out  pse_ascending  pse_descending  pse
///     sd  se  constant_error  magnitude_pct  descending_minus_ascending  upper_limen  lower_limen
///     uncertainty_interval  dl                                    (limits)
///     participant  condition  standard  tracks  left_out  pse  constant_error  magnitude_pct  (staircase)
std::string adaptiveParticipantTable(const AdaptiveSummary& summary);

/// One row per condition: the mean of the participants' PSEs
/// (adaptiveClassFigures).
///
///     condition  standard  participants  with_pse  pse  constant_error  magnitude_pct
std::string adaptiveClassTable(const AdaptiveSummary& summary);

/// The tables' cells, the header row first, as the tables print them: for
/// the summary page, which shows the same figures.
using TableRows = std::vector<std::vector<std::string>>;
TableRows adaptiveSeriesRows(const AdaptiveSummary& summary);
TableRows adaptiveParticipantRows(const AdaptiveSummary& summary);
TableRows adaptiveClassRows(const AdaptiveSummary& summary);

/// The series or tracks in long format as CSV (RFC 4180, UTF-8 without a
/// byte-order mark, CRLF), one row per presentation, for R; both methods
/// share the header, so that one file holds them (reversal is NA for the
/// method of limits):
///
///     participant,condition,figure_type,shaft_length,…,fin_angle,method,run,run_start,track,direction,
///     presentation,length,response,reversal
std::string adaptiveSeriesCsvHeader();
/// The rows of adaptiveSeriesCsvHeader's columns, without the header.
std::string adaptiveSeriesCsvRows(const AdaptiveSummary& summary);

} // namespace ml::summary
