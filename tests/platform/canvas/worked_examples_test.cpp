// The reference cases of the raster rules (lines, ties, clipping, rectangles,
// wide pens), each named by what it shows, with the exact set of pixels it
// paints; every other pixel must keep the background.
#include "expected_image.h"
#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <ostream>

namespace ml {
namespace {

using test::box;
using test::join;
using test::kBackground;
using test::kBrushColor;
using test::kBrushPixel;
using test::kPenColor;
using test::kPenPixel;
using test::Run;
using test::Runs;

// draw is a plain function pointer, so the lambdas in the table must capture nothing. pen and
// brush list the pixels expected in each colour, and an empty list means none.
struct WorkedExample {
    const char* name;
    void (*draw)(Canvas&);
    Runs pen;
    Runs brush;
};

// Sets only the width; colour and style stay as the canvas has them. A 1-pixel line leaves out its
// end point, so equal end points paint nothing, whereas a wider pen paints its disk there.
void line(Canvas& canvas, int width, Point from, Point to)
{
    canvas.SetPenWidth(width);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
}

// MoveTo then four LineTo calls, as the frame of a one-row main line is drawn.
void frameOfOneRowLine(Canvas& canvas, int width)
{
    // The second and fourth LineTo calls have zero length. With a 1-pixel pen the way out paints
    // columns 224 to 372 and the way back 373 to 225, so only together do they fill 224 to 373.
    canvas.SetPenWidth(width);
    canvas.MoveTo(224, 274);
    canvas.LineTo(373, 274);
    canvas.LineTo(373, 274);
    canvas.LineTo(224, 274);
    canvas.LineTo(224, 274);
}

// Turns points given as (x, y) into one-pixel runs, which are ordered row, first column, last
// column; hence y comes first.
Runs pixels(std::initializer_list<Point> points)
{
    Runs runs;
    for (const Point& p : points)
        runs.push_back({p.y, p.x, p.x});
    return runs;
}

// The line from (224, 274) to (267, 249) rises 25 rows over 43 columns, and column 267 is left out
// as its end. Two columns along, the exact height is 274 − 50/43 ≈ 272.84, so column 226 takes row
// 273. An exact half cannot occur because 43 is odd, so this case tests the stepping and not the
// tie rule.
Runs defaultFin()
{
    // Rows of columns 224 … 266 in order.
    const int rows[] = {274, 273, 273, 272, 272, 271, 271, 270, 269, 269, 268, 268, 267, 266, 266,
                        265, 265, 264, 264, 263, 262, 262, 261, 261, 260, 259, 259, 258, 258, 257,
                        257, 256, 255, 255, 254, 254, 253, 252, 252, 251, 251, 250, 250};
    // The loop below counts to a fixed 43, so a shorter table would be read past its end.
    static_assert(std::size(rows) == 43);
    Runs runs;
    for (int i = 0; i < 43; ++i)
        runs.push_back({rows[i], 224 + i, 224 + i});
    return runs;
}

// The line spans 2³² − 1 columns but only 2³² − 2 rows, so it slowly falls behind the true
// diagonal. By column 0 the lag is 2³¹ / (2³² − 1), just over a half, which rounds to a full row.
// From there across the bitmap each column x therefore takes row x − 1.
Runs extremeDiagonal()
{
    Runs runs;
    // Column 0 would fall on row −1, outside the bitmap, and column 400 reaches the last row, 399.
    for (int x = 1; x <= 400; ++x)
        runs.push_back({x - 1, x, x});
    return runs;
}

// Each entry gives a name, the calls to make, the pen's pixels and the brush's pixels. Entries
// that set no width or style rely on a new canvas having a solid 1-pixel pen.
std::vector<WorkedExample> workedExamples()
{
    // From (0, 0) to (4, 2) the line passes column 1 at height ½ and column 3 at 1½; both ties
    // take the upper row, 0 and 1. In the clipped line from (−5, 0) to (5, 3), column 0 lies at
    // 1.5 and takes row 1, then column 1 at 1.8 takes row 2. Restarting the line at the bitmap's
    // edge from a rounded row would lose that fraction and shift later pixels.
    return {
        // clang-format off
        {"shallowDownRightTieTakesUpperRow", [](Canvas& c) { line(c, 1, {0, 0}, {4, 2}); }, pixels({{0, 0}, {1, 0}, {2, 1}, {3, 1}}), {}},
        {"shallowUpLeftTieTakesUpperRow", [](Canvas& c) { line(c, 1, {4, 2}, {0, 0}); }, pixels({{4, 2}, {3, 1}, {2, 1}, {1, 0}}), {}},
        {"shallowUpRightTieTakesUpperRow", [](Canvas& c) { line(c, 1, {0, 2}, {4, 0}); }, pixels({{0, 2}, {1, 1}, {2, 1}, {3, 0}}), {}},
        {"shallowDownLeftTieTakesUpperRow", [](Canvas& c) { line(c, 1, {4, 0}, {0, 2}); }, pixels({{4, 0}, {3, 0}, {2, 1}, {1, 1}}), {}},
        {"steepDownRightTieTakesLeftColumn", [](Canvas& c) { line(c, 1, {0, 0}, {2, 4}); }, pixels({{0, 0}, {0, 1}, {1, 2}, {1, 3}}), {}},
        {"steepUpLeftTieTakesLeftColumn", [](Canvas& c) { line(c, 1, {2, 4}, {0, 0}); }, pixels({{2, 4}, {1, 3}, {1, 2}, {0, 1}}), {}},
        {"steepUpRightTieTakesLeftColumn", [](Canvas& c) { line(c, 1, {0, 4}, {2, 0}); }, pixels({{0, 4}, {0, 3}, {1, 2}, {1, 1}}), {}},
        // The eighth octant with a tie (y-major, leftward), the reverse of the one above.
        {"steepDownLeftTieTakesLeftColumn", [](Canvas& c) { line(c, 1, {2, 0}, {0, 4}); },
         pixels({{2, 0}, {1, 1}, {1, 2}, {0, 3}}), {}},
        {"diagonalLeavesOutItsEnd", [](Canvas& c) { line(c, 1, {0, 0}, {3, 3}); }, pixels({{0, 0}, {1, 1}, {2, 2}}), {}},
        {"zeroLengthLinePaintsNothing", [](Canvas& c) { line(c, 1, {5, 5}, {5, 5}); }, {}, {}},
        {"leftwardLineKeepsItsStartAndDropsItsEnd", [](Canvas& c) { line(c, 1, {10, 3}, {6, 3}); }, {{3, 7, 10}}, {}},
        {"defaultFinStepsExactly", [](Canvas& c) { line(c, 1, {224, 274}, {267, 249}); }, defaultFin(), {}},
        {"oneRowFrameOutAndBackIsOneRow", [](Canvas& c) { frameOfOneRowLine(c, 1); }, {{274, 224, 373}}, {}},
        {"clippedLineKeepsTheUnclippedSteps", [](Canvas& c) { line(c, 1, {-5, 0}, {5, 3}); },
         pixels({{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 3}}), {}},
        {"lineBetweenExtremeCoordinates", [](Canvas& c) { line(c, 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX - 1}); }, extremeDiagonal(),
         {}},
        {"extremeShallowLineCrossesTheMiddleRow", [](Canvas& c) { line(c, 1, {INT_MIN, 399}, {INT_MAX, -1}); }, {{199, 0, 599}}, {}},
        {"rectangleLeavesOutRightAndBottomEdges", [](Canvas& c) { c.Rectangle(2, 3, 6, 6); },
         join({box(2, 3, 5, 3), box(2, 5, 5, 5), pixels({{2, 4}, {5, 4}})}), {{4, 3, 4}}},
        {"rectangleWithSwappedCornersIsTheSame", [](Canvas& c) { c.Rectangle(6, 6, 2, 3); },
         join({box(2, 3, 5, 3), box(2, 5, 5, 5), pixels({{2, 4}, {5, 4}})}), {{4, 3, 4}}},
        {"clearPenFillIsOnePixelSmaller", [](Canvas& c) { c.SetPenStyle(PenStyle::psClear); c.Rectangle(2, 3, 6, 6); }, {}, box(2, 3, 4, 4)},
        {"unitAndEmptyRectanglesPaintNothing", [](Canvas& c) { c.Rectangle(120, 40, 121, 41); c.Rectangle(120, 10, 120, 20); }, {}, {}},
        {"oneColumnRectangleIsAllOutline", [](Canvas& c) { c.Rectangle(120, 20, 121, 30); }, box(120, 20, 120, 29), {}},
        {"widePenLineHasRoundEnds", [](Canvas& c) { line(c, 7, {100, 10}, {200, 10}); },
         join({box(99, 7, 201, 7), box(98, 8, 202, 8), box(97, 9, 203, 11), box(98, 12, 202, 12),
               box(99, 13, 201, 13)}),
         {}},
        {"evenPenWidthLeansUpAndLeft", [](Canvas& c) { line(c, 2, {10, 10}, {14, 10}); }, box(9, 9, 14, 10), {}},
        {"penThreeLineHasRoundedEnds", [](Canvas& c) { line(c, 3, {10, 10}, {14, 10}); }, {{9, 10, 14}, {10, 9, 15}, {11, 10, 14}}, {}},
        {"widePenAtAPointPaintsItsDisk", [](Canvas& c) { line(c, 2, {5, 5}, {5, 5}); }, box(4, 4, 5, 5), {}},
        {"oneRowFrameWithPenTwo", [](Canvas& c) { frameOfOneRowLine(c, 2); }, box(223, 273, 373, 274), {}},
        {"oneRowFrameWithPenThree", [](Canvas& c) { frameOfOneRowLine(c, 3); },
         {{273, 224, 373}, {274, 223, 374}, {275, 224, 373}}, {}},
        // Row −1 (x −1 … 0) and column −1 fall outside the bitmap.
        {"wideLineClippedAtTheCorner", [](Canvas& c) { line(c, 2, {0, 0}, {4, 2}); }, {{0, 0, 2}, {1, 0, 4}, {2, 2, 4}}, {}},
        {"wideShallowLineAwayFromTheEdges", [](Canvas& c) { line(c, 2, {10, 10}, {14, 12}); },
         {{9, 9, 10}, {10, 9, 12}, {11, 10, 14}, {12, 12, 14}}, {}},
        {"penTwoOutlineGrowsInward", [](Canvas& c) { c.SetPenWidth(2); c.Rectangle(0, 0, 600, 400); },
         join({box(0, 0, 599, 0), box(0, 1, 0, 397), box(598, 1, 599, 397), box(0, 398, 599, 399)}),
         box(1, 1, 597, 397)},
        {"penThreeOutlineGrowsInward", [](Canvas& c) { c.SetPenWidth(3); c.Rectangle(0, 0, 600, 400); },
         join({box(0, 0, 599, 1), box(0, 2, 1, 397), box(598, 2, 599, 397), box(0, 398, 599, 399)}),
         box(2, 2, 597, 397)},
        {"penTwentyDisk", [](Canvas& c) { line(c, 20, {100, 100}, {100, 100}); },
         join({box(97, 90, 102, 90), box(95, 91, 104, 91), box(94, 92, 105, 92), box(93, 93, 106, 93),
               box(92, 94, 107, 94), box(91, 95, 108, 96), box(90, 97, 109, 102), box(91, 103, 108, 104),
               box(92, 105, 107, 105), box(93, 106, 106, 106), box(94, 107, 105, 107), box(95, 108, 104, 108),
               box(97, 109, 102, 109)}),
         {}},
        {"penThirtyThreeDisk", [](Canvas& c) { line(c, 33, {100, 100}, {100, 100}); },
         join({box(97, 84, 103, 84), box(94, 85, 106, 85), box(92, 86, 108, 86), box(91, 87, 109, 87),
               box(89, 88, 111, 88), box(88, 89, 112, 90), box(87, 91, 113, 91), box(86, 92, 114, 93),
               box(85, 94, 115, 96), box(84, 97, 116, 103), box(85, 104, 115, 106), box(86, 107, 114, 108),
               box(87, 109, 113, 109), box(88, 110, 112, 111), box(89, 112, 111, 112), box(91, 113, 109, 113),
               box(92, 114, 108, 114), box(94, 115, 106, 115), box(97, 116, 103, 116)}),
         {}},
        {"widePenOnUnitRectangleIsItsDisk", [](Canvas& c) { c.SetPenWidth(5); c.Rectangle(10, 10, 11, 11); },
         join({box(9, 8, 11, 8), box(8, 9, 12, 11), box(9, 12, 11, 12)}), {}},
        // clang-format on
    };
}

// Failures name the example, not its bytes.
void PrintTo(const WorkedExample& example, std::ostream* out)
{
    *out << example.name;
}

// Adds nothing to the base class; it gives the suite its name and its parameter type.
class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample> { };

// Every example gets its own bitmap and canvas, so a width or style set by one cannot reach the
// next.
TEST_P(WorkedExampleTest, PaintsExactlyItsPixels)
{
    const WorkedExample& example = GetParam();
    Bitmap bitmap(600, 400);
    // The background has to be in place before drawing, since the expected image starts from the
    // same colour and any untouched pixel is compared with it.
    test::fillBitmap(bitmap, kBackground);
    Canvas canvas(bitmap);
    // Only the colours are set here, so that they match kPenPixel and kBrushPixel in the
    // comparison; width and style are left to the example.
    canvas.SetPenColor(kPenColor);
    canvas.SetBrushColor(kBrushColor);

    example.draw(canvas);

    test::ExpectedImage expected(600, 400, kBackground);
    // The pen is painted last, so it wins wherever an example lists a pixel under both tools.
    expected.paint(example.brush, kBrushPixel).paint(example.pen, kPenPixel);
    EXPECT_TRUE(expected.matches(bitmap));
}

// GoogleTest builds the test names from these strings, so each example's name must be unique and
// made of letters, digits or underscores, without spaces.
INSTANTIATE_TEST_SUITE_P(Raster, WorkedExampleTest, ::testing::ValuesIn(workedExamples()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ml
