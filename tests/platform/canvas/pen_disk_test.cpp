// The round pen disk: the published row table, the per-pixel rule, and the
// rim of huge disks.
#include "expected_image.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/int_math.h"
#include "platform/canvas/pen_disk.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace ml {
namespace {

using detail::Int128;
using test::kInk;
using test::kPaper;

void dot(Bitmap& bitmap, std::int32_t width, Point at)
{
    Canvas canvas(bitmap);
    canvas.SetPenWidth(width);
    canvas.MoveTo(at.x, at.y);
    canvas.LineTo(at.x, at.y);
}

struct DiskRows {
    int width;
    std::vector<int> halfWidths; // e from the top row to the middle
};

TEST(PenDisk, RowsMatchTheTable)
{
    const DiskRows table[] = {
        // clang-format off
        {2, {0}},
        {3, {0, 1}},
        {4, {0, 1}},
        {5, {1, 2, 2}},
        {6, {0, 1, 2}},
        {7, {1, 2, 3, 3}},
        {8, {1, 2, 3, 3}},
        {9, {1, 3, 3, 4, 4}},
        {10, {1, 2, 3, 4, 4}},
        {11, {2, 3, 4, 5, 5, 5}},
        {12, {1, 3, 4, 4, 5, 5}},
        {13, {2, 3, 4, 5, 6, 6, 6}},
        {14, {1, 3, 4, 5, 5, 6, 6}},
        {15, {2, 4, 5, 6, 6, 7, 7, 7}},
        {16, {2, 3, 5, 5, 6, 7, 7, 7}},
        {20, {2, 4, 5, 6, 7, 8, 8, 9, 9, 9}},
        {33, {3, 6, 8, 9, 11, 12, 12, 13, 14, 14, 15, 15, 15, 16, 16, 16, 16}},
        // clang-format on
    };
    const Point centre{50, 40};
    for (const DiskRows& disk : table) {
        SCOPED_TRACE(disk.width);
        test::ExpectedImage expected(100, 80, kPaper);
        const int top = -(disk.width / 2);
        const bool odd = disk.width % 2 == 1;
        for (std::size_t i = 0; i < disk.halfWidths.size(); ++i) {
            const int e = disk.halfWidths[i];
            const int row = top + static_cast<int>(i);
            // Odd widths are symmetric about the centre, even ones about −½.
            const int mirror = odd ? -row : -1 - row;
            const int left = odd ? -e : -1 - e;
            for (int r : {row, mirror})
                expected.paint({{centre.y + r, centre.x + left, centre.x + e}}, kInk);
        }
        Bitmap bitmap(100, 80);
        dot(bitmap, disk.width, centre);
        EXPECT_TRUE(expected.matches(bitmap));
    }
}

/// The disk rule per pixel: offsets (i, j) measured from the mask's centre in
/// doubled units, A = min, B = max, in iff A² + (B − 1)² ≤ 4·h1·h2.
bool inDisk(std::int64_t width, std::int64_t i, std::int64_t j)
{
    const std::int64_t h1 = width / 2;
    const std::int64_t h2 = (width + 1) / 2 - 1;
    if (i < -h1 || i > h2 || j < -h1 || j > h2)
        return false;
    if (width == 2)
        return true;
    const bool odd = width % 2 == 1;
    const Int128 u = odd ? 2 * (i < 0 ? -i : i) : (2 * i + 1 < 0 ? -(2 * i + 1) : 2 * i + 1);
    const Int128 v = odd ? 2 * (j < 0 ? -j : j) : (2 * j + 1 < 0 ? -(2 * j + 1) : 2 * j + 1);
    const Int128 a = u < v ? u : v;
    const Int128 b = u < v ? v : u;
    return a * a + (b - 1) * (b - 1) <= Int128{4} * h1 * h2;
}

TEST(PenDisk, EveryPixelFollowsTheDiskRule)
{
    // Whole disks in the middle, and disks cut by the top-left corner.
    const Point centres[] = {{100, 90}, {3, 2}};
    for (int width = 2; width <= 160; ++width) {
        for (const Point& centre : centres) {
            test::ExpectedImage expected(200, 180, kPaper);
            for (int y = 0; y < 180; ++y)
                for (int x = 0; x < 200; ++x)
                    if (inDisk(width, x - centre.x, y - centre.y))
                        expected.pixel(x, y, kInk);
            Bitmap bitmap(200, 180);
            dot(bitmap, width, centre);
            ASSERT_TRUE(expected.matches(bitmap))
                << "width " << width << " at " << centre.x << "," << centre.y;
        }
    }
}

TEST(PenDisk, HugeDisksKeepAnExactRim)
{
    std::mt19937_64 random(99);
    for (std::int64_t width : {900000LL, 950001LL, 1234568LL, 1LL << 30, 2147483646LL, 2147483647LL}) {
        SCOPED_TRACE(width);
        const std::int64_t h1 = width / 2;
        const std::int64_t h2 = (width + 1) / 2 - 1;
        std::vector<std::int64_t> rows;
        for (std::int64_t r = 0; r < 40; ++r) {
            rows.push_back(-h1 + r); // the flat top, where the rim is steep
            rows.push_back(h2 - r);
            rows.push_back(-r); // the wide middle
        }
        std::uniform_int_distribution<std::int64_t> any(-h1, h2);
        for (int r = 0; r < 200; ++r)
            rows.push_back(any(random));
        for (std::int64_t row : rows) {
            const auto span = detail::diskRow(width, row);
            ASSERT_TRUE(span.has_value()) << row;
            // The run's ends are in, the pixels just past them out.
            EXPECT_TRUE(inDisk(width, span->first, row) && inDisk(width, span->last, row)) << row;
            EXPECT_FALSE(inDisk(width, span->first - 1, row) || inDisk(width, span->last + 1, row)) << row;
        }
        EXPECT_FALSE(detail::diskRow(width, -h1 - 1).has_value());
        EXPECT_FALSE(detail::diskRow(width, h2 + 1).has_value());
    }
}

TEST(PenDisk, WidestPenCoversTheBitmap)
{
    Bitmap bitmap(600, 400);
    dot(bitmap, INT_MAX, {300, 200});
    EXPECT_TRUE(test::ExpectedImage(600, 400, kInk).matches(bitmap));

    // Its centre far above: only the flat bottom of the rim reaches in. The
    // last row of the disk (2³⁰ − 1 below the centre) is row 100, and even the
    // last row spans some ±32 768 columns.
    Bitmap edge(600, 400);
    dot(edge, INT_MAX, {300, -(1 << 30) + 101});
    EXPECT_TRUE(test::ExpectedImage(600, 400, kPaper).paint(test::box(0, 0, 599, 100), kInk).matches(edge));
}

} // namespace
} // namespace ml
