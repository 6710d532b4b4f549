#pragma once

#include "platform/canvas/color.h"

#include <cstdint>
#include <vector>

namespace ml {

/// The pixel format a bitmap reports. The pixels themselves are kept the same
/// way in either format, so switching never changes a pixel.
enum class PixelFormat { Device, Bit24 };

/// A width × height grid of pixels, created white in the device format.
/// Knows pixels only; drawing rules live in Canvas.
///
/// Pixels are read and written as Rgb (0x00RRGGBB). In memory each one is the
/// 32-bit word 0xFFRRGGBB, rows top-down and unpadded: the layout a Qt RGB32
/// image and a top-down 32-bit DIB both show as it is, so a view puts the
/// bitmap on the screen without converting it.
class Bitmap {
public:
    /// The top byte of every stored pixel: opaque for Qt, ignored by a DIB.
    static constexpr std::uint32_t kOpaque = 0xFF000000u;

    Bitmap(int width, int height);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    /// (x, y) must lie inside the bitmap.
    Rgb pixel(int x, int y) const noexcept { return pixels_[index(x, y)] & ~kOpaque; }
    void setPixel(int x, int y, Rgb color) noexcept { pixels_[index(x, y)] = kOpaque | color; }

    /// Sets columns x0 … x1 (inclusive) of row y, clipped to the bitmap.
    void fillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, Rgb color) noexcept;

    /// The stored words, kOpaque | Rgb each, row-major, top row first: what a
    /// view shows. Two bitmaps with equal words hold equal pixels.
    const std::vector<std::uint32_t>& pixels() const noexcept { return pixels_; }

    PixelFormat pixelFormat() const noexcept { return format_; }
    void setPixelFormat(PixelFormat format) noexcept { format_ = format; }

private:
    std::size_t index(int x, int y) const noexcept
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    PixelFormat format_ = PixelFormat::Device;
};

} // namespace ml
