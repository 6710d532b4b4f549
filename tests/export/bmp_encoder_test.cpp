/*
 * Checks the bytes that encodeBmp24 produces from bitmaps built in memory: a 54-byte header, then
 * rows stored bottom first, blue byte first, each padded to a multiple of four. One small image is
 * compared whole, while the 600 × 400 size is checked by its header, its corners and a scan for
 * anything not white. A table of tiny sizes then covers each amount of padding and the empty
 * image. The tests share no state, and several rely on a new bitmap being white.
 */
#include "export/bmp_encoder.h"

#include "platform/canvas/bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(BmpEncoder, SmallImageIsByteExactWithPaddedBottomUpRows)
{
    // 3 pixels make 9 bytes a row, so each row carries 3 fill bytes.
    ml::Bitmap bitmap(3, 2);
    // The six colours use eighteen different byte values, so a swapped channel, pixel or row
    // changes the result.
    bitmap.setPixel(0, 0, 0x112233);
    bitmap.setPixel(1, 0, 0x445566);
    bitmap.setPixel(2, 0, 0x778899);
    bitmap.setPixel(0, 1, 0xAABBCC);
    bitmap.setPixel(1, 1, 0xDDEEFF);
    bitmap.setPixel(2, 1, 0x010203);

    // Numbers are stored low byte first. Two rows of 9 + 3 bytes give an image size of 24, and 54
    // + 24 gives the file size of 78, or 0x4E.
    const Bytes expected = {
        0x42, 0x4D,                                                             // "BM"
        0x4E, 0x00, 0x00, 0x00,                                                 // file size 78
        0x00, 0x00, 0x00, 0x00,                                                 // reserved
        0x36, 0x00, 0x00, 0x00,                                                 // pixel data at 54
        0x28, 0x00, 0x00, 0x00,                                                 // information header size 40
        0x03, 0x00, 0x00, 0x00,                                                 // width 3
        0x02, 0x00, 0x00, 0x00,                                                 // height 2
        0x01, 0x00,                                                             // planes
        0x18, 0x00,                                                             // 24 bits per pixel
        0x00, 0x00, 0x00, 0x00,                                                 // no compression
        0x18, 0x00, 0x00, 0x00,                                                 // image size 24
        0x00, 0x00, 0x00, 0x00,                                                 // horizontal resolution
        0x00, 0x00, 0x00, 0x00,                                                 // vertical resolution
        0x00, 0x00, 0x00, 0x00,                                                 // colours used
        0x00, 0x00, 0x00, 0x00,                                                 // important colours
        0xCC, 0xBB, 0xAA, 0xFF, 0xEE, 0xDD, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00, // bottom row
        0x33, 0x22, 0x11, 0x66, 0x55, 0x44, 0x99, 0x88, 0x77, 0x00, 0x00, 0x00, // top row
    };
    EXPECT_EQ(ml::encodeBmp24(bitmap), expected);

    // Into a buffer that held a larger file: only the new file remains.
    Bytes reused = ml::encodeBmp24(ml::Bitmap(600, 400));
    // The buffer holds 720054 bytes here and has to come out with 78; comparing whole vectors also
    // catches a stale tail.
    ml::encodeBmp24(bitmap, reused);
    EXPECT_EQ(reused, expected);
}

TEST(BmpEncoder, StimulusHeaderIsByteExact)
{
    const Bytes file = ml::encodeBmp24(ml::Bitmap(600, 400));

    // Stops the test on a shorter file, as the copy of the first 54 bytes below would run past its
    // end. 600 pixels make 1800 bytes, already a multiple of four, so 400 rows give 720000 bytes
    // without padding.
    ASSERT_EQ(file.size(), 720054u);
    // clang-format off
    const Bytes expected = {
        0x42, 0x4D, 0xB6, 0xFC, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00, // file header
        0x28, 0x00, 0x00, 0x00, 0x58, 0x02, 0x00, 0x00, 0x90, 0x01, 0x00, 0x00, // size 40, 600 × 400
        0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0xFC, 0x0A, 0x00, // 1, 24, none, 720000
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    // clang-format on
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 54), expected);
}

TEST(BmpEncoder, StimulusCornersLandAtTheirOffsetsAndAllElseIsWhite)
{
    ml::Bitmap bitmap(600, 400);
    bitmap.setPixel(0, 0, 0x112233);     // top left
    bitmap.setPixel(599, 0, 0x445566);   // top right
    bitmap.setPixel(0, 399, 0x778899);   // bottom left
    bitmap.setPixel(599, 399, 0xAABBCC); // bottom right

    Bytes file = ml::encodeBmp24(bitmap);
    ASSERT_EQ(file.size(), 720054u);

    struct Corner {
        std::size_t offset;
        Bytes bgr;
    };
    // An offset is 54 + (399 - y) × 1800 + x × 3. For the top right corner, y = 0 and x = 599 give
    // 54 + 718200 + 1797 = 720051, the last pixel in the file.
    const Corner corners[] = {
        // clang-format off
        { 54, { 0x99, 0x88, 0x77 } }, // bottom row first: bottom left
        { 1851, { 0xCC, 0xBB, 0xAA } }, // bottom right
        { 718254, { 0x33, 0x22, 0x11 } }, // last row stored: top left
        { 720051, { 0x66, 0x55, 0x44 } }, // top right
        // clang-format on
    };
    for (const Corner& corner : corners) {
        SCOPED_TRACE(corner.offset);
        EXPECT_EQ(Bytes(file.begin() + static_cast<std::ptrdiff_t>(corner.offset),
                        file.begin() + static_cast<std::ptrdiff_t>(corner.offset + 3)),
                  corner.bgr);
        // Paints the corner white once it has been compared, so the scan after the loop can expect
        // 0xFF everywhere and reports any stray write.
        std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(corner.offset), 3, 0xFF);
    }
    const auto nonWhite
        = std::find_if(file.begin() + 54, file.end(), [](std::uint8_t b) { return b != 0xFF; });
    EXPECT_EQ(nonWhite, file.end()) << "at offset " << (nonWhite - file.begin());
}

// One bitmap size with its expected sizes. rowBytes is width × 3 rounded up to a multiple of four,
// imageSize is rowBytes × height, and fileSize adds the 54 header bytes: 5 × 1 gives 15, padded to
// 16, and 70 in all.
struct SizeCase {
    int width;
    int height;
    std::uint8_t fileSize; // all cases fit in one byte
    std::uint8_t imageSize;
    std::size_t rowBytes;
};

TEST(BmpEncoder, RowsArePaddedWithZerosToFourBytes)
{
    const SizeCase cases[] = {
        // clang-format off
        { 1, 1, 58, 4, 4 },
        { 2, 3, 78, 24, 8 },
        { 4, 2, 78, 24, 12 },
        { 5, 1, 70, 16, 16 },
        { 0, 0, 54, 0, 0 },
        // clang-format on
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Bytes file = ml::encodeBmp24(ml::Bitmap(c.width, c.height));
        // Guards the fixed offsets read below, up to 34, and keeps the loop within the expected
        // length.
        ASSERT_EQ(file.size(), c.fileSize);
        // Reads just the low byte of each header field, which is enough while the values stay
        // below 256.
        EXPECT_EQ(file[2], c.fileSize);
        EXPECT_EQ(file[18], c.width);
        EXPECT_EQ(file[22], c.height);
        EXPECT_EQ(file[34], c.imageSize);
        // For 0 × 0 the file ends at 54, so the body is not entered and the remainder by a
        // rowBytes of 0 is not computed.
        for (std::size_t i = 54; i < file.size(); ++i) {
            // The position within the row decides: with width 2 and rowBytes 8, positions 0 to 5
            // are white pixels and 6 and 7 are fill.
            const bool fill = (i - 54) % c.rowBytes >= static_cast<std::size_t>(c.width) * 3;
            ASSERT_EQ(file[i], fill ? 0x00 : 0xFF) << "at offset " << i;
        }
    }
}

} // namespace
