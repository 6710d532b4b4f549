#include "platform/widgets/image_view.h"

#include <QPainter>

namespace ml {

ImageView::ImageView(int width, int height, QWidget* parent)
    : QWidget(parent)
    , picture_(width, height)
{
    resize(width, height);
    setFocusPolicy(Qt::NoFocus);
    // Every paint covers the whole picture with opaque pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage ImageView::toImage() const
{
    const Bitmap& bitmap = picture_.bitmap();
    QImage image(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    const Rgb* source = bitmap.pixels().data();
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The bitmap keeps 0x00RRGGBB; RGB32 wants the top byte set.
        for (int x = 0; x < bitmap.width(); ++x)
            row[x] = 0xFF000000u | *source++;
    }
    return image;
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On a screen that scales the window, every pixel becomes a block of
    // whole device pixels: interpolation would blur a 1-pixel line into grey.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), toImage());
}

} // namespace ml
