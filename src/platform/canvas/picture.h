#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

namespace ml {

/// An image's picture: its bitmap and the canvas that draws on it. They live and
/// die together, so the pen's state outlives any one drawing on the image.
class Picture {
public:
    Picture(int width, int height)
        : bitmap_(width, height)
        , canvas_(bitmap_)
    {
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Bitmap& bitmap() noexcept { return bitmap_; }
    const Bitmap& bitmap() const noexcept { return bitmap_; }
    Canvas& canvas() noexcept { return canvas_; }
    const Canvas& canvas() const noexcept { return canvas_; }

private:
    Bitmap bitmap_; // declared first: the canvas binds to it
    Canvas canvas_;
};

} // namespace ml
