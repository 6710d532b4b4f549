// Pens of width 2 and more: sloped bodies, direction independence, and
// extreme coordinates and widths.
#include "expected_image.h"
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace ml {
namespace {

using test::box;
using test::drawLine;
using test::join;
using test::kInk;
using test::kPaper;
using test::Runs;

struct StrokeCase {
    const char* what;
    std::int32_t width;
    Point from;
    Point to;
    Runs pixels;
};

TEST(WideStroke, PaintsBodyAndRoundCaps)
{
    const StrokeCase cases[] = {
        // Direction (3, 4) at w = 5 puts both offsets exactly on a half.
        // clang-format off
        {"pythagorean down-right", 5, {10, 10}, {13, 14},
         {{8, 9, 11}, {9, 8, 13}, {10, 8, 14}, {11, 8, 15}, {12, 8, 15}, {13, 9, 15}, {14, 10, 15}, {15, 11, 15},
          {16, 12, 14}}},
        {"pythagorean down-left", 5, {20, 10}, {16, 13},
         {{8, 19, 21}, {9, 17, 22}, {10, 16, 22}, {11, 14, 22}, {12, 14, 21}, {13, 14, 21}, {14, 14, 20},
          {15, 15, 19}}},
        {"even width up-right", 4, {10, 20}, {14, 17},
         {{15, 13, 14}, {16, 12, 15}, {17, 11, 15}, {18, 9, 15}, {19, 8, 15}, {20, 8, 14}, {21, 9, 10},
          {21, 12, 13}}},
        {"odd width, shallow", 7, {10, 10}, {17, 12},
         {{7, 9, 14}, {8, 8, 17}, {9, 7, 18}, {10, 7, 19}, {11, 7, 20}, {12, 8, 20}, {13, 9, 20}, {14, 13, 19},
          {15, 16, 18}}},
        {"even width, leftward", 6, {30, 30}, {21, 33},
         {{27, 29, 30}, {28, 26, 31}, {29, 23, 32}, {30, 20, 32}, {31, 19, 31}, {32, 18, 30}, {33, 18, 30},
          {34, 19, 27}, {35, 20, 24}}},
        {"vertical, odd width", 3, {10, 10}, {10, 14},
         join({box(10, 9, 10, 9), box(9, 10, 11, 14), box(10, 15, 10, 15)})},
        {"vertical, even width, upward", 2, {10, 14}, {10, 10}, box(9, 9, 10, 14)},
        // Extreme end points and widths: only rows 0 … 399 are ever evaluated.
        {"full-length row", 9, {INT_MIN, 200}, {INT_MAX, 200}, box(0, 196, 599, 204)},
        {"full-length column, reversed", 4, {300, INT_MAX}, {300, INT_MIN}, box(298, 0, 301, 399)},
        {"full-length, one row of slope", 2, {INT_MIN, 199}, {INT_MAX, 200}, box(0, 198, 599, 200)},
        {"widest pen, corner to corner", INT_MAX, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, box(0, 0, 599, 399)},
        // h1 = h2 = 2³⁰ − 1: the body's last row is y + 2³⁰ − 1 = 149.
        {"widest pen, horizontal, its edge crossing", INT_MAX, {INT_MIN, 150 - (1 << 30)},
         {INT_MAX, 150 - (1 << 30)}, box(0, 0, 599, 149)},
        {"far away", 1000, {-1000000000, -1000000000}, {-999999995, -999999993}, {}},
        // clang-format on
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap bitmap(600, 400);
        drawLine(bitmap, c.from, c.to, c.width);
        EXPECT_TRUE(test::ExpectedImage(600, 400, kPaper).paint(c.pixels, kInk).matches(bitmap));
    }
}

TEST(WideStroke, WidestPenAt45DegreesHasAnExactEdge)
{
    // A 45° stroke of width 2³¹ − 1 whose −x side runs along x = y − 100: its
    // offset there is ρ(w/√2 / 2) = 759250125 each way, and the stroke is moved
    // so that the edge passes through the bitmap. The edge has slope exactly 1,
    // so centres on it (x = y − 100) are in, and everything right of it.
    const std::int32_t shift = 100 - 2 * 759250125;
    Bitmap bitmap(600, 400);
    drawLine(bitmap, {INT_MIN - shift, INT_MIN}, {INT_MAX, INT_MAX + shift}, INT_MAX);
    Runs runs;
    for (int y = 0; y < 400; ++y)
        runs.push_back({y, y < 100 ? 0 : y - 100, 599});
    EXPECT_TRUE(test::ExpectedImage(600, 400, kPaper).paint(runs, kInk).matches(bitmap));
}

TEST(WideStroke, DirectionDoesNotMatter)
{
    const Point a{30, 30};
    for (std::int32_t width : {2, 3, 4, 5, 6, 7, 10, 15, 24}) {
        for (int dx = -8; dx <= 8; ++dx) {
            for (int dy = -8; dy <= 8; ++dy) {
                const Point b{a.x + dx, a.y + dy};
                Bitmap forward(60, 60);
                Bitmap backward(60, 60);
                drawLine(forward, a, b, width);
                drawLine(backward, b, a, width);
                ASSERT_EQ(forward.pixels(), backward.pixels())
                    << "width " << width << " delta " << dx << "," << dy;
                // The end point is painted too: caps are round, not left out.
                ASSERT_EQ(forward.pixel(b.x, b.y), kInk);
            }
        }
    }
}

} // namespace
} // namespace ml
