#include "summary/summary_image.h"

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "summary/bitmap_font.h"
#include "summary/summary_plot.h"

#include <cstdlib>

namespace ml::summary {

namespace {

TColor colorOf(Rgb rgb)
{
    // A canvas colour holds red in its lowest byte, a pixel in its third.
    return static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

void fillBox(Canvas& canvas, int left, int top, int right, int bottom, Rgb color)
{
    // With the pen in the brush's colour, Rectangle fills exactly the box
    // without its right and bottom edges.
    canvas.SetPenColor(colorOf(color));
    canvas.SetBrushColor(colorOf(color));
    canvas.Rectangle(left, top, right, bottom);
}

/// Whether the pixel dx, dy from a marker's centre is part of it: shapes
/// within 9 × 9 pixels, symmetric where the shape is; the inner shape is
/// what a hollow mark leaves white, a rim about two pixels wide.
bool inMarker(MarkerShape shape, int dx, int dy, bool inner)
{
    switch (shape) {
    case MarkerShape::Square:
        return std::abs(dx) <= (inner ? 1 : 3) && std::abs(dy) <= (inner ? 1 : 3);
    case MarkerShape::Disc:
        return dx * dx + dy * dy <= (inner ? 5 : 18);
    case MarkerShape::Diamond:
        return std::abs(dx) + std::abs(dy) <= (inner ? 1 : 4);
    case MarkerShape::Triangle:
        return inner ? dy >= -1 && dy <= 2 && std::abs(dx) <= (dy + 1) / 2
                     : dy >= -4 && std::abs(dx) <= (dy + 4) / 2;
    }
    return false;
}

struct Painter {
    Bitmap& bitmap;
    Canvas& canvas;

    void operator()(const PlotBox& box) const
    {
        fillBox(canvas, box.left, box.top, box.right, box.bottom, box.color);
    }

    void operator()(const PlotDash& dash) const
    {
        constexpr int period = kDashOn + kDashOff;
        for (int x = dash.left - dash.phase; x < dash.right; x += period) {
            const int from = x < dash.left ? dash.left : x;
            const int to = x + kDashOn < dash.right ? x + kDashOn : dash.right;
            if (from < to)
                fillBox(canvas, from, dash.top, to, dash.top + dash.thickness, dash.color);
        }
    }

    void operator()(const PlotMarker& marker) const
    {
        for (int dy = -4; dy <= 4; ++dy) {
            const int y = marker.y + dy;
            if (y < 0 || y >= bitmap.height())
                continue;
            for (int dx = -4; dx <= 4; ++dx)
                if (inMarker(marker.shape, dx, dy, false))
                    bitmap.fillSpan(y, marker.x + dx, marker.x + dx,
                                    marker.hollow && inMarker(marker.shape, dx, dy, true) ? Bitmap::kWhite
                                                                                          : marker.color);
        }
    }

    void operator()(const PlotLine& line) const
    {
        if (line.points.empty())
            return;
        canvas.SetPenColor(colorOf(line.color));
        canvas.SetPenWidth(line.thickness);
        canvas.MoveTo(line.points.front().first, line.points.front().second);
        for (const auto& [x, y] : line.points)
            canvas.LineTo(x, y);
        canvas.SetPenWidth(1);
    }

    void operator()(const PlotDisc& disc) const
    {
        // r² + r: the disc's edge through the middle of its outermost pixels.
        const int reach = disc.radius * disc.radius + disc.radius;
        for (int dy = -disc.radius; dy <= disc.radius; ++dy) {
            const int y = disc.y + dy;
            if (y < 0 || y >= bitmap.height())
                continue;
            int dx = disc.radius;
            while (dx * dx + dy * dy > reach)
                --dx;
            bitmap.fillSpan(y, disc.x - dx, disc.x + dx, disc.color);
        }
    }

    void operator()(const PlotText& text) const
    {
        drawText(bitmap, text.left, text.top, text.ascii, 0x000000, kTextScale);
    }
};

} // namespace

Bitmap drawSummary(const SummaryPlot& plot)
{
    Bitmap bitmap(plot.width, plot.height);
    Canvas canvas(bitmap);
    for (const PlotItem& item : plot.items)
        std::visit(Painter{bitmap, canvas}, item);
    return bitmap;
}

} // namespace ml::summary
