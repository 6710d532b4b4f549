#include "platform/widgets/image_view.h"
#include "window_fixture.h"

#include <QPainter>

namespace ml {
namespace {

/// A picture with a 1-pixel black line, a grey block and a red dot on white.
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

TEST(ImageView, ScalesOnAHighDensityScreenWithoutSmoothing)
{
    ImageView view(60, 40);
    drawSample(view.picture().bitmap());
    // Twice the device pixels per unit: every pixel must become a 2 × 2 block
    // of exactly its colour, never a blend with its neighbours.
    QImage device(120, 80, QImage::Format_RGB32);
    device.setDevicePixelRatio(2.0);
    device.fill(Qt::green);
    view.render(&device);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(device.pixel(x, y) & 0xFFFFFF, view.picture().bitmap().pixel(x / 2, y / 2))
                << x << "," << y;
}

} // namespace
} // namespace ml
