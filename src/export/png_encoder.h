#pragma once

#include <cstdint>
#include <vector>

namespace ml {
class Bitmap;
}

namespace ml {

/// The whole PNG file for the bitmap: 8-bit RGB, not interlaced, with the
/// chunks IHDR, IDAT and IEND only. No gamma, chromaticity or colour-profile
/// chunk, so that a viewer shows the stored values as they are, as it does a
/// BMP's. Throws std::bad_alloc when memory runs out.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);

} // namespace ml
