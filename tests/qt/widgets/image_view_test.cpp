#include "qt/widgets/image_view.h"

#include <QImage>

#include <gtest/gtest.h>

namespace ml {
namespace {

/// A picture with a 1-pixel black line, a grey block, a red dot in the corner
/// and a blue one inside, on white.
void drawSample(Bitmap& bitmap)
{
    bitmap.fillSpan(10, 5, 30, 0x000000);
    for (int y = 20; y < 24; ++y)
        bitmap.fillSpan(y, 40, 43, 0x808080);
    bitmap.setPixel(0, 0, 0xFF0000);
    bitmap.setPixel(7, 3, 0x0000FF);
}

TEST(ImageView, ShowsTheBitmapOneToOne)
{
    ImageView view(60, 40);
    drawSample(view.picture().bitmap());
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(60, 40));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, view.picture().bitmap().pixel(x, y)) << x << "," << y;
}

struct ScaleCase {
    qreal ratio;   // device pixels per widget unit
    int block;     // device pixels per bitmap pixel, each way
    int left, top; // the image's corner in device pixels
};

TEST(ImageView, EveryPixelIsAWholeBlockOfDevicePixelsCentredInTheBox)
{
    // A 60 × 40 view rendered at each ratio into an image of its device size:
    // each bitmap pixel must be exactly block × block device pixels of its own
    // colour, never a blend and never one block wider than another; what the
    // image leaves of the box is the window's background.
    // clang-format off
    const ScaleCase cases[] = {
        {1.25, 1,  8,  5},
        {1.5,  1, 15, 10},
        {1.75, 1, 23, 15},
        {2.0,  2,  0,  0},
        {2.5,  2, 15, 10},
        {3.0,  3,  0,  0},
    };
    // clang-format on
    constexpr QRgb kUnpainted = 0x00FF00;
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        ImageView view(60, 40);
        const Bitmap& bitmap = view.picture().bitmap();
        drawSample(view.picture().bitmap());
        const QRgb background = view.palette().window().color().rgb() & 0xFFFFFF;
        ASSERT_NE(background, kUnpainted);

        QImage device(qRound(60 * c.ratio), qRound(40 * c.ratio), QImage::Format_RGB32);
        device.setDevicePixelRatio(c.ratio);
        device.fill(kUnpainted);
        view.render(&device);
        const QRect image(c.left, c.top, 60 * c.block, 40 * c.block);
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) {
                const Rgb expected = image.contains(x, y)
                    ? bitmap.pixel((x - c.left) / c.block, (y - c.top) / c.block)
                    : background;
                ASSERT_EQ(device.pixel(x, y) & 0xFFFFFF, expected) << x << "," << y;
            }
    }
}

} // namespace
} // namespace ml
