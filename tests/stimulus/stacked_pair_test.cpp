#include "support/fresh_draw.h"
#include "support/reference_drawing.h"
#include "support/same_image.h"
#include "support/table_setting_source.h"

#include <gtest/gtest.h>

#include <array>

namespace ml {
namespace {

using test::drawOnNewPicture;
using test::drawSegments;
using test::paintBlock;
using test::sameImage;

constexpr Rgb kBlack = 0x000000;

// With the defaults (X0 224, Y0 199, H 75, fin vector (43, 25)) the inward
// figure is fixed: row 274 from x 224 to 373, its fins pointing back over it.
void drawDefaultInwardFigure(Bitmap& expected)
{
    paintBlock(expected, 224, 274, 373, 274, kBlack);
    // clang-format off
    drawSegments(expected, {{{224, 274}, {267, 249}},
                            {{224, 274}, {267, 299}},
                            {{373, 274}, {330, 249}},
                            {{373, 274}, {330, 299}}});
    // clang-format on
}

TEST(StackedPair, DefaultsPlaceTheOutwardFigureByItsLength)
{
    const struct {
        std::int32_t S;
        int xa, xb;
        int leftFinX, rightFinX;
    } cases[] = {
        // clang-format off
        {50, 274, 322, 231, 365},  // O = Round(50.5) = 50
        {150, 224, 372, 181, 415}, // O = Round(0.5) = 0: one column shorter than the inward line
        {151, 224, 373, 181, 416}, // S = L + 1: both lines span L columns
        {250, 174, 422, 131, 465}, // O = Round(-49.5) = -50
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.S);
        test::TableSettingSource source;
        source.S = c.S;

        Bitmap expected(600, 400);
        paintBlock(expected, c.xa, 124, c.xb, 124, kBlack);
        // clang-format off
        drawSegments(expected, {{{c.xa, 124}, {c.leftFinX, 99}},
                                {{c.xa, 124}, {c.leftFinX, 149}},
                                {{c.xb, 124}, {c.rightFinX, 99}},
                                {{c.xb, 124}, {c.rightFinX, 149}}});
        // clang-format on
        drawDefaultInwardFigure(expected);
        EXPECT_TRUE(sameImage(drawOnNewPicture(source), expected));
    }
}

// T = 4 (C = 5, Y0 = 198): the grey fills of both main lines, upper rows
// 123 … 126 and lower rows 273 … 276, with their dark grey fins from the corners.
void drawThickFigures(Bitmap& expected)
{
    paintBlock(expected, 224, 123, 372, 126, 0x808080);
    paintBlock(expected, 224, 273, 373, 276, 0x808080);
    // clang-format off
    drawSegments(expected,
                 {{{224, 123}, {181, 98}},
                  {{224, 126}, {181, 151}},
                  {{372, 123}, {415, 98}},
                  {{372, 126}, {415, 151}},
                  {{224, 273}, {267, 248}},
                  {{224, 276}, {267, 301}},
                  {{373, 273}, {330, 248}},
                  {{373, 276}, {330, 301}}},
                 // clang-format on
                 0x404040);
}

TEST(StackedPair, ThickLinesAreFilledUnderFinsAndFramedOverBoth)
{
    test::TableSettingSource source;
    source.set(Setting::ShaftWidth, "4")
        .set(Setting::FillGray, "128")
        .set(Setting::FinGray, "64")
        .set(Setting::FrameGray, "0");

    Bitmap expected(600, 400);
    drawThickFigures(expected);
    for (const auto& [x0, y0, x1, y1] : {std::array{224, 123, 372, 126}, std::array{224, 273, 373, 276}}) {
        paintBlock(expected, x0, y0, x1, y0, kBlack);
        paintBlock(expected, x0, y1, x1, y1, kBlack);
        paintBlock(expected, x0, y0, x0, y1, kBlack);
        paintBlock(expected, x1, y0, x1, y1, kBlack);
    }
    EXPECT_TRUE(sameImage(drawOnNewPicture(source), expected));

    // Without a frame the fill shows up to the edges the clear pen allows.
    source.set(Setting::FrameWidth, "0");
    Bitmap unframed(600, 400);
    drawThickFigures(unframed);
    EXPECT_TRUE(sameImage(drawOnNewPicture(source), unframed));
}

TEST(StackedPair, ZeroWidthsHideFinsOrMainLines)
{
    test::TableSettingSource source;
    source.set(Setting::FinWidth, "0");
    Bitmap linesOnly(600, 400);
    paintBlock(linesOnly, 224, 124, 372, 124, kBlack);
    paintBlock(linesOnly, 224, 274, 373, 274, kBlack);
    EXPECT_TRUE(sameImage(drawOnNewPicture(source), linesOnly));

    source.set(Setting::FinWidth, "1").set(Setting::FrameWidth, "0");
    Bitmap finsOnly(600, 400);
    // clang-format off
    drawSegments(finsOnly, {{{224, 124}, {181, 99}},
                            {{224, 124}, {181, 149}},
                            {{372, 124}, {415, 99}},
                            {{372, 124}, {415, 149}},
                            {{224, 274}, {267, 249}},
                            {{224, 274}, {267, 299}},
                            {{373, 274}, {330, 249}},
                            {{373, 274}, {330, 299}}});
    // clang-format on
    EXPECT_TRUE(sameImage(drawOnNewPicture(source), finsOnly));
}

TEST(StackedPair, NegativeLengthsDrawWhatTheFormulasGive)
{
    // S = -10: O = Round(161 / 2) = 80 (ties to even), xa = 304, xb = 304 - 12 = 292.
    test::TableSettingSource source;
    source.S = -10;
    Bitmap expected(600, 400);
    paintBlock(expected, 292, 124, 304, 124, kBlack);
    // clang-format off
    drawSegments(expected, {{{304, 124}, {261, 99}},
                            {{304, 124}, {261, 149}},
                            {{292, 124}, {335, 99}},
                            {{292, 124}, {335, 149}}});
    // clang-format on
    drawDefaultInwardFigure(expected);
    EXPECT_TRUE(sameImage(drawOnNewPicture(source), expected));
}

} // namespace
} // namespace ml
