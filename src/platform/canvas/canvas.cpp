/*
 * Draws rectangles and lines straight into the bitmap, except that inside a batch wide strokes
 * collect in gathered_. Each direct draw calls paintGathered first, so later shapes still land on
 * top of earlier ones. LineTo moves the current point whatever the pen style.
 */
#include "platform/canvas/canvas.h"

#include "platform/canvas/bitmap.h"
#include "platform/canvas/coverage.h"
#include "platform/canvas/rectangle.h"
#include "platform/canvas/segment_stroke.h"
#include "platform/canvas/wide_stroke.h"

namespace ml {

Canvas::Canvas(Bitmap& target) noexcept
    : target_(target)
{
}

// Defined here, where Coverage is a complete type, because the unique_ptr has to delete it.
Canvas::~Canvas() = default;

void Canvas::paintGathered() noexcept
{
    if (gathered_) {
        gathered_->paint();
        gathered_.reset();
    }
}

void Canvas::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    paintGathered();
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
    if (pen_.style != PenStyle::psSolid)
        return;
    const Rgb color = resolveColor(pen_.color);
    if (batches_ > 0 && pen_.width > 1) {
        // One Coverage holds one colour, so strokes of the old colour are painted before a new one
        // starts.
        if (gathered_ && gathered_->color() != color)
            paintGathered();
        if (!gathered_)
            gathered_ = std::make_unique<detail::Coverage>(target_, color);
        detail::addWideStroke(*gathered_, from, penPos_, pen_.width);
        return;
    }
    paintGathered();
    detail::strokeSegment(target_, from, penPos_, {pen_.width, color});
}

} // namespace ml
