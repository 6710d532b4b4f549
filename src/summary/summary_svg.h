#pragma once

#include <string>

namespace ml::summary {

struct SummaryPlot;

/// The picture as an SVG 1.1 document (UTF-8): the same boxes, dashes and
/// marks as the PNG, in the same pixel coordinates, and its texts as text
/// in a monospace font of the bitmap font's size, so that a participant ID
/// in any script shows as typed. Written as text, with no library.
std::string summarySvg(const SummaryPlot& plot);

} // namespace ml::summary
