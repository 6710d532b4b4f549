#pragma once

#include <string>
#include <vector>

namespace ml::web {

/// The summary of the record files at paths, for the summary page, as JSON:
///
///     {"notes": [{"file": i, "where": "…", "text": "…", "leftOut": true|false}],
///      "participants": ["P01", …],
///      "settings": ["shaft_length", …],               the record's names
///      "conditions": [{"name", "figureType", "values": [150, …], "standard",
///                      "participants", "pse", "sd", "se", "magnitude",
///                      "pseAscending", "pseDescending"}],
///      "byParticipant": [{"participant": i, "condition": i, "trials", "pse", "magnitude"}],
///      "trials": n, "mostPictured": n,                 the trials counted; the most pictured
///      "picture": "<svg …>",                           the per-trial picture, as --summary draws it
///      "constant": {"judgments": n, "participants": […],  the method of constant stimuli's
///                   "conditions": [{"name", "figureType", "values", "standard",
///                                   "probit": {"participants", "estimable", "pse", "sd", "se",
///                                              "constantError", "magnitude"}, "logit": {…}}],
///                   "cells": [{"participant", "condition", "levels": [{"x", "n", "k", "p"}],
///                              "fallsAt": [x, …], "why": "…",   a p that falls; why no fit
///                              "probit": {"outcome", "pse", "x25", "x75", "dl", "se",
///                                         "constantError", "magnitude", "interpolated", "falling"},
///                              "logit": {…}}],
///                   "picture": "<svg …>", "png": "base64…", "levels": "CSV"},
///      "limits": {"presentations": n, "participants": n,   the method of limits'
///                 "series": [["participant", …], [cells], …],   --summary's tables, header row
///                 "byParticipant": [[…], …], "classes": [[…], …],   first, cells as printed
///                 "notes": ["…"], "picture": "", "png": "", "csv": "rows"},
///      "staircase": {… as limits, "picture": "<svg …>", "png": "base64…"},
///      "seriesHeader": "CSV header"}                  --series' header, before both csv
///
/// Each file is read on its own: one that is not a record file or is
/// damaged is left out with a note (file = its index in paths, leftOut
/// true), and the others still count; a row without a drawn figure or that
/// nobody adjusted is left out with a note (leftOut false). The figures are
/// the texts the command-line summary prints (two decimals or "NA"), from
/// the same code; the adjustment figures count the adjustment trials alone,
/// the judgments are summarised in "constant" (the constant method's
/// tables, notes, picture and levels table as --summary, --psychometric and
/// --levels give them, byte for byte), the method of limits' and the
/// staircase's in "limits" and "staircase" (--summary's tables, --staircase's
/// picture, --series' rows). "picture" is empty when no trial counts, when more than
/// mostPictured trials count, or when there are more participants or
/// conditions than one picture shows.
std::string summaryJson(const std::vector<std::string>& paths);

} // namespace ml::web
