#include "qt/widgets/image_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>

namespace ml {

ImageView::ImageView(int width, int height, QWidget* parent)
    : QWidget(parent)
    , picture_(width, height)
{
    resize(width, height);
    setFocusPolicy(Qt::NoFocus);
    // Every paint covers the whole widget with opaque pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int ImageView::pixelBlock(qreal devicePixelRatio) noexcept
{
    return std::max(1, qFloor(devicePixelRatio));
}

const QImage& ImageView::frame() const
{
    const Bitmap& bitmap = picture_.bitmap();
    const auto* bits = reinterpret_cast<const uchar*>(bitmap.pixels().data());
    // Wrapped once: the bitmap's storage never moves, as its size never changes.
    // The const constructor makes Qt copy rather than write, should anything try.
    if (frame_.constBits() != bits)
        frame_ = QImage(bits, bitmap.width(), bitmap.height(), bitmap.width() * 4, QImage::Format_RGB32);
    return frame_;
}

void ImageView::refresh()
{
    const PixelBox box = picture_.bitmap().takeChangedBox();
    if (box.isEmpty())
        return;
    // At a scaled display the image is centred in blocks of device pixels;
    // one to one it sits at the corner, pixel (x, y) at widget point (x, y).
    if (devicePixelRatioF() != 1.0)
        update();
    else
        update(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)));
}

QImage ImageView::toImage() const
{
    return frame().copy();
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Widget to device pixels: a whole-pixel shift and the scale, which is the
    // screen's, or the target's when the view is rendered into an image.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m11();
    if (ratio == 1.0) {
        // Only the part to repaint: a step of the length changes a small box.
        const QRect part = event->rect() & frame().rect();
        painter.drawImage(part.topLeft(), frame(), part);
        return;
    }

    // Place the image in device pixels: k × k per bitmap pixel, its corner on
    // a whole device pixel, centred in the widget's box (which may itself start
    // half-way into a device pixel at a fractional scale).
    const int k = pixelBlock(ratio);
    const QPointF boxCorner = toDevice.map(QPointF(0, 0));
    const QPointF corner = boxCorner
        + QPointF((width() * ratio - k * frame().width()) / 2, (height() * ratio - k * frame().height()) / 2);
    const QTransform imageToDevice = QTransform::fromScale(k, k)
        * QTransform::fromTranslate(qFloor(corner.x() + 0.5), qFloor(corner.y() + 0.5));

    // The margins left around the image, if any, get the window's background.
    painter.fillRect(rect(), palette().window());
    // Nearest neighbour: every pixel stays exactly its colour.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(imageToDevice * toDevice.inverted());
    painter.drawImage(QPoint(0, 0), frame());
}

} // namespace ml
