// 1-pixel lines: octants and ties, direction, clipping and extreme end points.
#include "expected_image.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/int_math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <utility>

namespace ml {
namespace {

using detail::Int128;
using test::drawLine;
using test::kInk;
using test::kPaper;

struct LineCase {
    Point from;
    Point to;
    std::vector<Point> pixels;
};

TEST(CosmeticLine, EveryOctantRoundsToNearestWithHalvesToTheSmallerCoordinate)
{
    const LineCase cases[] = {
        // No ties (k·2/5 is never a half).
        // clang-format off
        {{10, 10}, {15, 12}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {{10, 10}, {12, 15}, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
        {{10, 10}, {8, 15}, {{10, 10}, {10, 11}, {9, 12}, {9, 13}, {8, 14}}},
        {{10, 10}, {5, 12}, {{10, 10}, {9, 10}, {8, 11}, {7, 11}, {6, 12}}},
        {{10, 10}, {5, 8}, {{10, 10}, {9, 10}, {8, 9}, {7, 9}, {6, 8}}},
        {{10, 10}, {8, 5}, {{10, 10}, {10, 9}, {9, 8}, {9, 7}, {8, 6}}},
        {{10, 10}, {12, 5}, {{10, 10}, {10, 9}, {11, 8}, {11, 7}, {12, 6}}},
        {{10, 10}, {15, 8}, {{10, 10}, {11, 10}, {12, 9}, {13, 9}, {14, 8}}},
        // A tie at every odd step: up for x-major lines, left for y-major ones.
        {{10, 10}, {18, 14}, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}, {15, 12}, {16, 13}, {17, 13}}},
        {{10, 10}, {14, 18}, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}, {12, 15}, {13, 16}, {13, 17}}},
        {{10, 10}, {6, 18}, {{10, 10}, {9, 11}, {9, 12}, {8, 13}, {8, 14}, {7, 15}, {7, 16}, {6, 17}}},
        {{10, 10}, {2, 14}, {{10, 10}, {9, 10}, {8, 11}, {7, 11}, {6, 12}, {5, 12}, {4, 13}, {3, 13}}},
        {{10, 10}, {2, 6}, {{10, 10}, {9, 9}, {8, 9}, {7, 8}, {6, 8}, {5, 7}, {4, 7}, {3, 6}}},
        {{10, 10}, {6, 2}, {{10, 10}, {9, 9}, {9, 8}, {8, 7}, {8, 6}, {7, 5}, {7, 4}, {6, 3}}},
        {{10, 10}, {14, 2}, {{10, 10}, {10, 9}, {11, 8}, {11, 7}, {12, 6}, {12, 5}, {13, 4}, {13, 3}}},
        {{10, 10}, {18, 6}, {{10, 10}, {11, 9}, {12, 9}, {13, 8}, {14, 8}, {15, 7}, {16, 7}, {17, 6}}},
        // Horizontal and vertical, both ways, and a diagonal.
        {{3, 4}, {7, 4}, {{3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        {{7, 4}, {3, 4}, {{7, 4}, {6, 4}, {5, 4}, {4, 4}}},
        {{3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
        {{3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
        {{5, 1}, {2, 4}, {{5, 1}, {4, 2}, {3, 3}}},
        // clang-format on
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "(" << c.from.x << "," << c.from.y << ")->(" << c.to.x << "," << c.to.y << ")");
        for (std::int32_t width : {0, 1}) {
            Bitmap bitmap(40, 30);
            drawLine(bitmap, c.from, c.to, width);
            test::ExpectedImage expected(40, 30, kPaper);
            for (const Point& p : c.pixels)
                expected.pixel(p.x, p.y, kInk);
            EXPECT_TRUE(expected.matches(bitmap)) << "width " << width;
        }
    }
}

TEST(CosmeticLine, ReverseSetsTheSamePixelsExceptItsOwnEnds)
{
    const Point a{20, 20};
    for (int dx = -12; dx <= 12; ++dx) {
        for (int dy = -12; dy <= 12; ++dy) {
            const Point b{a.x + dx, a.y + dy};
            Bitmap forward(40, 40);
            Bitmap backward(40, 40);
            drawLine(forward, a, b);
            drawLine(backward, b, a);
            if (dx != 0 || dy != 0) {
                EXPECT_EQ(forward.pixel(a.x, a.y), kInk);
                EXPECT_EQ(forward.pixel(b.x, b.y), kPaper);
                // Add each line's missing end: then the two must agree.
                forward.setPixel(b.x, b.y, kInk);
                backward.setPixel(a.x, a.y, kInk);
            }
            EXPECT_EQ(forward.pixels(), backward.pixels()) << dx << "," << dy;
        }
    }
}

// The rule as stated for the ideal line: the minor coordinate of step k is
// ⌈m0 + k·d/a − ½⌉ = ⌈(2·m0·a + 2·k·d − a) / (2a)⌉, evaluated exactly.
std::int64_t minorAt(std::int64_t minor0, std::int64_t k, std::int64_t minorDelta, std::int64_t a)
{
    const Int128 num = Int128{2} * minor0 * a + Int128{2} * k * minorDelta - a;
    const Int128 den = Int128{2} * a;
    const Int128 q = num / den;
    return static_cast<std::int64_t>(num % den > 0 ? q + 1 : q);
}

/// The expected pixels by brute force: every step k of the unclipped line,
/// kept when it lands inside. Only steps whose major coordinate lies in the
/// bitmap can land inside, so only those are visited and huge lines stay cheap.
std::vector<Point> naiveLine(int width, int height, Point from, Point to)
{
    std::vector<Point> pixels;
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx > ady;
    const std::int64_t a = xMajor ? adx : ady;
    const std::int64_t major0 = xMajor ? from.x : from.y;
    const std::int64_t majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int majorSize = xMajor ? width : height;
    for (std::int64_t major = 0; major < majorSize; ++major) {
        const std::int64_t k = (major - major0) * majorStep;
        if (k < 0 || k >= a)
            continue;
        const std::int64_t minor = xMajor ? minorAt(from.y, k, dy, a) : minorAt(from.x, k, dx, a);
        if (minor >= 0 && minor < (xMajor ? height : width)) {
            const auto x = static_cast<std::int32_t>(xMajor ? major : minor);
            const auto y = static_cast<std::int32_t>(xMajor ? minor : major);
            pixels.push_back({x, y});
        }
    }
    return pixels;
}

/// Exactly these pixels are ink, every other one is paper.
::testing::AssertionResult inkExactly(const Bitmap& bitmap, const std::vector<Point>& pixels)
{
    test::ExpectedImage expected(bitmap.width(), bitmap.height(), kPaper);
    for (const Point& p : pixels)
        expected.pixel(p.x, p.y, kInk);
    return expected.matches(bitmap);
}

TEST(CosmeticLine, ClippingKeepsExactlyTheUnclippedPixelsInside)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> xs(-120, 160);
    std::uniform_int_distribution<int> ys(-120, 150);
    for (int i = 0; i < 3000; ++i) {
        const Point from{xs(random), ys(random)};
        const Point to{xs(random), ys(random)};
        Bitmap bitmap(40, 30);
        drawLine(bitmap, from, to);
        ASSERT_TRUE(inkExactly(bitmap, naiveLine(40, 30, from, to)))
            << "(" << from.x << "," << from.y << ")->(" << to.x << "," << to.y << ")";
    }
}

TEST(CosmeticLine, ExtremeEndPointsStayOnTheExactLine)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> column(0, 599);
    std::uniform_int_distribution<int> row(0, 399);
    Bitmap bitmap(600, 400);
    int drawn = 0;
    for (int i = 0; i < 120; ++i) {
        // Half the lines are aimed through a pixel of the bitmap (the middle of
        // from and to), the rest are anywhere.
        const Point from{any(random), any(random)};
        Point to{any(random), any(random)};
        if (i % 2 == 0) {
            const std::int64_t tx = 2 * std::int64_t{column(random)} - from.x;
            const std::int64_t ty = 2 * std::int64_t{row(random)} - from.y;
            if (tx > INT_MAX || ty > INT_MAX)
                continue;
            to = {static_cast<std::int32_t>(tx), static_cast<std::int32_t>(ty)};
        }
        test::fillBitmap(bitmap, kPaper);
        drawLine(bitmap, from, to);
        ASSERT_TRUE(inkExactly(bitmap, naiveLine(600, 400, from, to)))
            << "(" << from.x << "," << from.y << ")->(" << to.x << "," << to.y << ")";
        ++drawn;
    }
    EXPECT_GT(drawn, 80);
}

TEST(CosmeticLine, FullLengthHorizontalAndVerticalLines)
{
    // Deltas of 2³² − 1, in both directions: the whole row or column is set.
    const std::pair<Point, Point> rows[] = {{{INT_MIN, 7}, {INT_MAX, 7}}, {{INT_MAX, 7}, {INT_MIN, 7}}};
    const std::pair<Point, Point> columns[] = {{{9, INT_MIN}, {9, INT_MAX}}, {{9, INT_MAX}, {9, INT_MIN}}};
    for (const auto& [from, to] : rows) {
        Bitmap bitmap(600, 400);
        drawLine(bitmap, from, to);
        EXPECT_TRUE(
            test::ExpectedImage(600, 400, kPaper).paint(test::box(0, 7, 599, 7), kInk).matches(bitmap));
    }
    for (const auto& [from, to] : columns) {
        Bitmap bitmap(600, 400);
        drawLine(bitmap, from, to);
        EXPECT_TRUE(
            test::ExpectedImage(600, 400, kPaper).paint(test::box(9, 0, 9, 399), kInk).matches(bitmap));
    }
}

} // namespace
} // namespace ml
