#pragma once

#include "platform/canvas/color.h"
#include "platform/canvas/point.h"

#include <cstdint>

namespace ml {
class Bitmap;
}

namespace ml::detail {

/// A solid pen as the raster routines see it.
struct SolidPen {
    std::int32_t width = 1; ///< 0 or 1: cosmetic; 2 … 2³¹ − 1: wide
    Rgb color = 0;
};

/// One straight piece of a pen's path: a 1-pixel line (end pixel left out)
/// for width 0 or 1, a round-capped stroke for wider pens.
void strokeSegment(Bitmap& bitmap, Point from, Point to, const SolidPen& pen);

} // namespace ml::detail
