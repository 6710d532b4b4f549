#pragma once

#include <cstdint>

namespace ml {

/// A point in the image's pixel coordinates (column x, row y, y downwards).
/// Any 32-bit values; points far outside the bitmap are legal.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace ml
