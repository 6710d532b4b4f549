#pragma once

#include "platform/canvas/color.h"

#include <cstdint>
#include <span>

namespace ml {
class Bitmap;
}

namespace ml::detail {

/// A polygon corner; 64-bit so that a point of the image plus a pen's reach
/// (each up to 2³¹) fits.
struct Vertex {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// Fills a closed polygon by the platform's polygon fill rule: a pixel is in
/// when its centre is inside; centres exactly on a left or top edge are in, on
/// a right or bottom edge out (even–odd pairing of crossings). Coordinates up
/// to about ±2³³; only rows inside the bitmap are evaluated.
void fillPolygon(Bitmap& bitmap, std::span<const Vertex> corners, Rgb color);

} // namespace ml::detail
