#include "platform/canvas/bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ml {
namespace {

constexpr Rgb kBlack = 0x000000;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kWhite = 0xFFFFFF;

/// Fills the whole bitmap white, row by row, as a draw pass's clear does.
void clearWhite(Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.height(); ++y)
        bitmap.fillSpan(y, 0, bitmap.width() - 1, kWhite);
}

TEST(ChangedBox, HoldsTheOldAndTheNewInkAfterAClearAndARedraw)
{
    Bitmap bitmap(20, 10);
    EXPECT_TRUE(bitmap.takeChangedBox().isEmpty()) << "a new bitmap has changed nothing yet";

    clearWhite(bitmap);
    EXPECT_TRUE(bitmap.takeChangedBox().isEmpty()) << "white over white changes nothing";

    bitmap.fillSpan(2, 3, 8, kBlack);
    bitmap.setPixel(5, 6, kRed);
    EXPECT_EQ(bitmap.takeChangedBox(), (PixelBox{3, 2, 8, 6}));
    EXPECT_TRUE(bitmap.takeChangedBox().isEmpty()) << "taking the box starts the next one empty";

    // The next pass: a clear, then the figure one pixel further right.
    clearWhite(bitmap);
    bitmap.fillSpan(2, 4, 9, kBlack);
    bitmap.setPixel(6, 6, kRed);
    EXPECT_EQ(bitmap.takeChangedBox(), (PixelBox{3, 2, 9, 6}));

    // A white span covering one end of a row's ink leaves the rest inked: a
    // later clear must still report the other end.
    bitmap.fillSpan(2, 0, 5, kWhite);
    EXPECT_EQ(bitmap.takeChangedBox(), (PixelBox{4, 2, 5, 2}));
    clearWhite(bitmap);
    EXPECT_EQ(bitmap.takeChangedBox(), (PixelBox{6, 2, 9, 6}));
}

TEST(ChangedBox, HoldsEveryPixelThatChanged)
{
    // Many passes of spans and pixels in three colours, some white, some off
    // the bitmap: each box must hold every pixel that differs from the last.
    Bitmap bitmap(37, 23);
    const Rgb colors[] = {kWhite, kBlack, kRed, kWhite};
    std::uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    std::vector<std::uint32_t> before = bitmap.pixels();
    for (int pass = 0; pass < 1000; ++pass) {
        SCOPED_TRACE(pass);
        if (next(4) == 0)
            clearWhite(bitmap);
        for (int write = next(8); write > 0; --write) {
            const Rgb color = colors[next(4)];
            if (next(2) == 0) {
                bitmap.setPixel(next(37), next(23), color);
            } else {
                const int x0 = next(45) - 4;
                bitmap.fillSpan(next(27) - 2, x0, x0 + next(20) - 2, color);
            }
        }
        const PixelBox box = bitmap.takeChangedBox();
        const std::vector<std::uint32_t>& after = bitmap.pixels();
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 37 + static_cast<std::size_t>(x);
                const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
                ASSERT_TRUE(inside || before[i] == after[i])
                    << "(" << x << ", " << y << ") changed outside the box";
            }
        before = after;
    }
}

} // namespace
} // namespace ml
