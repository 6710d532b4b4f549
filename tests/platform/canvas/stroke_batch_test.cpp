// Strokes gathered in a batch paint what the same calls paint one by one,
// whatever comes between them.
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"
#include "support/same_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace ml {
namespace {

using Script = std::function<void(Canvas&)>;

/// A fan of `count` strokes from one point, so that every row crosses many
/// separate strokes.
void fan(Canvas& canvas, int count, std::int32_t width)
{
    // count must be at least 2, since the end points are spaced by dividing by count − 1. With 40
    // strokes the ends run from column 10 to column 590, 14 or 15 columns apart.
    canvas.SetPenWidth(width);
    for (int i = 0; i < count; ++i) {
        canvas.MoveTo(300, 390);
        canvas.LineTo(10 + i * 580 / (count - 1), 5);
    }
}

// draw runs twice, on two fresh canvases, so a script may depend on nothing but the canvas it is
// given.
struct BatchCase {
    const char* what;
    Script draw;
};

TEST(StrokeBatch, PaintsAsStrokeByStroke)
{
    // The scripts mix overlapping strokes of different colours, where the order of painting
    // decides the result: a stroke merged with an earlier one of its own colour, across another
    // colour between them, would show here. LineTo without a MoveTo carries on from the current
    // position, so consecutive strokes also share an end point.
    const BatchCase cases[] = {
        {"widest pens in two colours, as an extreme figure",
         [](Canvas& c) {
             c.SetPenColor(0x102030);
             c.SetPenWidth(INT_MAX);
             c.MoveTo(INT_MIN, 100);
             c.LineTo(INT_MAX, 300);
             c.MoveTo(250, INT_MIN);
             c.LineTo(260, INT_MAX);
             c.SetPenColor(0x405060);
             c.SetPenWidth(INT_MAX - 1);
             c.MoveTo(-5, -5);
             c.LineTo(INT_MIN, 7);
         }},
        {"a colour, another, and the first again",
         [](Canvas& c) {
             c.SetPenWidth(40);
             c.SetPenColor(0xFF0000);
             c.MoveTo(100, 100);
             c.LineTo(400, 200);
             c.SetPenColor(0x00FF00);
             c.LineTo(150, 300);
             c.SetPenColor(0xFF0000);
             c.LineTo(120, 90);
         }},
        {"a rectangle, a thin line and a clear pen between wide strokes",
         [](Canvas& c) {
             c.SetPenWidth(25);
             c.MoveTo(50, 50);
             c.LineTo(500, 350);
             c.SetBrushColor(0x808080);
             c.SetPenWidth(3);
             c.Rectangle(100, 40, 300, 380);
             c.SetPenWidth(1);
             c.LineTo(20, 390);
             c.SetPenWidth(30);
             c.SetPenStyle(PenStyle::psClear);
             c.LineTo(590, 10);
             c.SetPenStyle(PenStyle::psSolid);
             c.LineTo(300, 200);
         }},
        {"more separate runs on a row than one shape ever has",
         [](Canvas& c) {
             c.SetPenColor(0x0000FF);
             fan(c, 40, 4);
         }},
        {"white strokes over ink",
         [](Canvas& c) {
             c.SetPenColor(0x000000);
             fan(c, 9, 30);
             c.SetPenColor(clWhite);
             fan(c, 7, 12);
         }},
    };
    for (const BatchCase& test : cases) {
        SCOPED_TRACE(test.what);
        // The reference image: the same calls on a canvas with no batch open.
        Picture oneByOne(600, 400);
        test.draw(oneByOne.canvas());
        Picture batched(600, 400);
        {
            // The inner block ends the batch before the bitmaps are compared, so whatever its
            // destructor still has to paint is in place by then. Without the block the batch would
            // still be open at the checks below.
            const StrokeBatch batch(batched.canvas());
            // Draws through the picture's canvas, not through the batch object, which takes effect
            // merely by being alive.
            test.draw(batched.canvas());
        }
        EXPECT_TRUE(test::sameImage(batched.bitmap(), oneByOne.bitmap()));
        // The changed box holds every changed pixel either way; with ink only
        // it is the same box.
        EXPECT_EQ(batched.bitmap().takeChangedBox(), oneByOne.bitmap().takeChangedBox());
    }
}

} // namespace
} // namespace ml
