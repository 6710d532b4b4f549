#include "qt/widgets/panel_copy_style.h"

#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A line edit painted through the style, the whole of it first and then its
// text area alone with the panel copy allowed: the pixels must be those of the
// whole paint, and the style it copies must be asked for the panel only when
// the copy is made.
namespace ml {
namespace {

/// Fusion, counting the panels it is asked for.
class CountingStyle final : public QProxyStyle {
public:
    CountingStyle()
        : QProxyStyle(QStyleFactory::create("Fusion"))
    {
    }
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override
    {
        if (pe == PE_PanelLineEdit)
            ++panels;
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }
    mutable int panels = 0;
};

/// Inside the frame (one pixel of Fusion's), left of where arrows would sit.
const QRect kTextArea(1, 1, 56, 35);

class PanelCopyStyleTest : public ::testing::Test {
protected:
    PanelCopyStyleTest()
    {
        edit->setGeometry(10, 10, 73, 37);
        edit->setStyle(&copying);
        window.resize(100, 60);
    }

    /// The edit painted into a new image: all of it, then the text area again
    /// on top with the copy allowed.
    QImage paintedThenTextArea(QImage::Format format = QImage::Format_ARGB32_Premultiplied, int scale = 1)
    {
        QImage image = painted(format, scale);
        copying.setPaintInside(kTextArea);
        // The region's corner lands on the target's offset.
        edit->render(&image, kTextArea.topLeft(), QRegion(kTextArea));
        copying.setPaintInside(QRect());
        return image;
    }

    QImage painted(QImage::Format format = QImage::Format_ARGB32_Premultiplied, int scale = 1) const
    {
        QImage image(edit->size() * scale, format);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::magenta);
        edit->render(&image);
        return image;
    }

    CountingStyle fusion;
    PanelCopyStyle copying{&fusion};
    QWidget window;
    QLineEdit* edit = new QLineEdit("250", &window);
};

TEST_F(PanelCopyStyleTest, TheTextAreaPaintedFromTheCopyHasTheStylesOwnPixels)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const struct {
        const char* what;
        bool focused;
        QImage::Format format;
        int scale;
        bool newCopy; // a look of the panel the copy did not have
    } cases[] = {
        // clang-format off
        { "unfocused",                        false, QImage::Format_ARGB32_Premultiplied, 1, true  },
        { "focused, its ring",                true,  QImage::Format_ARGB32_Premultiplied, 1, true  },
        { "focused, on RGB32: the same copy", true,  QImage::Format_RGB32,                1, false },
        { "focused, scale 2",                 true,  QImage::Format_ARGB32_Premultiplied, 2, true  },
        { "unfocused, scale 3",               false, QImage::Format_RGB32,                3, true  },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.focused)
            edit->setFocus();
        else
            edit->clearFocus();
        ASSERT_EQ(edit->hasFocus(), c.focused);
        const QImage whole = painted(c.format, c.scale);

        fusion.panels = 0;
        EXPECT_TRUE(paintedThenTextArea(c.format, c.scale) == whole);
        EXPECT_EQ(fusion.panels, c.newCopy ? 1 + 2 : 1) << "the whole paint, and the copy's two if new";
        fusion.panels = 0;
        EXPECT_TRUE(paintedThenTextArea(c.format, c.scale) == whole);
        EXPECT_EQ(fusion.panels, 1) << "the whole paint only: the copy serves again";
    }
}

TEST_F(PanelCopyStyleTest, WhereTheCopyCannotStandInTheStylePaintsThePanel)
{
    // clang-format off
    const struct {
        const char* what;
        QImage::Format format;
        QColor base;
    } cases[] = {
        { "a translucent base: the panel shows what lies beneath", QImage::Format_ARGB32_Premultiplied, QColor(255, 255, 255, 128) },
        { "a 16-bit image: the copy's 32 bits would not be its pixels", QImage::Format_RGB16, Qt::white },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, c.base);
        edit->setPalette(palette);
        const QImage whole = painted(c.format);
        EXPECT_TRUE(paintedThenTextArea(c.format) == whole);
        fusion.panels = 0;
        EXPECT_TRUE(paintedThenTextArea(c.format) == whole);
        EXPECT_EQ(fusion.panels, 2) << "both paints by the style itself";
    }
}

} // namespace
} // namespace ml
