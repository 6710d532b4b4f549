#pragma once

#include "summary/summary_plot.h"

namespace ml::summary {

struct ConstantSummary;

/// The method of constant stimuli's picture: one panel per condition, the
/// proportion of "longer" (0 … 1) against the comparison's length; each
/// participant's levels as discs in their colour, sized by the level's
/// presentations, their fitted probit curve, their PSE as a line down from
/// the curve's 50 % point to the axis, x25 and x75 as ticks on the curve;
/// the standard as a grey line, the 50 % level dashed; a legend. Laid out as
/// the adjustment picture is (whole pixels, the same items), so that PNG and
/// SVG are drawn and written by the same code. summary must hold at least
/// one judgment and at most kMostPlotted participants and conditions.
SummaryPlot layOutPsychometric(const ConstantSummary& summary);

} // namespace ml::summary
