// What the canvas keeps between calls: pen and current point.
#include "expected_image.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

using test::kPaper;

TEST(CanvasState, StartsWithASolidBlackOnePixelPenAndAWhiteBitmap)
{
    // Only the size is given here, so every value checked below is a starting default. The image
    // comparison covers all 600 by 400 pixels and fails on a single stray one.
    Picture picture(600, 400);
    const Pen& pen = picture.canvas().pen();
    EXPECT_EQ(pen.color, clBlack);
    EXPECT_EQ(pen.width, 1);
    EXPECT_EQ(pen.style, PenStyle::psSolid);
    EXPECT_EQ(picture.canvas().penPos(), (Point{0, 0}));
    EXPECT_TRUE(test::ExpectedImage(600, 400, kPaper).matches(picture.bitmap()));
}

TEST(CanvasState, NegativeWidthKeepsThePreviousOne)
{
    Bitmap bitmap(20, 20);
    Canvas canvas(bitmap);
    canvas.SetPenWidth(5);
    canvas.SetPenWidth(-3);
    EXPECT_EQ(canvas.pen().width, 5);
    // Zero isn't negative, so it replaces the 5. It then becomes the width that INT32_MIN, which
    // has no positive counterpart in 32 bits, must leave alone.
    canvas.SetPenWidth(0);
    EXPECT_EQ(canvas.pen().width, 0);
    canvas.SetPenWidth(INT32_MIN);
    EXPECT_EQ(canvas.pen().width, 0);
}

TEST(CanvasState, LineToMovesTheCurrentPointEvenWithANullPen)
{
    Bitmap bitmap(40, 30);
    Canvas canvas(bitmap);
    canvas.MoveTo(3, 4);
    EXPECT_EQ(canvas.penPos(), (Point{3, 4}));
    canvas.SetPenStyle(PenStyle::psClear);
    canvas.LineTo(20, 10);
    EXPECT_EQ(canvas.penPos(), (Point{20, 10}));
    EXPECT_TRUE(test::ExpectedImage(40, 30, kPaper).matches(bitmap));

    // The next visible line starts where the hidden one ended.
    canvas.SetPenStyle(PenStyle::psSolid);
    // The end point is left out: going from x = 20 to 24 inks columns 20 to 23, yet the current
    // point becomes 24.
    canvas.LineTo(24, 10);
    EXPECT_TRUE(
        test::ExpectedImage(40, 30, kPaper).paint(test::box(20, 10, 23, 10), 0x000000).matches(bitmap));
    EXPECT_EQ(canvas.penPos(), (Point{24, 10}));

    canvas.SetPenWidth(9);
    // The x difference, INT32_MIN - 24, doesn't fit in 32 bits. The current point must still hold
    // the exact arguments, not a clipped or wrapped position.
    canvas.LineTo(INT32_MIN, INT32_MAX);
    EXPECT_EQ(canvas.penPos(), (Point{INT32_MIN, INT32_MAX}));
}

TEST(CanvasState, RectangleLeavesTheCurrentPoint)
{
    Bitmap bitmap(40, 30);
    Canvas canvas(bitmap);
    canvas.MoveTo(7, 8);
    // Both widths run on one canvas without another MoveTo, so the second pass also starts from
    // the point the first one left.
    for (std::int32_t width : {1, 6}) {
        canvas.SetPenWidth(width);
        canvas.Rectangle(1, 2, 30, 20);
        EXPECT_EQ(canvas.penPos(), (Point{7, 8}));
    }
}

TEST(CanvasState, PenAndBrushColoursAreResolved)
{
    Bitmap bitmap(40, 30);
    Canvas canvas(bitmap);
    canvas.SetBrushColor(static_cast<TColor>(0x8000000F)); // button face
    canvas.SetPenColor(0x02FF8040);                        // top byte ignored
    // Right and bottom are exclusive, so the figure covers columns and rows 0 to 3: a one-pixel
    // frame in the pen colour around a 2 by 2 brush interior.
    canvas.Rectangle(0, 0, 4, 4);
    canvas.SetPenColor(static_cast<TColor>(0x80000002)); // active caption
    canvas.SetPenWidth(3);
    canvas.MoveTo(20, 20);
    // A line of no length with a 3-pixel pen still leaves a mark: the five-pixel plus centred on
    // (20, 20) that is expected below.
    canvas.LineTo(20, 20);
    test::ExpectedImage expected(40, 30, kPaper);
    using test::box;
    expected.paint(test::join({box(0, 0, 3, 0), box(0, 1, 0, 2), box(3, 1, 3, 2), box(0, 3, 3, 3)}),
                   0x4080FF);
    expected.paint(test::box(1, 1, 2, 2), 0xD4D0C8);
    // Each run is row, first column, last column, so the middle one inks columns 19 to 21 of row
    // 20.
    expected.paint({{19, 20, 20}, {20, 19, 21}, {21, 20, 20}}, 0x0A246A);
    EXPECT_TRUE(expected.matches(bitmap));
}

} // namespace
} // namespace ml
