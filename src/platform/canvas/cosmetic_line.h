#pragma once

#include "platform/canvas/color.h"
#include "platform/canvas/point.h"

namespace ml {
class Bitmap;
}

namespace ml::detail {

/// Draws the 1-pixel line from → to: one pixel per step of the major axis,
/// the start pixel set and the end pixel left out; nothing when from == to.
/// Any 32-bit end points: only the line's own pixels that fall inside the
/// bitmap are set (never a line restarted at the edge), in at most
/// max(width, height) steps.
void drawCosmeticLine(Bitmap& bitmap, Point from, Point to, Rgb color) noexcept;

} // namespace ml::detail
