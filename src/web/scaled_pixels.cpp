#include "web/scaled_pixels.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace ml::web {

namespace {

/// A stored word (0xFFRRGGBB) as the four bytes R, G, B, 255 in memory, read
/// as one word: the bytes go out in one store rather than four, which matters
/// on every key press, where the box is tens of thousands of pixels.
std::uint32_t rgbaWord(std::uint32_t stored) noexcept
{
    const std::uint32_t r = (stored >> 16) & 0xFFu;
    const std::uint32_t g = (stored >> 8) & 0xFFu;
    const std::uint32_t b = stored & 0xFFu;
    if constexpr (std::endian::native == std::endian::little)
        return 0xFF000000u | (b << 16) | (g << 8) | r;
    else
        return (r << 24) | (g << 16) | (b << 8) | 0xFFu;
}

} // namespace

void scaledRgba(const Bitmap& bitmap, const PixelBox& box, int k, std::vector<std::uint8_t>& out)
{
    const std::size_t width = static_cast<std::size_t>(box.right - box.left + 1);
    const std::size_t height = static_cast<std::size_t>(box.bottom - box.top + 1);
    const std::size_t scale = static_cast<std::size_t>(k);
    const std::size_t rowBytes = width * scale * 4;
    out.resize(rowBytes * height * scale);
    const std::uint32_t* stored = bitmap.pixels().data();
    const std::size_t stride = static_cast<std::size_t>(bitmap.width());
    std::uint8_t* row = out.data();
    for (int y = box.top; y <= box.bottom; ++y) {
        const std::uint32_t* from
            = stored + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(box.left);
        std::uint8_t* p = row;
        if (scale == 1) {
            std::size_t x = 0;
            if constexpr (std::endian::native == std::endian::little) {
                // Two pixels at a time in one 64-bit word, each half as rgbaWord.
                for (; x + 2 <= width; x += 2, p += 8) {
                    std::uint64_t pair;
                    std::memcpy(&pair, from + x, 8);
                    pair = 0xFF000000FF000000u | ((pair >> 16) & 0x000000FF000000FFu)
                        | (pair & 0x0000FF000000FF00u) | ((pair & 0x000000FF000000FFu) << 16);
                    std::memcpy(p, &pair, 8);
                }
            }
            for (; x < width; ++x, p += 4) {
                const std::uint32_t word = rgbaWord(from[x]);
                std::memcpy(p, &word, 4);
            }
        } else {
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t word = rgbaWord(from[x]);
                for (std::size_t i = 0; i < scale; ++i, p += 4)
                    std::memcpy(p, &word, 4);
            }
        }
        // The block's other rows repeat its first.
        for (std::size_t i = 1; i < scale; ++i)
            std::copy(row, row + rowBytes, row + i * rowBytes);
        row += rowBytes * scale;
    }
}

} // namespace ml::web
