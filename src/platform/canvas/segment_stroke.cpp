#include "platform/canvas/segment_stroke.h"

#include "platform/canvas/cosmetic_line.h"
#include "platform/canvas/wide_stroke.h"

namespace ml::detail {

void strokeSegment(Bitmap& bitmap, Point from, Point to, const SolidPen& pen)
{
    // Width 0 means "one pixel, whatever the mapping"; with one logical unit
    // per pixel it is the same pen as width 1.
    if (pen.width <= 1)
        drawCosmeticLine(bitmap, from, to, pen.color);
    else
        strokeWide(bitmap, from, to, pen.width, pen.color);
}

} // namespace ml::detail
