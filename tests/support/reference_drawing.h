#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

#include <cstdint>
#include <initializer_list>

namespace ml::test {

struct Segment {
    Point from;
    Point to;
};

/// Draws the given fins as 1-pixel lines in colour `rgb`: the expected image is
/// built from the coordinates a test states, through the canvas's own line rule
/// (tested on its own), so a layout test checks coordinates, not rasterisation.
inline void drawSegments(Bitmap& bitmap, std::initializer_list<Segment> segments, TColor color = clBlack)
{
    Canvas canvas(bitmap);
    canvas.SetPenColor(color);
    canvas.SetPenWidth(1);
    for (const Segment& s : segments) {
        canvas.MoveTo(s.from.x, s.from.y);
        canvas.LineTo(s.to.x, s.to.y);
    }
}

/// Paints columns x0 … x1 of rows y0 … y1, inclusive.
inline void paintBlock(Bitmap& bitmap, int x0, int y0, int x1, int y1, Rgb color)
{
    for (int y = y0; y <= y1; ++y)
        bitmap.fillSpan(y, x0, x1, color);
}

} // namespace ml::test
