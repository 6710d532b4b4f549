#include "qt/widgets/key_repeat.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace ml {
namespace {

struct TimedKey : QKeyEvent {
    TimedKey(QEvent::Type type, int key, quint64 time, bool autoRepeat = false)
        : QKeyEvent(type, key, Qt::NoModifier, QString(), autoRepeat)
    {
        setTimestamp(time);
    }
};

// A held key arrives from X as a release and a press of the same moment;
// Qt pairs them into a repeat only when both have arrived as it reads the
// release.
TEST(KeyRepeat, APressAtTheSameKeysReleaseTimeOrMarkedByQtRepeatsIt)
{
    // clang-format off
    const struct { const char* what; int releasedKey; quint64 releasedAt; int key; quint64 pressedAt; bool autoRepeat; bool repeat; } cases[] = {
        {"no release before",                0,           0,    Qt::Key_Up,   500,  false, false},
        {"a press after its release",        Qt::Key_Up,  500,  Qt::Key_Up,   620,  false, false},
        {"the release's moment",             Qt::Key_Up,  500,  Qt::Key_Up,   500,  false, true},
        {"the moment, another key",          Qt::Key_Up,  500,  Qt::Key_Down, 500,  false, false},
        {"marked by Qt",                     0,           0,    Qt::Key_Up,   500,  true,  true},
        {"events made by program (time 0)",  Qt::Key_Up,  0,    Qt::Key_Up,   0,    false, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyRepeat repeat;
        if (c.releasedKey != 0)
            repeat.released(TimedKey(QEvent::KeyRelease, c.releasedKey, c.releasedAt));
        EXPECT_EQ(repeat.isRepeat(TimedKey(QEvent::KeyPress, c.key, c.pressedAt, c.autoRepeat)), c.repeat);
    }
}

} // namespace
} // namespace ml
