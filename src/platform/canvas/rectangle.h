#pragma once

#include "platform/canvas/color.h"
#include "platform/canvas/point.h"
#include "platform/canvas/segment_stroke.h"

#include <optional>

namespace ml {
class Bitmap;
}

namespace ml::detail {

/// Draws the rectangle with the given opposite corners (in any order): brush
/// inside, `pen` around it, right and bottom edges excluded. Nothing when the
/// corners share a column or a row. With no pen (std::nullopt) only the brush
/// is drawn, one pixel smaller each way. A 1 × 1 rectangle under a 1-pixel pen
/// draws nothing; under a wider pen it paints one pen disk.
void drawRectangle(Bitmap& bitmap, Point corner1, Point corner2, const std::optional<SolidPen>& pen,
                   Rgb brush);

} // namespace ml::detail
