#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QStyle>

#include <optional>

namespace ml {

/// A style for one line edit that paints exactly as another style (the
/// application's, whichever it is at the time, unless one is given), with one
/// shortcut: while a paint stays inside the edit's text area, the panel behind
/// the text is painted from a copy of that style's own pixels instead of
/// being drawn afresh.
///
/// A new text repaints only the text area, yet the line edit draws its whole
/// panel, frame and all, under every such paint: through an antialiased
/// style that costs more than the text itself. The copy is made once for each
/// look of the panel (size, state, palette, scale) and used only where it
/// holds: where the style covers the text area with the same opaque pixels
/// whatever lies beneath, on a 32-bit image, at a whole-pixel position and a
/// whole scale. Anywhere else the style draws the panel as always.
class PanelCopyStyle final : public QStyle {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelCopyStyle)
public:
    /// base: the style to paint as, not owned; none: the application's.
    explicit PanelCopyStyle(QStyle* base = nullptr);
    ~PanelCopyStyle() override;

    /// From now on the panels are painted for a paint that lies wholly inside
    /// `textArea` (the widget's coordinates), until it is set empty again.
    void setPaintInside(const QRect& textArea) { paintInside_ = textArea; }

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void polish(QApplication* application) override;
    void unpolish(QApplication* application) override;
    void polish(QPalette& palette) override;
    QRect itemTextRect(const QFontMetrics& fm, const QRect& r, int flags, bool enabled,
                       const QString& text) const override;
    QRect itemPixmapRect(const QRect& r, int flags, const QPixmap& pixmap) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                        const QPixmap& pixmap) const override;
    QPalette standardPalette() const override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
    QRect subElementRect(SubElement subElement, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, const QPoint& pt,
                                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contentsSize,
                           const QWidget* w = nullptr) const override;
    int styleHint(StyleHint stylehint, const QStyleOption* opt = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap standardPixmap, const QStyleOption* opt = nullptr,
                           const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                                const QStyleOption* opt) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;

private:
    /// What the panel's pixels depend on: a copy serves while this stays the same.
    struct Look {
        const QStyle* style = nullptr;
        QRect rect, textArea;
        int scale = 0;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        qint64 palette = 0;
        std::optional<QFontMetrics> fontMetrics;
        int lineWidth = 0, midLineWidth = 0;
        int features = 0, frameShape = 0;
        bool operator==(const Look&) const = default;
    };

    QStyle* base() const;
    /// Paints the panel from the copy; false where a copy cannot stand in.
    bool paintPanelCopy(const QStyleOption* opt, QPainter* p, const QWidget* w) const;
    /// The panel's pixels in the text area, or a null image where they are
    /// not the same opaque pixels over any background.
    QImage makeCopy(const QStyleOption& option, const Look& look, const QWidget* w) const;

    QStyle* base_;
    QRect paintInside_;
    mutable Look copied_;
    mutable QImage copy_;
};

} // namespace ml
