#pragma once

#include "platform/canvas/color.h"
#include "platform/canvas/point.h"

#include <cstdint>

namespace ml {

class Bitmap;

enum class PenStyle { psSolid, psClear };

struct Pen {
    TColor color = clBlack;
    std::int32_t width = 1;
    PenStyle style = PenStyle::psSolid;
};

/// Draws into a Bitmap with a pen and a solid brush under the classic GDI raster
/// rules: rectangles exclude their right and bottom edges, 1-pixel lines leave
/// out their end pixel, wider pens stroke with round ends. Any 32-bit
/// coordinates and widths are accepted; only what falls inside the bitmap is
/// set, in time bounded by the bitmap's size.
///
/// The pen and the current point persist between calls (and between draw
/// passes): a canvas belongs to its image.
class Canvas {
public:
    explicit Canvas(Bitmap& target) noexcept
        : target_(target)
    {
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const Pen& pen() const noexcept { return pen_; }
    void SetPenColor(TColor color) noexcept { pen_.color = color; }
    /// A negative width leaves the previous width; 0 draws like 1.
    void SetPenWidth(std::int32_t width) noexcept
    {
        if (width >= 0)
            pen_.width = width;
    }
    void SetPenStyle(PenStyle style) noexcept { pen_.style = style; }

    TColor brushColor() const noexcept { return brushColor_; }
    void SetBrushColor(TColor color) noexcept { brushColor_ = color; }

    Point penPos() const noexcept { return penPos_; }

    /// Fills with the brush and outlines with the pen, right and bottom edges
    /// excluded; under psClear only the fill, one pixel smaller each way.
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void MoveTo(std::int32_t x, std::int32_t y) noexcept { penPos_ = {x, y}; }
    /// Draws from the current point to (x, y), which becomes the current point.
    void LineTo(std::int32_t x, std::int32_t y);

private:
    Bitmap& target_;
    Pen pen_;
    TColor brushColor_ = clWhite;
    Point penPos_;
};

} // namespace ml
