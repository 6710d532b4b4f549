#pragma once

#include "summary/summary_plot.h"

namespace ml::summary {

struct AdaptiveSummary;

/// The staircase's picture: one panel per condition, each track's length
/// (px) against its presentation's number as a line in its participant's
/// colour, its reversals marked (filled for a track from initial-length-1,
/// hollow from initial-length-2), its estimate as a dashed line across the
/// panel; the standard as a grey line; a legend. Laid out as the other
/// summary pictures (whole pixels, the same items), so that PNG and SVG are
/// drawn and written by the same code. summary must be the staircase's, with
/// at least one track and at most kMostPlotted participants and conditions.
SummaryPlot layOutStaircase(const AdaptiveSummary& summary);

} // namespace ml::summary
