#include "platform/canvas/canvas.h"

#include "platform/canvas/bitmap.h"
#include "platform/canvas/rectangle.h"
#include "platform/canvas/segment_stroke.h"

namespace ml {

void Canvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    std::optional<detail::SolidPen> outline;
    if (pen_.style == PenStyle::psSolid)
        outline = detail::SolidPen{pen_.width, resolveColor(pen_.color)};
    detail::drawRectangle(target_, {x1, y1}, {x2, y2}, outline, resolveColor(brushColor_));
}

void Canvas::LineTo(std::int32_t x, std::int32_t y)
{
    const Point from = penPos_;
    penPos_ = {x, y};
    // A null pen draws nothing, but the current point still moves, so a path
    // continues from here once the pen is visible again.
    if (pen_.style == PenStyle::psSolid)
        detail::strokeSegment(target_, from, penPos_, {pen_.width, resolveColor(pen_.color)});
}

} // namespace ml
