/*
 * Draws figure type 1 in a complete pass on a new picture and compares the result with an image
 * built from blocks and line segments at coordinates worked out by hand. Each test takes a fresh
 * settings source from brentano(), overrides what it needs and computes where the left end X1, the
 * junction and the right end must fall. The part left of the junction is as long as the shaft
 * length setting, and the part right of it follows S.
 */
#include "support/fresh_draw.h"
#include "support/reference_drawing.h"
#include "support/same_image.h"
#include "support/table_setting_source.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

using test::drawOnNewPicture;
using test::drawSegments;
using test::paintBlock;
using test::sameImage;

constexpr Rgb kBlack = 0x000000;

test::TableSettingSource brentano()
{
    test::TableSettingSource source;
    source.type = 1;
    return source;
}

// S moves only the right end: 223 + 50 = 273. A fin of length 50 at 30 degrees spans 43 columns
// and 25 rows, so the left end's fins run from 74 to 117 and reach rows 174 and 224. The
// junction's fins point back to 180, which makes them inward for the left part and outward for the
// right one.
TEST(BrentanoForm, DefaultsJoinBothFiguresAtColumn223)
{
    // X1 = 25 + 200 - 151 = 74, junction 223, main line on row 199.
    for (const auto& [S, xr] : {std::pair{50, 273}, std::pair{150, 373}, std::pair{250, 473}}) {
        SCOPED_TRACE(S);
        auto source = brentano();
        source.S = S;
        Bitmap expected(600, 400);
        paintBlock(expected, 74, 199, xr, 199, kBlack);
        // clang-format off
        drawSegments(expected, {{{74, 199}, {117, 174}},
                                {{74, 199}, {117, 224}},
                                {{223, 199}, {180, 174}},
                                {{223, 199}, {180, 224}},
                                {{xr, 199}, {xr + 43, 174}},
                                {{xr, 199}, {xr + 43, 224}}});
        // clang-format on
        EXPECT_TRUE(sameImage(drawOnNewPicture(source), expected));
    }
}

// X1 is Round(fin length / 2) + 200 - (shaft length + 1), and the junction lies shaft length - 1
// columns further on, so the shaft length cancels out: 25 + 198 = 223. Halves round to even, which
// is why lengths 51 and 53 both give 26 and a junction at 224.
TEST(BrentanoForm, TheJunctionDependsOnlyOnTheFinLength)
{
    // Fins hidden: only the main line from X1 to the junction plus S remains.
    const struct {
        const char* finLength;
        const char* shaftLength;
        int X1, xr;
    } cases[] = {
        // clang-format off
        {"50", "150", 74, 373},
        {"51", "150", 75, 374}, // Round(25.5) = 26
        {"53", "150", 75, 374}, // Round(26.5) = 26
        {"50", "100", 124, 373},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finLength << " " << c.shaftLength);
        auto source = brentano();
        // A fin width of 0 hides the fins, yet their length still shifts the figure.
        source.set(Setting::FinWidth, "0")
            .set(Setting::FinLength, c.finLength)
            .set(Setting::ShaftLength, c.shaftLength);
        Bitmap expected(600, 400);
        paintBlock(expected, c.X1, 199, c.xr, 199, kBlack);
        EXPECT_TRUE(sameImage(drawOnNewPicture(source), expected));
    }
}

TEST(BrentanoForm, ThickLineLeavesTheJunctionAndRightEndColumnsUnfilled)
{
    // T = 4: rows 198 … 201; fills 74 … 222 and 224 … 372; no frame.
    auto source = brentano();
    // With a frame width of 0 no outline covers the columns that the fills leave out.
    source.set(Setting::ShaftWidth, "4")
        .set(Setting::FillGray, "128")
        .set(Setting::FrameWidth, "0");
    Bitmap expected(600, 400);
    paintBlock(expected, 74, 198, 222, 201, 0x808080);
    // The thick line's fins start from its top and bottom rows, so their tips lie at 198 - 25 =
    // 173 and 201 + 25 = 226.
    paintBlock(expected, 224, 198, 372, 201, 0x808080);
    // clang-format off
    drawSegments(expected, {{{74, 198}, {117, 173}},
                            {{74, 201}, {117, 226}},
                            {{223, 198}, {180, 173}},
                            {{223, 201}, {180, 226}},
                            {{373, 198}, {416, 173}},
                            {{373, 201}, {416, 226}}});
    // clang-format on
    const Bitmap actual = drawOnNewPicture(source);
    EXPECT_TRUE(sameImage(actual, expected));
    EXPECT_EQ(actual.pixel(223, 199), 0xFFFFFFu);
    EXPECT_EQ(actual.pixel(373, 200), 0xFFFFFFu);
}

// The left fins' tips would be at column -76 + 43 = -33, still outside, so only the main line is
// cut, at column 0. The junction stays at 223.
TEST(BrentanoForm, ALongInwardLineIsClippedAtTheLeftEdge)
{
    // L = 300: X1 = -76; the left fins fall wholly outside the image.
    auto source = brentano();
    source.set(Setting::ShaftLength, "300");
    Bitmap expected(600, 400);
    paintBlock(expected, 0, 199, 373, 199, kBlack);
    // clang-format off
    drawSegments(expected, {{{223, 199}, {180, 174}},
                            {{223, 199}, {180, 224}},
                            {{373, 199}, {416, 174}},
                            {{373, 199}, {416, 224}}});
    // clang-format on
    EXPECT_TRUE(sameImage(drawOnNewPicture(source), expected));
}

} // namespace
} // namespace ml
