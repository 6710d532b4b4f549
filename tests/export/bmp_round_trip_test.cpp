// Reads the saved files back with Qt's BMP reader, which shares no code with
// ours, so a mistake made the same way in the encoder and in a hand-written
// expectation still shows.
#include "export/save_stimulus.h"

#include "platform/canvas/bitmap.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <ostream>

namespace {

struct Size {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const Size& size)
{
    return out << size.width << 'x' << size.height;
}

class BmpRoundTrip : public testing::TestWithParam<Size> { };

TEST_P(BmpRoundTrip, QtReadsBackEveryPixel)
{
    const Size size = GetParam();
    ml::Bitmap bitmap(size.width, size.height);
    // Every pixel differs from its neighbours in each channel, so a swapped
    // channel, row or column shows.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            bitmap.setPixel(x, y,
                            static_cast<ml::Rgb>(((x * 7 + y) & 0xFF) << 16 | ((y * 5 + x * 3) & 0xFF) << 8
                                                 | ((x + y * 11 + 40) & 0xFF)));

    ml::test::TempFolder folder;
    const std::string path = folder / "round_trip.dat";
    ml::saveStimulus(bitmap, path);

    const QImage image(QString::fromStdString(path), "BMP");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), size.width);
    ASSERT_EQ(image.height(), size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFFu, bitmap.pixel(x, y)) << "at " << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, BmpRoundTrip,
                         testing::Values(Size{600, 400}, Size{3, 2}, Size{5, 7}, Size{1, 1}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return testing::PrintToString(info.param);
                         });

} // namespace
