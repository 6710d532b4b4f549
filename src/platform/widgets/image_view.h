#pragma once

#include "platform/canvas/picture.h"

#include <QImage>
#include <QWidget>

namespace ml {

/// The stimulus area: owns a picture of a fixed size and shows its bitmap 1:1
/// at the widget's top-left corner. Takes no focus and no input.
///
/// Nothing repaints by itself: whoever draws on the picture calls update()
/// once the drawing is done (or has stopped half-way).
class ImageView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageView)
public:
    /// width, height: the picture's size in pixels, fixed for the view's life.
    ImageView(int width, int height, QWidget* parent = nullptr);

    Picture& picture() noexcept { return picture_; }
    const Picture& picture() const noexcept { return picture_; }

    /// The bitmap as an opaque RGB32 image, pixel for pixel.
    QImage toImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Refreshes the frame from the bitmap. The frame is kept between paints:
    /// a new 600 × 400 image on every keypress would cost more than the draw
    /// pass itself (a fresh allocation of that size is fresh pages to fault in).
    const QImage& refreshFrame() const;

    Picture picture_;
    mutable QImage frame_;
};

} // namespace ml
