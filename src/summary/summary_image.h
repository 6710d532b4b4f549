#pragma once

namespace ml {
class Bitmap;
}

namespace ml::summary {

struct SummaryPlot;

/// The picture as pixels, drawn with the stimulus' own canvas and the
/// program's bitmap font: the same bytes on every machine, with no font or
/// graphics library of the system involved.
Bitmap drawSummary(const SummaryPlot& plot);

} // namespace ml::summary
