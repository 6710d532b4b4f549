/*
 * Turns fills, fins and frames into canvas calls; each set-up leaves pen or brush state that the
 * shapes after it rely on.
 */
#include "stimulus/figure_blocks.h"

namespace ml::blocks {

void fillSetUp(Canvas& canvas, const FigureGeometry& geometry)
{
    canvas.SetPenStyle(PenStyle::psClear);
    canvas.SetBrushColor(geometry.fillColor);
}

void mainLineFill(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    canvas.Rectangle(x1, y1, x2, y2);
}

void finSetUp(Canvas& canvas, const FigureGeometry& geometry, std::int32_t finWidth)
{
    // Undoes the clear pen from fillSetUp, which would hide the fins.
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetPenColor(geometry.finColor);
    canvas.SetPenWidth(finWidth);
    if (finWidth <= 0)
        canvas.SetPenStyle(PenStyle::psClear);
}

void fin(Canvas& canvas, Point p, Point q)
{
    canvas.MoveTo(p.x, p.y);
    canvas.LineTo(q.x, q.y);
}

void frameSetUp(Canvas& canvas, const FigureGeometry& geometry, std::int32_t frameWidth)
{
    // After a fin width of 0 or less the pen is still clear here.
    canvas.SetPenStyle(PenStyle::psSolid);
    canvas.SetPenColor(geometry.frameColor);
    canvas.SetPenWidth(frameWidth);
}

void frameOutline(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    canvas.MoveTo(x1, y1);
    // Each LineTo starts where the last ended, so the corners must stay in this order.
    canvas.LineTo(x2, y1);
    canvas.LineTo(x2, y2);
    canvas.LineTo(x1, y2);
    canvas.LineTo(x1, y1);
}

} // namespace ml::blocks
