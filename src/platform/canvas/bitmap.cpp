#include "platform/canvas/bitmap.h"

#include <algorithm>

namespace ml {

Bitmap::Bitmap(int width, int height)
    : width_(width)
    , height_(height)
    , pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaque | 0xFFFFFFu)
{
}

void Bitmap::fillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, Rgb color) noexcept
{
    if (y < 0 || y >= height_)
        return;
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, width_ - 1);
    if (x0 > x1)
        return;
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, static_cast<int>(y)));
    std::fill(row + x0, row + x1 + 1, kOpaque | color);
}

} // namespace ml
