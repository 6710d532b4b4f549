#pragma once

#include <string>

namespace ml::summary {

struct ConstantSummary;

/// The method of constant stimuli's tables, laid out as the adjustment's
/// (space-aligned columns with a header row, participant IDs as one word),
/// so that each reads straight into a statistics package.
///
/// The levels: one row per participant, condition and level x, with the
/// presentations n, the answers "longer" k and their proportion p:
///
///     participant  condition  standard  x  n  k  p
std::string constantLevelsTable(const ConstantSummary& summary);

/// The fits: one row per participant, condition and model (probit, then
/// logit), the figures of constantFigures with four decimals or NA:
///
///     participant  condition  standard  levels  n  model  fit  pse  x25  x75  dl  se_pse
///     constant_error  magnitude_pct  pse_interpolated
std::string constantFitTable(const ConstantSummary& summary);

/// The class: one row per condition and model, the mean of the estimable
/// participants' PSEs (constantClassFigures):
///
///     condition  standard  model  participants  estimable  pse  sd  se  constant_error  magnitude_pct
std::string constantClassTable(const ConstantSummary& summary);

/// The levels in long format as CSV (RFC 4180, UTF-8 without a byte-order
/// mark, CRLF), one row per participant, condition and level, for R's
/// psychometric packages (read.csv, then e.g. quickpsy or glm with
/// cbind(k, n − k)):
///
///     participant,condition,figure_type,shaft_length,…,fin_angle,x,k,n
std::string constantLevelsCsv(const ConstantSummary& summary);

} // namespace ml::summary
