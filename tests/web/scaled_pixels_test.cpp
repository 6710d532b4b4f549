/*
 * Checks the conversion of a box of a bitmap into RGBA bytes, enlarged by a whole factor. The
 * tests share one small bitmap and vary the box and the factor. A box is given as left, top, right
 * and bottom, with the right and bottom pixels included.
 */
#include "web/scaled_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Row 0 and column 0 are left unset and must read as white, so a box starting at x = 0 shows
// background beside set pixels.
ml::Bitmap twoByTwoInAThreeByThree()
{
    ml::Bitmap bitmap(3, 3);
    bitmap.setPixel(1, 1, 0x102030);
    bitmap.setPixel(2, 1, 0x405060);
    bitmap.setPixel(1, 2, 0x708090);
    bitmap.setPixel(2, 2, 0x000000);
    return bitmap;
}

TEST(ScaledRgba, OneToOneTheBoxAsOpaqueRgbaRowsTopDown)
{
    Bytes out;
    ml::web::scaledRgba(twoByTwoInAThreeByThree(), {1, 1, 2, 2}, 1, out);
    EXPECT_EQ(out,
              (Bytes{0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF, //
                     0x70, 0x80, 0x90, 0xFF, 0x00, 0x00, 0x00, 0xFF}));
}

TEST(ScaledRgba, AnOddWidthTakesItsLastPixelToo)
{
    Bytes out;
    ml::web::scaledRgba(twoByTwoInAThreeByThree(), {0, 1, 2, 2}, 1, out);
    EXPECT_EQ(out, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF, //
                          0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x80, 0x90, 0xFF, 0x00, 0x00, 0x00, 0xFF}));
}

TEST(ScaledRgba, EachPixelBecomesAWholeBlockOfKByK)
{
    Bytes out{1, 2, 3}; // overwritten, whatever it held
    ml::web::scaledRgba(twoByTwoInAThreeByThree(), {0, 1, 1, 1}, 3, out);
    const Bytes white{0xFF, 0xFF, 0xFF, 0xFF};
    const Bytes dark{0x10, 0x20, 0x30, 0xFF};
    Bytes row;
    // Two pixels at factor 3 make a row of 6 pixels, 24 bytes; three such rows make 72.
    for (const Bytes* pixel : {&white, &white, &white, &dark, &dark, &dark})
        row.insert(row.end(), pixel->begin(), pixel->end());
    Bytes expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(out, expected);
}

} // namespace
