#pragma once

#include "platform/canvas/color.h"
#include "platform/canvas/point.h"

#include <cstdint>

namespace ml {
class Bitmap;
}

namespace ml::detail {

class Coverage;

/// Strokes from → to with a solid pen of width 2 … 2³¹ − 1: the segment's
/// body plus a round cap (the pen disk) at each end, so, unlike a 1-pixel
/// line, the end point is painted. A zero-length segment paints one disk.
/// The result does not depend on the direction. Time is bounded by the
/// bitmap's height, whatever the coordinates or width.
void strokeWide(Bitmap& bitmap, Point from, Point to, std::int32_t width, Rgb color);

/// The same stroke added to a coverage, so that several strokes of one path
/// are painted as one union.
void addWideStroke(Coverage& coverage, Point from, Point to, std::int32_t width);

} // namespace ml::detail
