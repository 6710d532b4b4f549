#include "web/scaled_pixels.h"

#include <algorithm>
#include <cstddef>

namespace ml::web {

void scaledRgba(const Bitmap& bitmap, const PixelBox& box, int k, std::vector<std::uint8_t>& out)
{
    const std::size_t width = static_cast<std::size_t>(box.right - box.left + 1);
    const std::size_t height = static_cast<std::size_t>(box.bottom - box.top + 1);
    const std::size_t scale = static_cast<std::size_t>(k);
    const std::size_t rowBytes = width * scale * 4;
    out.resize(rowBytes * height * scale);

    std::uint8_t* row = out.data();
    for (int y = box.top; y <= box.bottom; ++y) {
        std::uint8_t* p = row;
        for (int x = box.left; x <= box.right; ++x) {
            const Rgb color = bitmap.pixel(x, y);
            const std::uint8_t rgba[4]
                = {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                   static_cast<std::uint8_t>(color), 0xFF};
            for (std::size_t i = 0; i < scale; ++i, p += 4)
                std::copy(rgba, rgba + 4, p);
        }
        // The block's other rows repeat its first.
        for (std::size_t i = 1; i < scale; ++i)
            std::copy(row, row + rowBytes, row + i * rowBytes);
        row += rowBytes * scale;
    }
}

} // namespace ml::web
