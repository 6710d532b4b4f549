#include "platform/widgets/image_view.h"

#include <QPainter>

#include <cstddef>

namespace ml {
namespace {

// The bitmap keeps 0x00RRGGBB; RGB32 wants the top byte set. Written so that
// the compiler vectorises it at -O2 (no aliasing, whole blocks of eight): run
// on every repaint, it is as much work as a plain clear of the image.
void copyOpaque(const Rgb* __restrict source, QRgb* __restrict target, std::size_t count) noexcept
{
    constexpr std::size_t block = 8;
    std::size_t i = 0;
    for (; i + block <= count; i += block) {
        for (std::size_t j = 0; j < block; ++j)
            target[i + j] = 0xFF000000u | source[i + j];
    }
    for (; i < count; ++i)
        target[i] = 0xFF000000u | source[i];
}

} // namespace

ImageView::ImageView(int width, int height, QWidget* parent)
    : QWidget(parent)
    , picture_(width, height)
{
    resize(width, height);
    setFocusPolicy(Qt::NoFocus);
    // Every paint covers the whole picture with opaque pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& ImageView::refreshFrame() const
{
    const Bitmap& bitmap = picture_.bitmap();
    if (frame_.isNull())
        frame_ = QImage(bitmap.width(), bitmap.height(), QImage::Format_RGB32);
    // RGB32 rows are never padded (four bytes a pixel), so the frame is one run
    // of pixels like the bitmap. bits() detaches first if a copy is still shared.
    const std::vector<Rgb>& source = bitmap.pixels();
    copyOpaque(source.data(), reinterpret_cast<QRgb*>(frame_.bits()), source.size());
    return frame_;
}

QImage ImageView::toImage() const
{
    return refreshFrame();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On a screen that scales the window, every pixel becomes a block of
    // whole device pixels: interpolation would blur a 1-pixel line into grey.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), refreshFrame());
}

} // namespace ml
