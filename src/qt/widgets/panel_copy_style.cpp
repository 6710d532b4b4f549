/*
 * Forwards a style's work to a base style and steps in at one point: a line edit's panel, painted
 * while a text area is set, comes from a cached image. drawPrimitive tries paintPanelCopy, which
 * checks the painter's target and transform, has makeCopy paint a new image if the panel's look
 * differs from the cached one, and draws it. When a check fails nothing has been painted yet, so
 * the base can draw the panel. The cache holds one look at a time.
 */
#include "qt/widgets/panel_copy_style.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>

namespace ml {
namespace {

// The range test comes first because converting a value outside int's range is undefined; NaN
// fails it too. 2.0 passes, while 1.5 becomes 1 and fails.
bool isWhole(qreal value)
{
    return value > -1e9 && value < 1e9 && static_cast<int>(value) == value;
}

} // namespace

PanelCopyStyle::PanelCopyStyle(QStyle* base)
    : base_(base)
{
}

PanelCopyStyle::~PanelCopyStyle() = default;

QStyle* PanelCopyStyle::base() const
{
    // Asked anew at each call, so a change of the application's style takes effect at once. With
    // no base given, this object must not itself be the application's style, or the calls would
    // come back here without end.
    return base_ ? base_ : QApplication::style();
}

void PanelCopyStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                                   const QWidget* w) const
{
    // The copy covers the text area alone and leaves the frame unpainted, so paintInside_ must be
    // empty for a paint that reaches beyond it.
    if (pe == PE_PanelLineEdit && !paintInside_.isEmpty() && paintPanelCopy(opt, p, w))
        return;
    base()->drawPrimitive(pe, opt, p, w);
}

bool PanelCopyStyle::paintPanelCopy(const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(opt);
    const QPaintEngine* engine = p ? p->paintEngine() : nullptr;
    if (!frame || !engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    // The copy is composed in 32 bits: on a target of as many, an opaque pixel
    // drawn there is the pixel the style would have drawn.
    const QImage::Format format = static_cast<const QImage*>(engine->paintDevice())->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    // A whole scale and a shift by whole device pixels: the style's pixels do
    // not depend on where they land.
    if (!p->worldTransform().isIdentity() || p->viewTransformEnabled())
        return false;
    // With the painter's own transforms ruled out, this is the device's scale and offset. A scale
    // of 2 with a shift of (10, 4) passes the tests below; a scale of 1.5 does not.
    const QTransform toDevice = p->deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22())
        return false;
    if (!isWhole(toDevice.m11()) || toDevice.m11() < 1 || !isWhole(toDevice.dx()) || !isWhole(toDevice.dy()))
        return false;
    const int scale = static_cast<int>(toDevice.m11());

    Look look;
    look.style = base();
    look.rect = frame->rect;
    look.textArea = paintInside_;
    look.scale = scale;
    look.state = frame->state;
    look.direction = frame->direction;
    // A changed palette has another key; an equal palette with another key costs only a new copy.
    look.palette = frame->palette.cacheKey();
    look.fontMetrics = frame->fontMetrics;
    look.lineWidth = frame->lineWidth;
    look.midLineWidth = frame->midLineWidth;
    look.features = frame->features.toInt();
    look.frameShape = frame->frameShape;
    // The first paint always differs, as copied_ starts with scale 0 and the scale here is at
    // least 1. A null result is remembered as well, so a look that cannot be copied is tried once,
    // not at every paint.
    if (!(look == copied_)) {
        copy_ = makeCopy(*frame, look, w);
        copied_ = look;
    }
    if (copy_.isNull())
        return false;

    const QPoint corner = toDevice.map(paintInside_.topLeft());
    p->save();
    // Cancels the device's scale, so that one pixel of the copy lands on one device pixel. At
    // scale 2 and shift (10, 4), a text area at (3, 5) starts at device pixel (16, 14).
    p->setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) * toDevice.inverted());
    p->drawImage(QPoint(0, 0), copy_);
    p->restore();
    return true;
}

QImage PanelCopyStyle::makeCopy(const QStyleOption& option, const Look& look, const QWidget* w) const
{
    // Painted twice, over black and over white: the pixels that come out
    // alike owe nothing to what lies beneath. The painter starts as a widget's
    // does (its pen, background and font from the widget, no brush): a style
    // may well draw with what it finds.
    QImage copies[2];
    const QColor beneath[2] = {Qt::black, Qt::white};
    for (int i = 0; i < 2; ++i) {
        QImage image(look.textArea.size() * look.scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(look.scale);
        image.fill(beneath[i]);
        QPainter painter(&image);
        if (w) {
            painter.setPen(QPen(w->palette().brush(w->foregroundRole()), 1));
            painter.setBackground(w->palette().brush(w->backgroundRole()));
            painter.setFont(w->font());
        }
        // Puts the text area's corner at the image's corner; the frame outside it falls off the
        // edges.
        painter.translate(-look.textArea.topLeft());
        look.style->drawPrimitive(PE_PanelLineEdit, &option, &painter, w);
        painter.end();
        // paintPanelCopy draws in bare device pixels: a ratio left at 2 would show the copy at
        // half its size.
        image.setDevicePixelRatio(1);
        copies[i] = image;
    }
    // One differing pixel is enough to refuse the copy: white at half opacity comes out grey over
    // black but white over white.
    return copies[0] == copies[1] ? copies[0] : QImage();
}

// Everything else is the base style's.

void PanelCopyStyle::polish(QWidget* widget)
{
    // QStyle's own version does nothing, so without this call the base's preparation of the widget
    // would be silently missing.
    base()->polish(widget);
}

void PanelCopyStyle::unpolish(QWidget* widget)
{
    base()->unpolish(widget);
}

void PanelCopyStyle::polish(QApplication* application)
{
    base()->polish(application);
}

void PanelCopyStyle::unpolish(QApplication* application)
{
    base()->unpolish(application);
}

void PanelCopyStyle::polish(QPalette& palette)
{
    base()->polish(palette);
}

// QStyle has a working default for the item functions and the standard palette: without these
// overrides the code would still compile, but give the generic result instead of the base's.
QRect PanelCopyStyle::itemTextRect(const QFontMetrics& fm, const QRect& r, int flags, bool enabled,
                                   const QString& text) const
{
    return base()->itemTextRect(fm, r, flags, enabled, text);
}

QRect PanelCopyStyle::itemPixmapRect(const QRect& r, int flags, const QPixmap& pixmap) const
{
    return base()->itemPixmapRect(r, flags, pixmap);
}

void PanelCopyStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                                  bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    base()->drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

void PanelCopyStyle::drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                                    const QPixmap& pixmap) const
{
    base()->drawItemPixmap(painter, rect, alignment, pixmap);
}

QPalette PanelCopyStyle::standardPalette() const
{
    return base()->standardPalette();
}

void PanelCopyStyle::drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                                 const QWidget* w) const
{
    base()->drawControl(element, opt, p, w);
}

QRect PanelCopyStyle::subElementRect(SubElement subElement, const QStyleOption* option,
                                     const QWidget* widget) const
{
    return base()->subElementRect(subElement, option, widget);
}

void PanelCopyStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                        const QWidget* widget) const
{
    base()->drawComplexControl(cc, opt, p, widget);
}

QStyle::SubControl PanelCopyStyle::hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt,
                                                         const QPoint& pt, const QWidget* widget) const
{
    return base()->hitTestComplexControl(cc, opt, pt, widget);
}

QRect PanelCopyStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                     const QWidget* widget) const
{
    return base()->subControlRect(cc, opt, sc, widget);
}

int PanelCopyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    return base()->pixelMetric(metric, option, widget);
}

QSize PanelCopyStyle::sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contentsSize,
                                       const QWidget* w) const
{
    return base()->sizeFromContents(ct, opt, contentsSize, w);
}

int PanelCopyStyle::styleHint(StyleHint stylehint, const QStyleOption* opt, const QWidget* widget,
                              QStyleHintReturn* returnData) const
{
    return base()->styleHint(stylehint, opt, widget, returnData);
}

QPixmap PanelCopyStyle::standardPixmap(StandardPixmap standardPixmap, const QStyleOption* opt,
                                       const QWidget* widget) const
{
    return base()->standardPixmap(standardPixmap, opt, widget);
}

QIcon PanelCopyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                   const QWidget* widget) const
{
    return base()->standardIcon(standardIcon, option, widget);
}

QPixmap PanelCopyStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                                            const QStyleOption* opt) const
{
    return base()->generatedIconPixmap(iconMode, pixmap, opt);
}

int PanelCopyStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                                  Qt::Orientation orientation, const QStyleOption* option,
                                  const QWidget* widget) const
{
    // QStyle::combinedLayoutSpacing() is not virtual and asks this function, so it follows the
    // base too.
    return base()->layoutSpacing(control1, control2, orientation, option, widget);
}

} // namespace ml
