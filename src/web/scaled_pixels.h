#pragma once

#include "platform/canvas/bitmap.h"

#include <cstdint>
#include <vector>

namespace ml::web {

/// A box of the bitmap as a canvas takes it: RGBA bytes, opaque, rows top-down,
/// every pixel repeated into a k × k block, so that the box fills
/// (width · k) × (height · k) device pixels. out is resized and overwritten.
/// The box must lie inside the bitmap and k must be at least 1.
void scaledRgba(const Bitmap& bitmap, const PixelBox& box, int k, std::vector<std::uint8_t>& out);

} // namespace ml::web
