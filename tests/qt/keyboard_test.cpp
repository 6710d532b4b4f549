/*
 * Drives the window by key presses and checks where the focus goes, which button acts, whether the
 * window closes and what the screen shows. The tests share one pattern: focusOn places the focus,
 * press sends the key to whichever widget holds it then, and the focus, the draw pass count or the
 * window's visibility is read afterwards. A control made of several widgets counts as focused when
 * the focus is anywhere inside it, hence focusWithin where a plain comparison would fail.
 */
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"
#include "support/window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace ml {
namespace {

class Keyboard : public test::WindowTest {
protected:
    void SetUp() override
    {
        create();
        showActive();
    }

    /// The tab stops in order, as the window definition numbers them.
    std::vector<QWidget*> tabOrder() const
    {
        using C = ControlId;
        // The expected order has 19 stops and does not follow the numbers in the names: Edit3,
        // Edit4 and Edit13 come after Button3.
        std::vector<QWidget*> order;
        for (const ControlId id : {C::BitBtn1, C::Button1, C::Edit1, C::Edit2, C::Edit5, C::Edit6, C::Edit7,
                                   C::Edit8, C::Edit9, C::Edit10, C::Edit11, C::RadioGroup1, C::Edit12,
                                   C::SpinEdit1, C::Button3, C::Edit3, C::Edit4, C::Edit13, C::Button2})
            order.push_back(form->widget(id));
        return order;
    }

    /// Puts the focus on a control the way a click would (a group: its selected item).
    static void focusOn(QWidget* control)
    {
        // An item has to be selected, as itemIndex goes straight into at(), which needs a valid
        // index.
        if (auto* group = qobject_cast<RadioGroup*>(control))
            control = group->items().at(group->itemIndex());
        control->setFocus(Qt::MouseFocusReason);
    }

    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The focus is looked up at each call, so a second press goes to the widget the first one
        // moved to. Some widget has to hold the focus, so a closed window must be shown again
        // first.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(Keyboard, TabVisitsTheControlsInOrderAndWraps)
{
    const std::vector<QWidget*> order = tabOrder();
    const std::size_t n = order.size();
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(order[i]->objectName().toStdString());
        focusOn(order[i]);
        press(Qt::Key_Tab);
        EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), order[(i + 1) % n]))
            << "Tab went to " << QApplication::focusWidget()->objectName().toStdString();
        focusOn(order[i]);
        press(Qt::Key_Tab, Qt::ShiftModifier);
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: for i = 0
        // and n = 19 it gives 18, the last stop.
        EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), order[(i + n - 1) % n]))
            << "Shift+Tab went to " << QApplication::focusWidget()->objectName().toStdString();
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Keyboard, TabEntersTheFigureTypeGroupAtItsSelectedItem)
{
    // Changing the figure type starts a trial, which uses a coin, so one has to be queued before
    // setItemIndex.
    queueCoins({0});
    form->control<ControlId::RadioGroup1>()->setItemIndex(1);
    focusOn(form->control<ControlId::Edit11>());
    press(Qt::Key_Tab);
    // The group is a single stop: Tab enters at item 1, the next Tab leaves for Edit12 without
    // passing item 0, and Shift+Tab returns to item 1.
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::RadioGroup1>()->items().at(1));
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::Edit12>());
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->control<ControlId::RadioGroup1>()->items().at(1));
}

TEST_F(Keyboard, LabelsAndTheImageTakeNoFocus)
{
    // Labels that a composite control keeps inside itself are not direct children and stay out of
    // the check.
    for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<const QLabel*>(w) || w == form->control<ControlId::Image1>()) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST_F(Keyboard, EnterPressesOnlyTheFocusedButtonAndEscNothing)
{
    // Enter on the draw button draws; the pass moves the focus to the length control.
    focusOn(form->control<ControlId::Button1>());
    const int before = form->logic().drawPassCount();
    press(Qt::Key_Return);
    EXPECT_EQ(form->logic().drawPassCount(), before + 1);
    EXPECT_TRUE(test::focusWithin(QApplication::focusWidget(), form->control<ControlId::SpinEdit1>()));

    // Enter and Esc elsewhere press no button.
    for (QWidget* w :
         std::vector<QWidget*>{form->control<ControlId::Edit1>(), form->control<ControlId::Edit3>(),
                               form->control<ControlId::SpinEdit1>(), form->control<ControlId::RadioGroup1>(),
                               form->control<ControlId::Button1>(), form->control<ControlId::BitBtn1>()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        focusOn(w);
        QWidget* focused = QApplication::focusWidget();
        const int count = form->logic().drawPassCount();
        press(Qt::Key_Escape);
        // These two would act on Enter, by drawing or closing, so they get Esc only.
        if (w != form->control<ControlId::Button1>() && w != form->control<ControlId::BitBtn1>()) {
            press(Qt::Key_Return);
            // Qt reports the keypad's Enter as a key of its own, apart from Return.
            press(Qt::Key_Enter, Qt::KeypadModifier);
        }
        EXPECT_EQ(form->logic().drawPassCount(), count);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(form->control<ControlId::Edit1>()->text(), "150");
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Keyboard, EnterOnTheCloseButtonCloses)
{
    focusOn(form->control<ControlId::BitBtn1>());
    press(Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Keyboard, AltCClosesFromAnywhere)
{
    const std::vector<QWidget*> places
        = {form->control<ControlId::Edit1>(), form->control<ControlId::SpinEdit1>(),
           form->control<ControlId::RadioGroup1>(), form->control<ControlId::Button2>(),
           form->control<ControlId::Edit3>()};
    for (QWidget* w : places) {
        SCOPED_TRACE(w->objectName().toStdString());
        // The previous round closed the window, and a hidden one cannot take the focus.
        if (!form->isVisible())
            showActive();
        focusOn(w);
        press(Qt::Key_C, Qt::AltModifier);
        // Keeps the event loop running for up to two seconds, so the close may also come after the
        // key press returns.
        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 2000);
    }
}

TEST_F(Keyboard, PlainCClosesFromButtonsAndTheGroupOnly)
{
    // In a text field the key is typed (or refused by the length control).
    for (QWidget* w :
         std::vector<QWidget*>{form->control<ControlId::Edit1>(), form->control<ControlId::SpinEdit1>()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        focusOn(w);
        // End puts the cursor after the digits, so that Edit1 reads 150c below.
        press(Qt::Key_End);
        press(Qt::Key_C);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_EQ(form->control<ControlId::Edit1>()->text(), "150c");

    for (QWidget* w :
         std::vector<QWidget*>{form->control<ControlId::Button1>(), form->control<ControlId::RadioGroup1>(),
                               form->control<ControlId::Button3>(), form->control<ControlId::BitBtn1>()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (!form->isVisible())
            showActive();
        focusOn(w);
        // Button3 gets Shift+C, so the capital letter has to close the window as well.
        press(Qt::Key_C, w == form->control<ControlId::Button3>() ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

} // namespace
} // namespace ml

namespace ml {
namespace {

/// What the window shows on the screen, as last painted.
QImage shownOnScreen(QWidget& window)
{
    // Reads the pixels back from the screen, not from a new paint of the widget, so an area that
    // missed its repaint still shows its old content. RGB32 matches the format of the picture it
    // is compared with.
    return QGuiApplication::primaryScreen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(Keyboard, AfterEveryStepTheScreenShowsTheWholeWindowAsNewlyPainted)
{
    // A step repaints only what it changed (the length's text, the figure's
    // box): what the screen shows must still be the window painted afresh,
    // whatever the text's width or the figure's size does.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0); // a steady cursor: no blink between the two pictures
    // The length control starts at 50 and each step works on the text the one before left. The
    // text changes width in both directions: Up turns 9 into 10 and Down turns it back, and after
    // Home the second minus goes in front, giving -9-.
    focusOn(form->control<ControlId::SpinEdit1>());
    QApplication::processEvents();

    // clang-format off
    const struct { int key; const char* text; } steps[] = {
        { Qt::Key_Up,        "51"  },
        { Qt::Key_Down,      "50"  },
        { Qt::Key_Backspace, "5"   },
        { Qt::Key_Backspace, ""    },
        { Qt::Key_9,         "9"   },
        { Qt::Key_Up,        "10"  },
        { Qt::Key_Down,      "9"   },
        { Qt::Key_Minus,     "9-"  },
        { Qt::Key_Home,      "9-"  },
        { Qt::Key_Minus,     "-9-" },
    };
    // clang-format on
    for (const auto& step : steps) {
        SCOPED_TRACE(step.text);
        press(step.key);
        // Lets the pending partial repaint reach the screen before it is read.
        QApplication::processEvents();
        ASSERT_EQ(form->control<ControlId::SpinEdit1>()->text(), QString::fromUtf8(step.text));
        // grab paints the whole window anew, which makes it the reference for the partial
        // repaints.
        const QImage fresh = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_TRUE(shownOnScreen(*form) == fresh);
    }
    QApplication::setCursorFlashTime(flashTime);
}

} // namespace
} // namespace ml
