#pragma once

#include "platform/canvas/bitmap.h"

#include <algorithm>
#include <cstdint>

namespace ml::detail {

/// Sets columns left … right of rows top … bottom (all inclusive). Empty when
/// left > right or top > bottom; only the rows inside the bitmap are visited,
/// so a box of any size costs at most the bitmap's height in spans.
inline void fillBox(Bitmap& bitmap, std::int64_t left, std::int64_t top, std::int64_t right,
                    std::int64_t bottom, Rgb color) noexcept
{
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom, bitmap.height() - 1);
    for (std::int64_t y = firstRow; y <= lastRow; ++y)
        bitmap.fillSpan(y, left, right, color);
}

} // namespace ml::detail
