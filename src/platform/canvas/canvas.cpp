#include "platform/canvas/canvas.h"

#include "platform/canvas/bitmap.h"

namespace ml {

// Placeholder until the raster rules land.
void Canvas::Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    ++changeCount_;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y)
{
    ++changeCount_;
    penPos_ = {x, y};
}

} // namespace ml
