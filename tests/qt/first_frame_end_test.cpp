#include "qt/first_frame_end.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

// The start-up benchmark's hook, for the ending that leaves the test running:
// "quit" ends the event loop right after the widget's first paint; no value,
// or any other, changes nothing. ("now" ends the process: the benchmark's
// suite run shows that the programs end with it.)
namespace ml {
namespace {

constexpr int kNotEnded = 7;

/// Gives the event loop a while after the first paint, then ends it with
/// kNotEnded: the hook's own end, queued at that paint, comes first.
class AfterFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && ++paints == 1)
            QTimer::singleShot(100, watched, [] { QCoreApplication::exit(kNotEnded); });
        return false;
    }
    int paints = 0;
};

TEST(EndAfterFirstFrame, QuitEndsTheEventLoopAtTheFirstPaintAndNothingElseEndsIt)
{
    const QByteArray saved = qgetenv(kEndAfterFirstFrameVariable);
    const bool wasSet = qEnvironmentVariableIsSet(kEndAfterFirstFrameVariable);
    // clang-format off
    const struct { const char* value; int status; } cases[] = {
        { "quit",  0         },
        { nullptr, kNotEnded },
        { "",      kNotEnded },
        { "1",     kNotEnded },
        { "Quit",  kNotEnded },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            qputenv(kEndAfterFirstFrameVariable, c.value);
        else
            qunsetenv(kEndAfterFirstFrameVariable);
        QWidget window;
        window.resize(200, 100);
        AfterFirstPaint watch;
        window.installEventFilter(&watch);
        endAfterFirstFrameIfAsked(window);
        QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(-1); }); // never painted
        window.show();
        EXPECT_EQ(QApplication::exec(), c.status);
        EXPECT_EQ(watch.paints, 1);
    }
    if (wasSet)
        qputenv(kEndAfterFirstFrameVariable, saved);
    else
        qunsetenv(kEndAfterFirstFrameVariable);
}

} // namespace
} // namespace ml
