#pragma once

#include <cstdint>
#include <span>

namespace ml::detail {

class Coverage;

/// A polygon corner; 64-bit so that a point of the image plus a pen's reach
/// (each up to 2³¹) fits.
struct Vertex {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

/// Adds a closed polygon by the platform's polygon fill rule: a pixel is in
/// when its centre is inside; centres exactly on a left or top edge are in, on
/// a right or bottom edge out (even–odd pairing of crossings). Coordinates up
/// to about ±2³³; only rows inside the bitmap are evaluated.
void addPolygon(Coverage& coverage, std::span<const Vertex> corners);

} // namespace ml::detail
