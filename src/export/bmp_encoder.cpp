#include "export/bmp_encoder.h"

#include "platform/canvas/bitmap.h"

namespace ml {

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

} // namespace

std::vector<std::uint8_t> encodeBmp24(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> out;
    encodeBmp24(bitmap, out);
    return out;
}

void encodeBmp24(const Bitmap& bitmap, std::vector<std::uint8_t>& out)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Readers address rows in 4-byte units, so every row is filled up to one.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3u + 3u) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    const std::uint32_t pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;

    out.clear();
    out.reserve(pixelOffset + pixelBytes);

    // File header.
    out.push_back('B'); // file type "BM"
    out.push_back('M');
    putU32(out, pixelOffset + pixelBytes); // file size
    putU16(out, 0);                        // reserved
    putU16(out, 0);                        // reserved
    putU32(out, pixelOffset);              // offset of the pixel data: no colour table in between

    // Information header.
    putU32(out, kInfoHeaderBytes);                   // its own size
    putU32(out, static_cast<std::uint32_t>(width));  // width
    putU32(out, static_cast<std::uint32_t>(height)); // height, positive: rows bottom-up
    putU16(out, 1);                                  // planes
    putU16(out, 24);                                 // bits per pixel
    putU32(out, 0);                                  // compression: none
    putU32(out, pixelBytes);                         // image size
    putU32(out, 0);                                  // horizontal resolution: unknown
    putU32(out, 0);                                  // vertical resolution: unknown
    putU32(out, 0);                                  // colours used: no table at 24 bits
    putU32(out, 0);                                  // important colours: all

    // Pixels, bottom row first, as blue, green, red.
    const std::size_t padding = rowBytes - static_cast<std::size_t>(width) * 3u;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = bitmap.pixel(x, y);
            out.push_back(static_cast<std::uint8_t>(pixel));       // blue
            out.push_back(static_cast<std::uint8_t>(pixel >> 8));  // green
            out.push_back(static_cast<std::uint8_t>(pixel >> 16)); // red
        }
        out.insert(out.end(), padding, 0);
    }
}

} // namespace ml
