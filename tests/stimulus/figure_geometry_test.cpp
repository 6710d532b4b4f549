#include "stimulus/figure_geometry.h"
#include "stimulus/stimulus_settings.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

StimulusSettings defaults()
{
    StimulusSettings s;
    s.ShaftLength = 150;
    s.ShaftThickness = 1;
    s.StackGap = 150;
    s.FillGray = 255;
    return s;
}

TEST(FigureGeometry, DerivesCentreAndGapWithTiesToEven)
{
    const struct {
        std::int32_t L, T, G;
        std::int32_t B, C, X0, Y0, H;
    } cases[] = {
        // clang-format off
        {150, 1, 150, 151, 2, 224, 199, 75}, // the defaults: Round(75.5) = 76
        {149, 1, 150, 150, 2, 225, 199, 75},
        {151, 1, 150, 152, 2, 224, 199, 75},
        {152, 1, 150, 153, 2, 224, 199, 75}, // Round(76.5) = 76
        {153, 1, 150, 154, 2, 223, 199, 75},
        {150, 2, 150, 151, 3, 224, 198, 75}, // Round(1.5) = 2
        {150, 3, 150, 151, 4, 224, 198, 75},
        {150, 4, 150, 151, 5, 224, 198, 75}, // Round(2.5) = 2
        {150, 5, 150, 151, 6, 224, 197, 75},
        {150, 1, 151, 151, 2, 224, 199, 76},
        {150, 1, 149, 151, 2, 224, 199, 74},
        {150, 1, -99, 151, 2, 224, 199, -50},
        {2147483647, 1, 0, -2147483647 - 1, 2, 1073742124, 199, 0}, // L + 1 wraps
        {-2147483647 - 1, 2147483647, 0, -2147483647, -2147483647 - 1, 1073742124, 1073742024, 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " T=" << c.T << " G=" << c.G);
        StimulusSettings s = defaults();
        s.ShaftLength = c.L;
        s.ShaftThickness = c.T;
        s.StackGap = c.G;
        const FigureGeometry g = deriveGeometry(s);
        EXPECT_EQ(g.B, c.B);
        EXPECT_EQ(g.C, c.C);
        EXPECT_EQ(g.X0, c.X0);
        EXPECT_EQ(g.Y0, c.Y0);
        EXPECT_EQ(g.H, c.H);
    }
}

TEST(FigureGeometry, GrayLevelsBecomeColoursWrappingInThirtyTwoBits)
{
    const struct {
        std::int32_t gray;
        TColor color;
    } cases[] = {
        // clang-format off
        {0, 0x000000},   {128, 0x808080},        {255, 0xFFFFFF},
        {256, 0x01010100}, {-1, -65793}, {2147483647, 0x7FFEFEFF},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gray);
        EXPECT_EQ(GrayToColor(c.gray), c.color);
    }
}

TEST(FinVector, RoundsTheExtendedPrecisionProduct)
{
    const struct {
        std::int32_t length, angle;
        FinVector expected;
    } cases[] = {
        // clang-format off
        {50, 30, {43, 25}},   // the defaults
        {51, 60, {25, 44}},   // cos lies just below one half: 25, not 26
        {50, 0, {50, 0}},
        {50, 45, {35, 35}},
        {50, 90, {0, 50}},
        {50, 180, {-50, 0}},
        {50, -30, {43, -25}},
        {-50, 30, {-43, -25}},
        {0, 30, {0, 0}},
        {5, 60, {2, 4}},      // 5 cos 60 = 2.5 minus a hair: 2
        {7, 60, {3, 6}},      // 3.5 minus a hair: 3
        {2147483647, 0, {2147483647, 0}},
        {-2147483647 - 1, 0, {-2147483647 - 1, 0}},
        // 2^31 does not fit: it wraps like any 32-bit assignment.
        {-2147483647 - 1, 180, {-2147483647 - 1, 0}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " angle " << c.angle);
        EXPECT_EQ(finVector(c.length, c.angle), c.expected);
    }
}

TEST(FinVector, FollowsTheInstructionsBeyondTwoTurns)
{
    // fsin and fcos reduce by their own pi, cut to 66 bits, so every turn moves
    // the angle a little; where the product lies near a half, that decides.
    // The C library reduces by the true pi and rounds some of these the other
    // way: its result is in the comment.
    const struct {
        std::int32_t length, angle;
        FinVector expected;
    } cases[] = {
        // clang-format off
        {1, 750,    {1, 1}},     // two turns + 30°: sin just above 1/2 (C library: 1, 0)
        {1, -750,   {1, -1}},    // (C library: 1, 0)
        {3, 3930,   {3, -1}},    // (C library: 3, -2)
        {1, 7860,   {1, -1}},    // (C library: 0, -1)
        {1, 9390,   {1, 1}},     // (C library: 1, 0)
        {3, 14190,  {-3, 1}},    // (C library: -3, 2)
        {1, 15720,  {0, -1}},    // (C library: -1, -1)
        {-415482835, 1412390580, {-207741417, -359818690}},   // (C library: -207741418, …)
        {-1663039905, 476940,    {-831519953, 1440234805}},   // (C library: -831519952, …)
        {1, 780,    {1, 1}},
        {1, 390,    {1, 0}},
        {3, 750,    {3, 2}},
        {5, 1110,   {4, 3}},
        {1, 1050,   {1, -1}},
        {1, 870,    {-1, 0}},
        {1, 36030,  {1, 0}},
        {20001, 99990, {0, -20001}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " angle " << c.angle);
        EXPECT_EQ(finVector(c.length, c.angle), c.expected);
    }
}

TEST(FinVector, KeepsQuarterTurnsAndExtremeValuesExact)
{
    const struct {
        std::int32_t length, angle;
        FinVector expected;
    } cases[] = {
        // clang-format off
        {50, 270,  {0, -50}},  {50, 360, {50, 0}},  {50, 450, {0, 50}},  {50, 540, {-50, 0}},
        {50, 630,  {0, -50}},  {50, 720, {50, 0}},  {50, -90, {0, -50}}, {50, -180, {-50, 0}},
        {50, -270, {0, 50}},   {50, -360, {50, 0}}, {50, 3600, {50, 0}}, {50, -3690, {0, -50}},
        {50, 36000090, {0, 50}}, {50, -36000180, {-50, 0}},
        {50, 2147483520, {50, 0}},     // the last whole turn below 2^31
        {50, 2147483610, {0, 50}},
        {2147483647, 90,  {0, 2147483647}},
        {-2147483647 - 1, 90, {0, -2147483647 - 1}},
        {-2147483647 - 1, 270, {0, -2147483647 - 1}}, // 2^31 wraps
        {2147483647, 45,  {1518500249, 1518500249}},
        {2147483647, -45, {1518500249, -1518500249}},
        {2147483647, 360090, {0, 2147483647}},
        {2147483647, 2147483520, {2147483647, 0}},
        {100, 2147483647, {-60, 80}},
        {100, 2147483646, {-59, 81}},
        {100, -2147483647, {-60, -80}},
        {100, -2147483647 - 1, {-62, -79}},
        {2147483647, 2147483647, {-1292387921, 1715056698}},
        {-2147483647 - 1, -2147483647 - 1, {1322122951, 1692240208}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " angle " << c.angle);
        EXPECT_EQ(finVector(c.length, c.angle), c.expected);
    }
}

} // namespace
} // namespace ml
