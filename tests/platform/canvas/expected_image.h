#pragma once

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"
#include "support/canvas_colors.h"
#include "support/same_image.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace ml::test {

/// Columns x0 … x1 of row y, inclusive; parts outside the image are ignored.
struct Run {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
};

using Runs = std::vector<Run>;

/// Rows y0 … y1 of columns x0 … x1 as runs.
inline Runs box(int x0, int y0, int x1, int y1)
{
    Runs runs;
    for (int y = y0; y <= y1; ++y)
        runs.push_back({y, x0, x1});
    return runs;
}

inline Runs join(std::initializer_list<Runs> parts)
{
    Runs all;
    for (const Runs& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline void fillBitmap(Bitmap& bitmap, Rgb color)
{
    for (int y = 0; y < bitmap.height(); ++y)
        bitmap.fillSpan(y, 0, bitmap.width() - 1, color);
}

/// The whole image a drawing should leave: a background and the pixels that
/// were painted on it. Compared pixel by pixel, so a stray pixel anywhere fails.
class ExpectedImage {
public:
    ExpectedImage(int width, int height, Rgb background)
        : bitmap_(width, height)
    {
        fillBitmap(bitmap_, background);
    }

    ExpectedImage& paint(const Runs& runs, Rgb color)
    {
        for (const Run& run : runs)
            for (int x = run.x0; x <= run.x1; ++x)
                pixel(x, run.y, color);
        return *this;
    }

    ExpectedImage& pixel(int x, int y, Rgb color)
    {
        if (x >= 0 && x < bitmap_.width() && y >= 0 && y < bitmap_.height())
            bitmap_.setPixel(x, y, color);
        return *this;
    }

    ::testing::AssertionResult matches(const Bitmap& bitmap) const { return sameImage(bitmap, bitmap_); }

private:
    Bitmap bitmap_;
};

/// One LineTo from `from` to `to` with a new solid black pen of the given width.
inline void drawLine(Bitmap& bitmap, Point from, Point to, std::int32_t width = 1)
{
    Canvas canvas(bitmap);
    canvas.SetPenWidth(width);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

} // namespace ml::test
