/*
 * Unpacks the bitmap pixel by pixel into one RGB buffer and hands that to writeRgbPng, which
 * appends the finished file to the returned bytes.
 */
#include "export/png_encoder.h"

#include "export/png_writer.h"
#include "platform/canvas/bitmap.h"

#include <new>

namespace ml {

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap)
{
    const auto width = static_cast<std::size_t>(bitmap.width());
    const auto height = static_cast<std::size_t>(bitmap.height());

    // Rows follow each other without padding, as writeRgbPng expects: at width 10, pixel (2, 1)
    // starts at byte 1 * 30 + 2 * 3 = 36.
    std::vector<std::uint8_t> rgb(width * height * 3);
    for (std::size_t y = 0; y < height; ++y) {
        std::uint8_t* row = rgb.data() + y * width * 3;
        for (std::size_t x = 0; x < width; ++x) {
            const Rgb pixel = bitmap.pixel(static_cast<int>(x), static_cast<int>(y));
            // Each cast keeps the low eight bits, so 0x123456 is stored as 0x12, 0x34, 0x56.
            row[x * 3] = static_cast<std::uint8_t>(pixel >> 16);    // red
            row[x * 3 + 1] = static_cast<std::uint8_t>(pixel >> 8); // green
            row[x * 3 + 2] = static_cast<std::uint8_t>(pixel);      // blue
        }
    }
    std::vector<std::uint8_t> bytes;
    if (!writeRgbPng(rgb.data(), static_cast<int>(width), static_cast<int>(height), bytes))
        throw std::bad_alloc();
    return bytes;
}

} // namespace ml
