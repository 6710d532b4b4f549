#include "qt/widgets/spin_edit.h"

#include "support/qt_printers.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

// A new text repaints only the control's text area, the panel behind it
// copied rather than drawn: painted over the control as it was, that area must
// give the whole control exactly as painted afresh, at any whole scale.
namespace ml {
namespace {

/// The region of every paint the control gets while recording.
class PaintLog final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (recording && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    bool recording = false;
    QRegion painted;
};

QImage paintedWhole(QWidget& widget, int scale)
{
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

class SpinEditPaintTest : public ::testing::Test {
protected:
    SpinEditPaintTest()
    {
        edit->setGeometry(10, 10, 73, 37);
        edit->setBeep([] {});
        edit->installEventFilter(&log);
        window.resize(100, 60);
        // A steady cursor: no blink between two pictures.
        QApplication::setCursorFlashTime(0);
    }
    ~SpinEditPaintTest() override { QApplication::setCursorFlashTime(flashTime); }

    const int flashTime = QApplication::cursorFlashTime();
    PaintLog log;
    QWidget window;
    SpinEdit* edit = new SpinEdit(&window);
};

TEST_F(SpinEditPaintTest, TheTextAreaRepaintedForANewTextGivesTheWholeControlsPixels)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // A text of the same length leaves the cursor where it was: then only the
    // text area is repainted. A cursor that moves repaints the whole control,
    // which must come out the same too.
    const struct {
        const char* what;
        bool focused;
        const char* from;
        void (*change)(SpinEdit&);
        const char* to;
        bool textAreaOnly;
    } cases[] = {
        // clang-format off
        { "↑",                           true,  "50",          [](SpinEdit& e) { QTest::keyClick(&e, Qt::Key_Up); },         "51",          true  },
        { "↓, wider than the text area", true,  "-2147483647", [](SpinEdit& e) { QTest::keyClick(&e, Qt::Key_Down); },       "-2147483648", true  },
        { "set without the focus",       false, "50",          [](SpinEdit& e) { e.setValue(49); },                          "49",          true  },
        { "↓ across zero",               true,  "0",           [](SpinEdit& e) { QTest::keyClick(&e, Qt::Key_Down); },       "-1",          false },
        { "typed",                       true,  "25",          [](SpinEdit& e) { QTest::keyClick(&e, Qt::Key_7); },          "257",         false },
        { "Backspace to nothing",        true,  "5",           [](SpinEdit& e) { QTest::keyClick(&e, Qt::Key_Backspace); }, "",            false },
        // clang-format on
    };
    for (const int scale : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at scale " << scale);
            edit->setText(QString::fromUtf8(c.from));
            if (c.focused) {
                edit->setFocus();
                // A changed selection repaints the whole control, as the
                // first step after the focus arrives does: the cursor at the
                // end, as for every step after that.
                edit->end(false);
            } else {
                edit->clearFocus();
            }
            QApplication::processEvents();
            QImage shown = paintedWhole(*edit, scale);

            log.painted = QRegion();
            log.recording = true;
            c.change(*edit);
            QApplication::processEvents();
            log.recording = false;
            ASSERT_EQ(edit->text(), QString::fromUtf8(c.to));
            ASSERT_FALSE(log.painted.isEmpty());
            if (c.textAreaOnly) {
                EXPECT_FALSE(log.painted.contains(QPoint(0, 0))) << "the frame was repainted";
            }

            // The region's corner lands on the target's offset.
            edit->render(&shown, log.painted.boundingRect().topLeft(), log.painted);
            EXPECT_TRUE(shown == paintedWhole(*edit, scale));
        }
    }
}

} // namespace
} // namespace ml
