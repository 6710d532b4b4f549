// A drawing cut by the bitmap's edges must equal, inside, the same drawing
// made whole on a larger bitmap: clipping drops pixels and never moves one.
#include "expected_image.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <random>

namespace ml {
namespace {

constexpr int kSmallWidth = 40;
constexpr int kSmallHeight = 30;
constexpr int kLargeSize = 320;
constexpr int kOffset = 120; // where the small bitmap's origin lies on the large one

struct Call {
    bool rectangle = false;
    bool nullPen = false;
    std::int32_t width = 1;
    Point a;
    Point b;
};

void draw(Bitmap& bitmap, const Call& call, int offset)
{
    Canvas canvas(bitmap);
    canvas.SetPenColor(0x0000FF);
    canvas.SetBrushColor(0x00FF00);
    canvas.SetPenWidth(call.width);
    if (call.nullPen)
        canvas.SetPenStyle(PenStyle::psClear);
    if (call.rectangle) {
        canvas.Rectangle(call.a.x + offset, call.a.y + offset, call.b.x + offset, call.b.y + offset);
    } else {
        canvas.MoveTo(call.a.x + offset, call.a.y + offset);
        canvas.LineTo(call.b.x + offset, call.b.y + offset);
    }
}

TEST(Clipping, CutDrawingsMatchWholeOnesInside)
{
    std::mt19937 random(4242);
    // Points up to 70 pixels beyond the small bitmap, widths up to 40: the
    // whole drawing always fits the large bitmap.
    std::uniform_int_distribution<int> xs(-70, kSmallWidth + 70);
    std::uniform_int_distribution<int> ys(-70, kSmallHeight + 70);
    std::uniform_int_distribution<int> widths(0, 40);
    std::uniform_int_distribution<int> near(-4, 4);
    Bitmap small(kSmallWidth, kSmallHeight);
    Bitmap large(kLargeSize, kLargeSize);
    for (int i = 0; i < 600; ++i) {
        Call call;
        call.rectangle = i % 3 == 2;
        call.nullPen = i % 7 == 0;
        call.width = widths(random);
        call.a = {xs(random), ys(random)};
        // Every fourth call is short, where caps and corners dominate.
        call.b = i % 4 == 0 ? Point{call.a.x + near(random), call.a.y + near(random)}
                            : Point{xs(random), ys(random)};

        test::fillBitmap(small, 0xFFFFFF);
        test::fillBitmap(large, 0xFFFFFF);
        draw(small, call, 0);
        draw(large, call, kOffset);
        for (int y = 0; y < kSmallHeight; ++y)
            for (int x = 0; x < kSmallWidth; ++x)
                ASSERT_EQ(small.pixel(x, y), large.pixel(x + kOffset, y + kOffset))
                    << "pixel " << x << "," << y << (call.rectangle ? " rectangle " : " line ") << call.a.x
                    << "," << call.a.y << " " << call.b.x << "," << call.b.y << " width " << call.width
                    << (call.nullPen ? " null pen" : "");
    }
}

} // namespace
} // namespace ml
