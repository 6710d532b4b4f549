// Rectangle under each kind of pen, the clearing rectangle, and extremes.
#include "expected_image.h"
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <climits>

namespace ml {
namespace {

using test::box;
using test::join;
using test::kBackground;
using test::kBrushColor;
using test::kBrushPixel;
using test::kPaper;
using test::kPenColor;
using test::kPenPixel;
using test::Runs;

// canvasWith also hands this value to SetPenWidth, so the null-pen cases run with a negative width
// set as well as psClear.
constexpr std::int32_t kNullPen = -1; // stands for psClear in the tables below

// pen and brush hold the pixels each tool must leave visible, as inclusive runs; an empty list
// means that tool shows nowhere. The corners go to Rectangle as given, in either order.
struct RectangleCase {
    const char* what;
    std::int32_t width; // kNullPen: psClear
    Point corner1;
    Point corner2;
    Runs pen;
    Runs brush;
};

// One bitmap and one canvas serve a whole test, so pen, brush and pixels carry over from case to
// case. Loops therefore refill the bitmap and set the tools again before each drawing.
class RectangleTest : public ::testing::Test {
protected:
    RectangleTest() { test::fillBitmap(bitmap_, kBackground); }

    // Sets colour, style and width every time, because a psClear left by one case would otherwise
    // hide the next outline. Returning the canvas lets a caller replace one setting, such as the
    // brush colour, before it draws.
    Canvas& canvasWith(std::int32_t width)
    {
        canvas_.SetPenColor(kPenColor);
        canvas_.SetBrushColor(kBrushColor);
        canvas_.SetPenStyle(width == kNullPen ? PenStyle::psClear : PenStyle::psSolid);
        canvas_.SetPenWidth(width);
        return canvas_;
    }

    // Compares the whole 600 x 400 image, so a stray pixel outside the listed runs fails as surely
    // as a missing one.
    void expect(const Runs& pen, const Runs& brush, Rgb penPixel = kPenPixel, Rgb brushPixel = kBrushPixel)
    {
        test::ExpectedImage expected(600, 400, kBackground);
        // Brush first, then pen: where the two lists share a pixel, the pen's colour is the one
        // expected.
        expected.paint(brush, brushPixel).paint(pen, penPixel);
        EXPECT_TRUE(expected.matches(bitmap_));
    }

    // Must stay declared before canvas_, which is built from it; members are initialised in the
    // order of their declaration.
    Bitmap bitmap_{600, 400};
    Canvas canvas_{bitmap_};
};

TEST_F(RectangleTest, EachPenDrawsItsOutlineAndFill)
{
    // Boxes are left, top, right, bottom, all inclusive, while the right and bottom corner passed
    // to Rectangle is exclusive. Corners (10, 10) and (20, 16) put the outline on columns 10 and
    // 19 and rows 10 and 15. A 2-pixel pen covers offsets −1 and 0 from that path, so its bands
    // are columns 9–10 and 18–19, which leaves columns 11–17 for the brush.
    const RectangleCase cases[] = {
        // clang-format off
        {"null pen: fill one smaller each way", kNullPen, {10, 10}, {20, 16}, {}, box(10, 10, 18, 14)},
        {"null pen, corners reversed", kNullPen, {20, 16}, {10, 10}, {}, box(10, 10, 18, 14)},
        {"null pen, 2 x 2: one pixel", kNullPen, {10, 10}, {12, 12}, {}, box(10, 10, 10, 10)},
        {"null pen, one column wide: nothing", kNullPen, {10, 10}, {11, 16}, {}, {}},
        {"null pen, empty", kNullPen, {10, 10}, {10, 16}, {}, {}},
        {"1-pixel pen", 1, {10, 10}, {20, 16},
         join({box(10, 10, 19, 10), box(10, 11, 10, 14), box(19, 11, 19, 14), box(10, 15, 19, 15)}),
         box(11, 11, 18, 14)},
        {"width 0 is width 1", 0, {10, 16}, {20, 10},
         join({box(10, 10, 19, 10), box(10, 11, 10, 14), box(19, 11, 19, 14), box(10, 15, 19, 15)}),
         box(11, 11, 18, 14)},
        {"1-pixel pen, 2 x 2: all outline", 1, {10, 10}, {12, 12}, box(10, 10, 11, 11), {}},
        {"1-pixel pen, 3 x 2: no inside", 1, {10, 10}, {13, 12}, box(10, 10, 12, 11), {}},
        {"1-pixel pen, one row", 1, {10, 10}, {20, 11}, box(10, 10, 19, 10), {}},
        {"1-pixel pen, 1 x 1: nothing", 1, {10, 10}, {11, 11}, {}, {}},
        {"1-pixel pen, empty", 1, {10, 10}, {20, 10}, {}, {}},
        {"width 2: centred on the outline, extra pixel up and left", 2, {10, 10}, {20, 16},
         join({box(9, 9, 19, 10), box(9, 11, 10, 13), box(18, 11, 19, 13), box(9, 14, 19, 15)}),
         box(11, 11, 17, 13)},
        {"width 3: corners rounded by the disk", 3, {10, 10}, {20, 16},
         join({box(10, 9, 19, 9), box(9, 10, 20, 11), box(9, 12, 11, 13), box(18, 12, 20, 13), box(9, 14, 20, 15),
               box(10, 16, 19, 16)}),
         box(12, 12, 17, 13)},
        {"width 2, 2 x 2", 2, {10, 10}, {12, 12}, box(9, 9, 11, 11), {}},
        {"width 4, one row: the stroke of that row", 4, {10, 10}, {16, 11},
         {{8, 9, 15}, {9, 8, 16}, {10, 8, 16}, {11, 9, 15}}, {}},
        {"width 3, one column", 3, {10, 10}, {11, 15},
         join({box(10, 9, 10, 9), box(9, 10, 11, 14), box(10, 15, 10, 15)}), {}},
        {"width 9, empty", 9, {10, 10}, {10, 16}, {}, {}},
        // clang-format on
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::fillBitmap(bitmap_, kBackground);
        canvasWith(c.width).Rectangle(c.corner1.x, c.corner1.y, c.corner2.x, c.corner2.y);
        expect(c.pen, c.brush);
    }
}

// The draw pass clears with Rectangle(0, 0, 600, 400) and a white brush under
// whatever pen the previous pass left.
TEST_F(RectangleTest, ClearingWithANullPenKeepsTheLastColumnAndRow)
{
    canvasWith(kNullPen).SetBrushColor(clWhite);
    canvas_.Rectangle(0, 0, 600, 400);
    // No pen run is expected, so kPenPixel is passed only to reach the last parameter. Column 599
    // and row 399 must still hold the background.
    expect({}, box(0, 0, 598, 398), kPenPixel, kPaper);
}

TEST_F(RectangleTest, ClearingWithAOnePixelPenFramesTheImage)
{
    canvasWith(1).SetBrushColor(clWhite);
    canvas_.Rectangle(0, 0, 600, 400);
    // The corner pixels belong to the top and bottom rows, so the side columns cover only rows 1
    // to 398.
    expect(join({box(0, 0, 599, 0), box(0, 1, 0, 398), box(599, 1, 599, 398), box(0, 399, 599, 399)}),
           box(1, 1, 598, 398), kPenPixel, kPaper);
}

TEST_F(RectangleTest, ClearingWithAWidePenLeavesABandOfPen)
{
    struct Clear {
        std::int32_t width;
        int first; // first white column and row
        int lastColumn;
        int lastRow;
    };
    // A pen of width w reaches w/2 pixels up and left of the outline and (w + 1)/2 − 1 down and
    // right. The outline runs along columns 0 and 599 and rows 0 and 399. For w = 20 the reaches
    // are 10 and 9: white starts at 0 + 9 + 1 = 10 and ends at column 599 − 10 − 1 = 588 and row
    // 399 − 10 − 1 = 388.
    const Clear clears[] = {
        {2, 1, 597, 397}, {3, 2, 597, 397}, {4, 2, 596, 396}, {7, 4, 595, 395}, {20, 10, 588, 388},
    };
    for (const Clear& c : clears) {
        SCOPED_TRACE(c.width);
        test::fillBitmap(bitmap_, kBackground);
        canvasWith(c.width).SetBrushColor(clWhite);
        canvas_.Rectangle(0, 0, 600, 400);
        // Pen on every pixel the white area leaves.
        test::ExpectedImage expected(600, 400, kPenPixel);
        expected.paint(box(c.first, c.first, c.lastColumn, c.lastRow), kPaper);
        EXPECT_TRUE(expected.matches(bitmap_));
    }
}

TEST_F(RectangleTest, ClearingWithClNoneLeavesNoFrame)
{
    for (std::int32_t width : {1, 2, 5}) {
        test::fillBitmap(bitmap_, kBackground);
        // Replaces the pen colour canvasWith has just set, while the style stays psSolid. The
        // frame area must come out as paper, not as the background a null pen leaves there.
        canvasWith(width).SetPenColor(clNone);
        canvas_.SetBrushColor(clWhite);
        canvas_.Rectangle(0, 0, 600, 400);
        EXPECT_TRUE(test::ExpectedImage(600, 400, kPaper).matches(bitmap_)) << width;
    }
}

TEST_F(RectangleTest, ExtremeCornersAndWidths)
{
    // Corners INT_MIN and INT_MAX are 2³² − 1 apart, more than 32 bits of signed range can hold.
    // In the last case the exclusive bottom of 200 puts the lower edge on row 199, and the fill
    // stops at row 198.
    const RectangleCase cases[] = {
        // The outline lies far outside: only the brush shows.
        // clang-format off
        {"1-pixel pen, whole range", 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {}, box(0, 0, 599, 399)},
        {"null pen, whole range reversed", kNullPen, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {},
         box(0, 0, 599, 399)},
        {"widest pen, whole range", INT_MAX, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {}, box(0, 0, 599, 399)},
        {"widest pen over the image", INT_MAX, {0, 0}, {600, 400}, box(0, 0, 599, 399), {}},
        // Left edge at column 300: its band reaches 2³⁰ − 1 either side.
        {"widest pen, edge inside", INT_MAX, {300, INT_MIN}, {INT_MAX, INT_MAX}, box(0, 0, 599, 399), {}},
        {"1-pixel pen, edges inside", 1, {300, INT_MIN}, {INT_MAX, 200},
         join({box(300, 0, 300, 199), box(300, 199, 599, 199)}),
         box(301, 0, 599, 198)},
        // clang-format on
    };
    for (const RectangleCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::fillBitmap(bitmap_, kBackground);
        canvasWith(c.width).Rectangle(c.corner1.x, c.corner1.y, c.corner2.x, c.corner2.y);
        expect(c.pen, c.brush);
    }
}

} // namespace
} // namespace ml
