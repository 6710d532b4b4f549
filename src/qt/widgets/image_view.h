#pragma once

#include "platform/canvas/picture.h"

#include <QImage>
#include <QWidget>

namespace ml {

/// The stimulus area: owns a picture of a fixed size and shows its bitmap at
/// the widget's top-left corner, one screen pixel per bitmap pixel. Takes no
/// focus and no input.
///
/// On a screen that scales windows, every bitmap pixel becomes a block of
/// k × k device pixels, k the whole part of the scale (at least 1), and the
/// image sits centred in the widget on whole device pixels: a fractional
/// resampling would draw a 1-pixel line 1 or 2 screen pixels wide depending on
/// where it falls.
///
/// Nothing repaints by itself: whoever draws on the picture calls refresh()
/// once the drawing is done (or has stopped half-way).
class ImageView : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageView)
public:
    /// width, height: the picture's size in pixels, fixed for the view's life.
    ImageView(int width, int height, QWidget* parent = nullptr);

    Picture& picture() noexcept { return picture_; }
    const Picture& picture() const noexcept { return picture_; }

    /// Repaints the pixels the picture changed since the last refresh (all of
    /// them at a scaled display).
    void refresh();

    /// A copy of the bitmap as an opaque RGB32 image, pixel for pixel.
    QImage toImage() const;

    /// Device pixels per bitmap pixel at a given device pixel ratio.
    static int pixelBlock(qreal devicePixelRatio) noexcept;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The bitmap's own memory seen as an RGB32 image: no copy, no conversion,
    /// so a repaint costs one copy of the frame to the screen.
    const QImage& frame() const;

    Picture picture_;
    mutable QImage frame_;
};

} // namespace ml
