/*
 * Drives the up and down arrows of a SpinEdit with synthetic mouse events and checks which texts
 * result and when. The fixture hands the edit a manual timer and keeps a pointer to it, so a test
 * alternates mouse events with timer->advance() and then reads the list of texts gathered from the
 * changed signal. Tests that treat both arrows alike loop over a table of directions, while the
 * others cover leaving the arrow, other buttons, nested loops and a control that goes away during
 * a hold.
 */
#include "qt/widgets/spin_arrow.h"
#include "qt/widgets/spin_edit.h"

#include "support/manual_repeat_timer.h"
#include "support/qt_printers.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// The arrow buttons under a clock that moves only when told: a click steps on
// release, a hold repeats after 400 ms and then every 100 ms over the arrow.
namespace ml {
namespace {

using namespace std::chrono_literals;

class SpinArrowTest : public ::testing::Test {
protected:
    // The text is set before the signal is connected, so the initial "50" is not recorded and each
    // test starts with an empty list.
    SpinArrowTest()
    {
        auto owned = std::make_unique<ManualRepeatTimer>();
        // The edit takes ownership in setRepeatTimer, so the raw pointer has to be read before the
        // move and is good only while the edit keeps this timer.
        timer = owned.get();
        edit.setRepeatTimer(std::move(owned));
        edit.setGeometry(0, 0, 73, 37);
        edit.setText("50");
        QObject::connect(&edit, &SpinEdit::changed, &edit, [this] { changes.push_back(edit.text()); });
    }

    static QPoint inside(QWidget* arrow) { return arrow->rect().center(); }
    // 20 pixels past the right edge at half height, in the arrow's own coordinates, which is how
    // QTest expects positions.
    static QPoint outside(QWidget* arrow) { return {arrow->width() + 20, arrow->height() / 2}; }

    void press(QWidget* arrow, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(arrow, button, {}, inside(arrow));
    }
    void moveTo(QWidget* arrow, QPoint at) { QTest::mouseMove(arrow, at); }
    void release(QWidget* arrow, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(arrow, button, {}, at);
    }

    SpinEdit edit;
    ManualRepeatTimer* timer = nullptr;
    QStringList changes;
};

struct Direction {
    const char* name;
    // A pointer to the SpinEdit getter rather than to an arrow, since the table is built before
    // any edit exists; the tests call it on the fixture's edit.
    SpinArrow* (SpinEdit::*arrow)() const;
    QStringList steps; // the texts of the first four steps from "50"
};

const Direction directions[] = {
    // clang-format off
    { "up", &SpinEdit::upArrow, { "51", "52", "53", "54" } },
    { "down", &SpinEdit::downArrow, { "49", "48", "47", "46" } },
    // clang-format on
};

TEST_F(SpinArrowTest, AClickStepsOnceOnTheRelease)
{
    for (const auto& d : directions) {
        SCOPED_TRACE(d.name);
        SpinArrow* arrow = (edit.*d.arrow)();
        edit.setText("50");
        // The second direction starts from the text the first one left, so setText("50") itself
        // reports a change that must be dropped here.
        changes.clear();

        press(arrow);
        EXPECT_TRUE(changes.isEmpty()) << "nothing happens on the press";
        // One millisecond short of the first repeat, so the single step below can only come from
        // the release.
        timer->advance(399ms);
        EXPECT_TRUE(changes.isEmpty());
        release(arrow, inside(arrow));
        EXPECT_EQ(changes, d.steps.mid(0, 1));
        EXPECT_FALSE(timer->running());
    }
}

TEST_F(SpinArrowTest, AHoldRepeatsAfter400MsThenEvery100AndTheReleaseAddsNothing)
{
    for (const auto& d : directions) {
        SCOPED_TRACE(d.name);
        SpinArrow* arrow = (edit.*d.arrow)();
        edit.setText("50");
        changes.clear();

        press(arrow);
        timer->advance(399ms);
        EXPECT_TRUE(changes.isEmpty());
        timer->advance(1ms);
        EXPECT_EQ(changes, d.steps.mid(0, 1));
        timer->advance(99ms);
        EXPECT_EQ(changes, d.steps.mid(0, 1));
        timer->advance(1ms);
        EXPECT_EQ(changes, d.steps.mid(0, 2));
        // The clock goes from 500 to 700 ms, adding the ticks at 600 and 700 to those at 400 and
        // 500: four steps in all.
        timer->advance(200ms);
        EXPECT_EQ(changes, d.steps);

        release(arrow, inside(arrow));
        timer->advance(1000ms);
        EXPECT_EQ(changes, d.steps);
    }
}

TEST_F(SpinArrowTest, OffTheArrowTheRepeatPausesAndResumesOnTheBeatWhenBack)
{
    SpinArrow* up = edit.upArrow();
    press(up);
    timer->advance(400ms);
    EXPECT_EQ(changes, QStringList{"51"});

    moveTo(up, outside(up));
    // The clock reaches 730 ms, so the beats at 500, 600 and 700 pass off the arrow without a step
    // and are not made up later.
    timer->advance(330ms);
    EXPECT_EQ(changes, QStringList{"51"});

    // Back at 730 ms: the beat goes on at 800 ms, it does not restart.
    moveTo(up, inside(up));
    timer->advance(69ms);
    EXPECT_EQ(changes, QStringList{"51"});
    timer->advance(1ms);
    EXPECT_EQ(changes, (QStringList{"51", "52"}));
    release(up, inside(up));
    EXPECT_EQ(changes, (QStringList{"51", "52"}));
}

TEST_F(SpinArrowTest, AReleaseOffTheArrowDoesNothing)
{
    SpinArrow* down = edit.downArrow();
    press(down);
    moveTo(down, outside(down));
    release(down, outside(down));
    EXPECT_TRUE(changes.isEmpty());

    // Leaving and coming back before the release is still a click.
    press(down);
    moveTo(down, outside(down));
    moveTo(down, inside(down));
    release(down, inside(down));
    EXPECT_EQ(changes, QStringList{"49"});

    // A release on the other arrow is off this one.
    press(down);
    // The mouse stays grabbed by the pressed arrow, so the release goes to the down arrow with the
    // centre of the up arrow translated into its coordinates.
    release(down, down->mapFrom(&edit, edit.upArrow()->geometry().center()));
    EXPECT_EQ(changes, QStringList{"49"});
}

TEST_F(SpinArrowTest, OnlyTheLeftButtonCounts)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        press(edit.upArrow(), button);
        EXPECT_FALSE(timer->running());
        timer->advance(1000ms);
        release(edit.upArrow(), inside(edit.upArrow()), button);
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_EQ(edit.text(), "50") << "no press may fall through to the edit";
    }
}

TEST_F(SpinArrowTest, AStepThatRunsANestedLoopIsNotSteppedAgainInsideIt)
{
    // The change handler spends 250 ms in a nested event loop (a message box,
    // say); the ticks falling due in it are skipped, not run inside the step.
    bool nested = false;
    // Connected after the fixture's recorder, and Qt calls slots in the order of connection, so
    // "51" is already in the list when the clock moves on. The flag is set before advance() so
    // that a later change does not enter the nested wait again.
    QObject::connect(&edit, &SpinEdit::changed, &edit, [&] {
        if (!nested) {
            nested = true;
            timer->advance(250ms);
        }
    });
    press(edit.upArrow());
    timer->advance(400ms);
    EXPECT_EQ(changes, QStringList{"51"});
    // The nested wait took the clock from 400 to 650 ms; this further 100 ms holds one beat and so
    // gives one step, with none of the skipped ones added.
    timer->advance(100ms);
    EXPECT_EQ(changes, (QStringList{"51", "52"}));
}

TEST_F(SpinArrowTest, DisablingOrHidingTheControlEndsAHold)
{
    const struct {
        const char* what;
        void (*end)(SpinEdit&);
        void (*restore)(SpinEdit&);
    } cases[] = {
        // clang-format off
        { "disabled", [](SpinEdit& e) { e.setEnabled(false); }, [](SpinEdit& e) { e.setEnabled(true); } },
        { "hidden", [](SpinEdit& e) { e.hide(); }, [](SpinEdit& e) { e.show(); } },
        // clang-format on
    };
    // Hiding only has an effect on a visible widget, so the edit must be shown first.
    edit.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        press(edit.upArrow());
        c.end(edit);
        EXPECT_FALSE(edit.upArrow()->isHeld());
        EXPECT_FALSE(timer->running());
        // The control is usable again before the release, because Qt gives a disabled widget no
        // mouse input and the check for no late step would then prove nothing.
        c.restore(edit);
        timer->advance(1000ms);
        release(edit.upArrow(), inside(edit.upArrow()));
        EXPECT_TRUE(changes.isEmpty());
    }
}

} // namespace
} // namespace ml
