/*
 * Puts a SpinEdit between two line edits in a real window and moves the focus and the window
 * activation around it, checking selection, cursor and text after each move. SetUp activates the
 * window and parks the focus on the first line edit, so every test starts with the focus outside
 * the control. Two tests open a second window to take the activation away, and the last checks who
 * gets the Return key.
 */
#include "qt/widgets/spin_arrow.h"
#include "qt/widgets/spin_edit.h"

#include "support/manual_repeat_timer.h"
#include "support/qt_printers.h"

#include <QLineEdit>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// Focus in a shown, active window: arriving by program or keyboard selects the
// whole text, arriving by mouse or coming back with the window does not.
namespace ml {
namespace {

using namespace std::chrono_literals;

// hasFocus() is true only in the active window, so callers must assert the result before they
// check focus; it is false when the wait times out.
bool activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

class SpinEditFocusTest : public ::testing::Test {
protected:
    SpinEditFocusTest()
    {
        first->setGeometry(0, 0, 60, 27);
        edit->setGeometry(70, 0, 73, 37);
        last->setGeometry(150, 0, 60, 27);
        edit->setText("250");
        edit->setBeep([] {});
        auto owned = std::make_unique<ManualRepeatTimer>();
        timer = owned.get();
        edit->setRepeatTimer(std::move(owned));
        window.resize(220, 40);
    }

    // The checks sit here and not in the constructor because ASSERT macros need a function
    // returning void; a failure here skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(activate(window));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
    }

public:
    // Public since the captureless lambdas in the tests reach them through a SpinEditFocusTest&,
    // which protected access would refuse. The window owns the three children, and their order of
    // creation is the Tab order the keyboard cases rely on.
    QWidget window;
    QLineEdit* first = new QLineEdit("first", &window);
    SpinEdit* edit = new SpinEdit(&window);
    QLineEdit* last = new QLineEdit("last", &window);
    ManualRepeatTimer* timer = nullptr;
};

TEST_F(SpinEditFocusTest, ByProgramOrKeyboardTheWholeTextIsSelected)
{
    const struct {
        const char* how;
        void (*focus)(SpinEditFocusTest&);
    } ways[] = {
        // clang-format off
        { "setFocus", [](SpinEditFocusTest& t) { t.edit->setFocus(); } },
        { "Tab", [](SpinEditFocusTest& t) { QTest::keyClick(t.first, Qt::Key_Tab); } },
        { "Shift+Tab",
            [](SpinEditFocusTest& t) {
                t.last->setFocus();
                QTest::keyClick(t.last, Qt::Key_Backtab, Qt::ShiftModifier);
            } },
        // clang-format on
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        first->setFocus();
        // A selection left by the previous way would let the next one pass without selecting
        // anything.
        edit->deselect();
        way.focus(*this);
        ASSERT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), "250");
    }
}

TEST_F(SpinEditFocusTest, AClickIntoTheTextOrOnAnArrowFocusesWithoutSelecting)
{
    // Six pixels from the left edge is in the text, well away from the arrows at the right.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(6, edit->height() / 2));
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_FALSE(edit->hasSelectedText());

    first->setFocus();
    SpinArrow* up = edit->upArrow();
    // Press and release are sent apart to show that the press alone moves the focus while the text
    // stays "250"; the step to "251" comes with the release.
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    ASSERT_TRUE(edit->hasFocus()) << "pressing an arrow puts the focus into the control";
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->text(), "250");
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    EXPECT_EQ(edit->text(), "251");
}

TEST_F(SpinEditFocusTest, TheFirstActivationSelectsAndALaterOneKeepsTheSelection)
{
    QWidget fresh;
    auto* spin = new SpinEdit(&fresh);
    spin->setText("50");
    spin->setFocus(); // while the window is hidden, as at start-up
    ASSERT_TRUE(activate(fresh));
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_EQ(spin->selectedText(), "50");

    // Moving the cursor drops the selection, leaving a state that differs from a fresh select-all:
    // after the trip to the other window, position 1 and no selection must still be there.
    spin->setCursorPosition(1);
    ASSERT_TRUE(activate(window));
    ASSERT_TRUE(activate(fresh));
    ASSERT_TRUE(spin->hasFocus());
    EXPECT_FALSE(spin->hasSelectedText());
    EXPECT_EQ(spin->cursorPosition(), 1);
}

TEST_F(SpinEditFocusTest, LosingTheWindowsActivationEndsAHold)
{
    SpinArrow* up = edit->upArrow();
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    ASSERT_TRUE(up->isHeld());

    QWidget box; // a message box opened by a step takes the release
    ASSERT_TRUE(activate(box));
    EXPECT_FALSE(up->isHeld());
    // No release was sent, so a hold still running would have stepped many times within this
    // second.
    timer->advance(1000ms);
    EXPECT_EQ(edit->text(), "250");
}

TEST_F(SpinEditFocusTest, EnterDoesNotTriggerTheWindowsShortcut)
{
    int triggered = 0;
    QShortcut returnKey(QKeySequence(Qt::Key_Return), &window);
    QObject::connect(&returnKey, &QShortcut::activated, &window, [&] { ++triggered; });

    // Shows first that the shortcut fires at all; without this, the unchanged count below could
    // also mean a dead shortcut.
    QTest::keyClick(first, Qt::Key_Return);
    ASSERT_EQ(triggered, 1) << "the shortcut works from other controls";

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(triggered, 1);
}

} // namespace
} // namespace ml
