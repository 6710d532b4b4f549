/*
 * Starts trials by creating the window, by Button2 and by choosing in RadioGroup1, changes the
 * length in SpinEdit1, and compares the image with one drawn afresh for the expected length. A
 * queued coin picks the length of a trial: 0 gives the initial length in Edit4, 50 at first, and 1
 * gives 250. A changed length draws by itself; the trial start then draws once more and focuses
 * the length control. The difference in drawPassCount therefore tells how far a start got.
 */
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_arrow.h"
#include "qt/widgets/spin_edit.h"
#include "support/fresh_draw.h"
#include "support/manual_repeat_timer.h"
#include "support/same_image.h"
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <chrono>

namespace ml {
namespace {

using test::drawOnNewPicture;
using test::sameImage;

class Trials : public test::WindowTest {
protected:
    // A reference to the bitmap on show, which later draws change; a test that needs the earlier
    // picture must copy it.
    const Bitmap& image() const { return form->control<ControlId::Image1>()->picture().bitmap(); }
};

TEST_F(Trials, TheFirstTrialIsDrawnTwiceBeforeTheWindowIsShown)
{
    struct Case {
        int coin;
        std::int32_t length;
    };
    for (const Case c : {Case{0, 50}, Case{1, 250}}) {
        SCOPED_TRACE(c.coin);
        create({c.coin});
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), c.length);
        EXPECT_EQ(form->control<ControlId::SpinEdit1>()->text(), QString::number(c.length));
        EXPECT_EQ(form->logic().drawPassCount(), 2); // the value's change, then the trial start
        EXPECT_TRUE(sameImage(image(), drawOnNewPicture(c.length)));
        // QApplication::focusWidget() knows only the active window's focus, and this window is
        // still hidden, so the fixture's focus() is asked until it is shown.
        EXPECT_TRUE(test::focusWithin(focus(), form->control<ControlId::SpinEdit1>()));
        showActive();
        EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
        EXPECT_TRUE(reporter.messages.isEmpty());
    }
}

TEST_F(Trials, TheNextTrialButtonDrawsOnceMoreWhenTheLengthStaysAndTwiceWhenItChanges)
{
    create({0});
    showActive();
    struct Step {
        int coin;
        std::int32_t length;
        int passes;
    };
    // Each row starts from the length the row before left. From 50, coin 0 sets 50 again, which is
    // no change, and only the start's own pass runs; coin 1 then sets 250, and the change adds a
    // second pass.
    const Step steps[] = {{0, 50, 1}, {1, 250, 2}, {1, 250, 1}, {0, 50, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.length);
        queueCoins({s.coin});
        const int before = form->logic().drawPassCount();
        QTest::mouseClick(form->control<ControlId::Button2>(), Qt::LeftButton);
        EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), s.length);
        EXPECT_EQ(form->logic().drawPassCount() - before, s.passes);
        EXPECT_TRUE(sameImage(image(), drawOnNewPicture(s.length)));
        EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
    }
    // An edited initial length counts from the next trial on.
    form->control<ControlId::Edit4>()->setText("100");
    // Coin 0 takes the initial length, now 100 in place of 50.
    queueCoins({0});
    QTest::mouseClick(form->control<ControlId::Button2>(), Qt::LeftButton);
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 100);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Trials, ChoosingAnotherFigureTypeStartsATrialButTheSelectedOneDoesNot)
{
    create({0});
    showActive();
    QRadioButton* brentano = form->control<ControlId::RadioGroup1>()->items().at(1);

    // The coin has to be queued before the click, because the click starts the trial at once.
    // Going from 50 to 250 is a change, hence two passes.
    queueCoins({1});
    int before = form->logic().drawPassCount();
    QTest::mouseClick(brentano, Qt::LeftButton);
    EXPECT_EQ(form->control<ControlId::RadioGroup1>()->itemIndex(), 1);
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 250);
    EXPECT_EQ(form->logic().drawPassCount() - before, 2);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(250, 1)));
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));

    before = form->logic().drawPassCount();
    QTest::mouseClick(brentano, Qt::LeftButton);
    EXPECT_EQ(form->logic().drawPassCount(), before);

    // An arrow key inside the group selects the other item (wrapping at the
    // ends) and starts a trial.
    queueCoins({0});
    // The trial moved the focus to the length control; the group needs it back to get the key.
    brentano->setFocus(Qt::TabFocusReason);
    QTest::keyClick(brentano, Qt::Key_Down);
    EXPECT_EQ(form->control<ControlId::RadioGroup1>()->itemIndex(), 0);
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 50);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(50, 0)));
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Trials, EveryChangeOfTheLengthRedrawsOnce)
{
    create({0});
    showActive();
    int before = form->logic().drawPassCount();
    // A value set by program redraws just as one set by keys does.
    form->control<ControlId::SpinEdit1>()->setValue(51);
    EXPECT_EQ(form->logic().drawPassCount(), before + 1);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(51)));

    // Text that is no integer draws with length 0 and reports nothing.
    before = form->logic().drawPassCount();
    form->control<ControlId::SpinEdit1>()->setText("abc");
    EXPECT_EQ(form->logic().drawPassCount(), before + 1);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(0)));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Trials, KeysInTheLengthControlRedrawOncePerChangeOfTheText)
{
    create({0});
    showActive();
    int beeps = 0;
    // Counts the beeps in place of sounding them.
    form->control<ControlId::SpinEdit1>()->setBeep([&beeps] { ++beeps; });
    QWidget* control = QApplication::focusWidget();
    ASSERT_TRUE(test::focusWithin(control, form->control<ControlId::SpinEdit1>()));

    int before = form->logic().drawPassCount();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(control, Qt::Key_Up);
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 55);
    EXPECT_EQ(form->logic().drawPassCount(), before + 5);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(55)));

    // Emptying the text and typing "12": the empty text (length 0), "1", "12".
    before = form->logic().drawPassCount();
    // Selecting all leaves the text as it is and draws nothing, so the three passes are those of
    // Delete, "1" and "2".
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Delete);
    QTest::keyClicks(control, "12");
    EXPECT_EQ(form->logic().drawPassCount(), before + 3);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(12)));

    // Enter only beeps.
    before = form->logic().drawPassCount();
    QTest::keyClick(control, Qt::Key_Return);
    EXPECT_EQ(form->logic().drawPassCount(), before);
    EXPECT_EQ(beeps, 1);

    // Below zero and around both ends of the 32-bit range, every value is drawn.
    const struct {
        // The lowest value is written -2147483647 - 1 because C++ has no negative literals, and
        // 2147483648 alone does not fit a 32-bit int.
        std::int32_t from;
        Qt::Key key;
        std::int32_t to;
    } steps[] = {
        // clang-format off
        { 0, Qt::Key_Down, -1 },
        { 2147483647, Qt::Key_Up, -2147483647 - 1 },
        { -2147483647 - 1, Qt::Key_Down, 2147483647 },
        // clang-format on
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.to);
        form->control<ControlId::SpinEdit1>()->setValue(step.from);
        QTest::keyClick(control, step.key);
        EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), step.to);
        EXPECT_TRUE(sameImage(image(), drawOnNewPicture(step.to)));
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Trials, ABadInitialLengthStopsTheTrialBeforeTheLengthChanges)
{
    create({0});
    showActive();
    // The second character is the letter O, not a zero, so the text is no integer.
    form->control<ControlId::Edit4>()->setText("5O");
    // A start that went through would move the focus to the length control; from Button1 such a
    // move can be seen.
    form->control<ControlId::Button1>()->setFocus(Qt::MouseFocusReason);
    // A copy, since image() refers to the bitmap that a draw would change.
    const Bitmap drawn = image();
    const int before = form->logic().drawPassCount();

    queueCoins({0});
    // The signal is emitted directly because a mouse click could focus Button2 and spoil the focus
    // check below.
    emit form->control<ControlId::Button2>()->clicked();
    EXPECT_EQ(reporter.messages, QStringList{QString::fromUtf8("'5O' は整数ではありません")});
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 50);
    EXPECT_EQ(form->logic().drawPassCount(), before);
    EXPECT_TRUE(sameImage(image(), drawn));
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::Button1>());

    // Through the figure type: the group shows the new type, the image the old one.
    queueCoins({0});
    form->control<ControlId::RadioGroup1>()->items().at(1)->click();
    EXPECT_EQ(reporter.messages.size(), 2);
    EXPECT_EQ(form->control<ControlId::RadioGroup1>()->itemIndex(), 1);
    EXPECT_TRUE(sameImage(image(), drawn));
}

TEST_F(Trials, AFailingDrawInsideTheLengthChangeStopsTheWholeTrialStart)
{
    create({0});
    showActive();
    // Unlike a bad initial length, this text is found bad only once a draw pass is running, after
    // the length has been set.
    form->control<ControlId::Edit11>()->setText("abc");
    form->control<ControlId::Edit11>()->setFocus(Qt::MouseFocusReason);

    // The new length's change draws, fails, and the trial start stops there:
    // one message, one pass, the value already set.
    queueCoins({1});
    int before = form->logic().drawPassCount();
    emit form->control<ControlId::Button2>()->clicked();
    EXPECT_EQ(reporter.messages, QStringList{QString::fromUtf8("'abc' は整数ではありません")});
    EXPECT_EQ(form->logic().drawPassCount() - before, 1);
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 250);
    // The failed pass leaves the picture as blank as a new bitmap. In the test before, no pass
    // began and the old picture stayed.
    EXPECT_TRUE(sameImage(image(), Bitmap(600, 400)));
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::Edit11>());

    // Same length again: no change event, the trial start's own pass fails.
    queueCoins({1});
    before = form->logic().drawPassCount();
    emit form->control<ControlId::Button2>()->clicked();
    EXPECT_EQ(reporter.messages.size(), 2);
    EXPECT_EQ(form->logic().drawPassCount() - before, 1);

    // Corrected, the next trial draws normally.
    form->control<ControlId::Edit11>()->setText("30");
    queueCoins({0});
    emit form->control<ControlId::Button2>()->clicked();
    EXPECT_EQ(reporter.messages.size(), 2);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(50)));
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));
}

TEST_F(Trials, AHeldArrowWhoseStepFailsStopsRepeatingWhenTheMessageComes)
{
    using namespace std::chrono_literals;
    create({0});
    showActive();
    auto owned = std::make_unique<ManualRepeatTimer>();
    // The control takes ownership of the timer below; this reference keeps it within the test's
    // reach.
    ManualRepeatTimer& timer = *owned;
    form->control<ControlId::SpinEdit1>()->setRepeatTimer(std::move(owned));
    form->control<ControlId::Edit10>()->setText("5O");

    SpinArrow* up = form->control<ControlId::SpinEdit1>()->upArrow();
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    // Moves the held arrow's time on by a second without waiting for it.
    timer.advance(1000ms);
    EXPECT_EQ(reporter.messages, QStringList{QString::fromUtf8("'5O' は整数ではありません")});
    EXPECT_FALSE(up->isHeld());
    EXPECT_FALSE(timer.running());
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
    // Holding and releasing together made one step, 50 to 51, and one message; a repeat that ran
    // on would have added to both.
    EXPECT_EQ(form->control<ControlId::SpinEdit1>()->value(), 51);
    EXPECT_EQ(reporter.messages.size(), 1);
}

} // namespace
} // namespace ml
