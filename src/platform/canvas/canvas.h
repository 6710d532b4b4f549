#pragma once

#include "platform/canvas/color.h"
#include "platform/canvas/point.h"

#include <cstdint>
#include <memory>

namespace ml {

class Bitmap;

namespace detail {
class Coverage;
}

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
    explicit Canvas(Bitmap& target) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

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
    friend class StrokeBatch;

    /// Paints the strokes a batch has gathered, if any.
    void paintGathered() noexcept;

    Bitmap& target_;
    Pen pen_;
    TColor brushColor_ = clWhite;
    Point penPos_;
    /// Open batches; while there is one, wide strokes gather in gathered_.
    int batches_ = 0;
    /// Consecutive wide strokes of one colour, not painted yet.
    std::unique_ptr<detail::Coverage> gathered_;
};

/// While a batch is alive, consecutive wide strokes (LineTo with a pen of width
/// 2 or more) of one colour are gathered and painted once, as their union, when
/// something else is drawn, the colour changes, or the batch ends. The pixels
/// are those of painting stroke by stroke, since a later paint in the same
/// colour only repeats what an earlier one set (and the changed box still holds
/// every pixel that changed); but a huge pen makes every stroke of a figure's
/// fins or frame cover the whole bitmap, and painting their union costs one
/// clear instead of one per stroke.
///
/// Nothing may read the bitmap while a batch is open: the gathered strokes are
/// not in it yet.
class StrokeBatch {
public:
    explicit StrokeBatch(Canvas& canvas) noexcept
        : canvas_(canvas)
    {
        ++canvas_.batches_;
    }
    StrokeBatch(const StrokeBatch&) = delete;
    StrokeBatch& operator=(const StrokeBatch&) = delete;
    ~StrokeBatch()
    {
        if (--canvas_.batches_ == 0)
            canvas_.paintGathered();
    }

private:
    Canvas& canvas_;
};

} // namespace ml
