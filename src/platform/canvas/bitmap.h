#pragma once

#include "platform/canvas/color.h"

#include <cstdint>
#include <vector>

namespace ml {

/// A box of pixels, edges included; empty when left > right or top > bottom.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool isEmpty() const noexcept { return left > right || top > bottom; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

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
    /// Every pixel's colour in a new bitmap.
    static constexpr Rgb kWhite = 0xFFFFFFu;

    Bitmap(int width, int height);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    /// (x, y) must lie inside the bitmap.
    Rgb pixel(int x, int y) const noexcept { return pixels_[index(x, y)] & ~kOpaque; }
    void setPixel(int x, int y, Rgb color) noexcept
    {
        noteWrite(y, x, x, color);
        pixels_[index(x, y)] = kOpaque | color;
    }

    /// Sets columns x0 … x1 (inclusive) of row y, clipped to the bitmap.
    void fillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, Rgb color) noexcept;

    /// The stored words, kOpaque | Rgb each, row-major, top row first: what a
    /// view shows. Two bitmaps with equal words hold equal pixels.
    const std::vector<std::uint32_t>& pixels() const noexcept { return pixels_; }

    /// The smallest box that holds every pixel whose colour may have changed
    /// since the previous call (or since the bitmap was made), so that a view
    /// repaints only that; starts the next box empty. A pass that clears the
    /// image to white and redraws a figure gets the old and the new figure's
    /// box, not the whole image.
    PixelBox takeChangedBox() noexcept;

    PixelFormat pixelFormat() const noexcept { return format_; }
    void setPixelFormat(PixelFormat format) noexcept { format_ = format; }

private:
    std::size_t index(int x, int y) const noexcept
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    /// Columns first … last of one row (empty when first > last).
    struct Columns {
        int first = 0;
        int last = -1;
    };

    /// Keeps the change records up to date for a write of columns x0 … x1
    /// (inside the bitmap) of row y.
    void noteWrite(int y, int x0, int x1, Rgb color) noexcept;

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    /// Per row, the columns outside of which every pixel is white: a white
    /// write elsewhere changes nothing, so clearing a white image costs no box.
    std::vector<Columns> ink_;
    /// Per row, the columns that may have changed since takeChangedBox().
    std::vector<Columns> changed_;
    PixelFormat format_ = PixelFormat::Device;
};

} // namespace ml
