#pragma once

#include "platform/canvas/color.h"

#include <cstdint>
#include <vector>

namespace ml {

/// The pixel format a bitmap reports. The pixels themselves are kept the same
/// way in either format, so switching never changes a pixel.
enum class PixelFormat { Device, Bit24 };

/// A width × height grid of pixels, 0x00RRGGBB each, created white in the
/// device format. Knows pixels only; drawing rules live in Canvas.
class Bitmap {
public:
    Bitmap(int width, int height);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    /// (x, y) must lie inside the bitmap.
    Rgb pixel(int x, int y) const noexcept { return pixels_[index(x, y)]; }
    void setPixel(int x, int y, Rgb color) noexcept { pixels_[index(x, y)] = color; }

    /// Sets columns x0 … x1 (inclusive) of row y, clipped to the bitmap.
    void fillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, Rgb color) noexcept;

    /// Row-major pixels, top row first.
    const std::vector<Rgb>& pixels() const noexcept { return pixels_; }

    PixelFormat pixelFormat() const noexcept { return format_; }
    void setPixelFormat(PixelFormat format) noexcept { format_ = format; }

private:
    std::size_t index(int x, int y) const noexcept
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
    PixelFormat format_ = PixelFormat::Device;
};

} // namespace ml
