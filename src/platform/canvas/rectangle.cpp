#include "platform/canvas/rectangle.h"

#include "platform/canvas/box_fill.h"
#include "platform/canvas/coverage.h"
#include "platform/canvas/pen_disk.h"
#include "platform/canvas/wide_stroke.h"

#include <algorithm>
#include <array>

namespace ml::detail {

void drawRectangle(Bitmap& bitmap, Point corner1, Point corner2, const std::optional<SolidPen>& pen,
                   Rgb brush)
{
    const std::int32_t left = std::min(corner1.x, corner2.x);
    const std::int32_t right = std::max(corner1.x, corner2.x);
    const std::int32_t top = std::min(corner1.y, corner2.y);
    const std::int32_t bottom = std::max(corner1.y, corner2.y);
    if (left == right || top == bottom)
        return;

    if (!pen) {
        // Without a pen the platform still excludes the outline's right and
        // bottom pixel from the fill, so the area is one pixel smaller.
        fillBox(bitmap, left, top, std::int64_t{right} - 2, std::int64_t{bottom} - 2, brush);
        return;
    }

    // The outline runs through the last included column and row (right and
    // bottom edges are excluded); both fit 32 bits because right > left.
    const std::int32_t lastColumn = right - 1;
    const std::int32_t lastRow = bottom - 1;

    // The brush fills what the pen leaves inside: one pixel in for a 1-pixel
    // pen, beyond the pen's inner reach for a wide one.
    const PenReach reach = penReach(std::max(pen->width, 1));
    fillBox(bitmap, std::int64_t{left} + reach.after + 1, std::int64_t{top} + reach.after + 1,
            std::int64_t{lastColumn} - reach.before - 1, std::int64_t{lastRow} - reach.before - 1, brush);

    // The outline is the closed path through the four corners, each side
    // stroked like a LineTo. For a 1-pixel pen the left-out end pixels make the
    // sides tile the border exactly (and leave a 1 × 1 rectangle empty); for a
    // wide pen the caps round the corners like round joins.
    const std::array<Point, 5> path{{
        {lastColumn, top},
        {left, top},
        {left, lastRow},
        {lastColumn, lastRow},
        {lastColumn, top},
    }};
    if (pen->width <= 1) {
        for (std::size_t i = 0; i + 1 < path.size(); ++i)
            strokeSegment(bitmap, path[i], path[i + 1], *pen);
        return;
    }
    // A wide outline's four strokes overlap at every corner (and everywhere,
    // once the pen is wider than the rectangle): paint their union once.
    Coverage outline(bitmap, pen->color);
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        addWideStroke(outline, path[i], path[i + 1], pen->width);
    outline.paint();
}

} // namespace ml::detail
