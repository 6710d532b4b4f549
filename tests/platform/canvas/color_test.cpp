/*
 * Checks how a TColor becomes the Rgb value stored in a bitmap. Non-negative values carry red in
 * the lowest byte and have their red and blue bytes swapped, while negative ones use the low byte
 * as an index into the system colours. A table drives resolveColor through both branches and their
 * limits, then systemColor is called directly, including on the indices without a colour, which
 * give black.
 */
#include "platform/canvas/color.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

struct ColorCase {
    const char* what;
    TColor value;
    Rgb pixel;
};

TEST(ResolveColor, MapsEveryKindOfValue)
{
    // For 0x123456 red is 0x56, green 0x34 and blue 0x12, giving 0x563412. The decimal rows are
    // negative: -16777201 is 0xFF00000F, index 15, and -65793 is 0xFEFEFEFF, index 255.
    const ColorCase cases[] = {
        // clang-format off
        {"black", 0x000000, 0x000000},
        {"white", 0xFFFFFF, 0xFFFFFF},
        {"red is the lowest byte", 0x0000FF, 0xFF0000},
        {"blue is the third byte", 0xFF0000, 0x0000FF},
        {"mixed", 0x123456, 0x563412},
        {"grey 128", 128 * 0x010101, 0x808080},
        {"clNone paints white", clNone, 0xFFFFFF},
        {"palette-relative top byte ignored", 0x02FF8040, 0x4080FF},
        {"other even top byte ignored", 0x04FF8040, 0x4080FF},
        {"palette index not reproduced: low bytes", 0x01000005, 0x050000},
        {"grey 300 wraps to a palette index", 0x012D2D2C, 0x2C2D2D},
        {"largest positive", 0x7FFFFFFF, 0xFFFFFF},
        {"window (index 5)", static_cast<TColor>(0x80000005), 0xFFFFFF},
        {"window text (index 8)", static_cast<TColor>(0x80000008), 0x000000},
        {"button face (index 15), clBtnFace", -16777201, 0xD4D0C8},
        {"desktop (index 1)", static_cast<TColor>(0x80000001), 0x3A6EA5},
        {"highlight (index 13)", static_cast<TColor>(0x8000000D), 0x0A246A},
        {"tooltip background (index 24)", static_cast<TColor>(0x80000018), 0xFFFFE1},
        {"index 25 has no colour", static_cast<TColor>(0x80000019), 0x000000},
        {"menu bar (index 30), the last", static_cast<TColor>(0x8000001E), 0xD4D0C8},
        {"index 31 has no colour", static_cast<TColor>(0x8000001F), 0x000000},
        {"grey -1: index 255", -65793, 0x000000},
        {"only the low byte names the index", static_cast<TColor>(0xFFFFFF0F), 0xD4D0C8},
        {"most negative: index 0, scroll bar", INT32_MIN, 0xD4D0C8},
        // clang-format on
    };
    for (const ColorCase& c : cases) {
        // The trace names the row in a failure message, and EXPECT_EQ lets the remaining rows run.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(resolveColor(c.value), c.pixel);
    }
}

TEST(SystemColor, OnlyIndicesUpTo30HaveColours)
{
    EXPECT_EQ(systemColor(21), 0x404040u);
    EXPECT_EQ(systemColor(27), 0xA6CAF0u);
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int index = 31; index <= 255; ++index)
        EXPECT_EQ(systemColor(static_cast<std::uint8_t>(index)), 0u) << index;
}

} // namespace
} // namespace ml
