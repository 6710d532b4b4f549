/*
 * Tests SpinEdit as a text field and as a number: how its text is read, which keys step it, which
 * characters it takes or refuses, and what it reports. The control sits in a host widget that logs
 * keys, while the fixture collects each changed text and counts beeps, so a key can be followed to
 * one of three ends: a new text, a beep, or the window. Tests call startWith() to set a text and
 * reset the records, then send keys or call setters and compare. Two tests switch the edit's model
 * to judging, where keys give answers instead of steps.
 */
#include "form/length_control.h"
#include "qt/widgets/spin_arrow.h"
#include "qt/widgets/spin_edit.h"
#include "support/qt_printers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace ml {
namespace {

/// The window around the control: records the keys that reach it, leaving out
/// the modifier keys that the test's key clicks press on their own.
class KeyLog : public QWidget {
public:
    // Qt passes a key event that the focused child ignores on to its parent, so an entry here
    // means the edit did not accept that key.
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
            keys.push_back(key);
    }
};

// The host owns the edit and is declared before it. Both handlers write to members of the fixture,
// and the recorder reads the text at the moment of the signal, so each entry is the text as it
// stood for that change.
class SpinEditTest : public ::testing::Test {
protected:
    SpinEditTest()
    {
        edit->setBeep([this] { ++beeps; });
        QObject::connect(edit, &SpinEdit::changed, edit, [this] { changes.push_back(edit->text()); });
    }

    // Resets come last because setText() reports a change of its own. The cursor goes to the end
    // so that typed characters are appended. The host's key log is not cleared here; a test that
    // loops and needs it empty does that itself.
    void startWith(const QString& text)
    {
        edit->setText(text);
        edit->setCursorPosition(static_cast<int>(text.size()));
        changes.clear();
        beeps = 0;
    }

    KeyLog host;
    SpinEdit* edit = new SpinEdit(&host);
    QStringList changes;
    int beeps = 0;
};

// Sets the default locale for one scope and puts the former one back, also when a failed ASSERT
// leaves the test early. It must be a named variable, as a temporary would restore at once.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale is the current default, and members are initialised before the
    // constructor body runs, so this holds the old locale by the time setDefault() replaces it.
    QLocale saved_;
};

// Blanks are accepted before the number but not after it, and "$1F" is read as hexadecimal, 31. A
// number outside 32 bits is not clamped: 2147483648, one above the maximum, gives 0.
TEST_F(SpinEditTest, ValueReadsTheTextAndAnythingElseAsZero)
{
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        // clang-format off
        { "150", 150 },
        { "-7", -7 },
        { "+7", 7 },
        { "  12", 12 },
        { "$1F", 31 },
        { "2147483647", 2147483647 },
        { "-2147483648", INT32_MIN },
        { "", 0 },
        { "-", 0 },
        { "+", 0 },
        { "1.5", 0 },
        { "1,5", 0 },
        { "abc", 0 },
        { "12 ", 0 },
        { "2147483648", 0 },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        edit->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(edit->value(), c.value);
    }
}

// A step starts from value(), not from the characters shown, and writes a plain decimal: "abc" and
// "1.5" count as 0 and go up to "1", while "$1F" is 31 and becomes "32". Past either end of the
// 32-bit range the number wraps to the other end.
TEST_F(SpinEditTest, ArrowKeysStepByOneWithAnyOfShiftAndCtrlAndWrap)
{
    const struct {
        const char* start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    } cases[] = {
        // clang-format off
        { "50", Qt::Key_Up, Qt::NoModifier, "51" },
        { "50", Qt::Key_Up, Qt::ShiftModifier, "51" },
        { "50", Qt::Key_Up, Qt::ControlModifier, "51" },
        { "50", Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, "51" },
        { "50", Qt::Key_Up, Qt::KeypadModifier, "51" },
        { "50", Qt::Key_Down, Qt::NoModifier, "49" },
        { "50", Qt::Key_Down, Qt::ShiftModifier, "49" },
        { "50", Qt::Key_Down, Qt::ControlModifier, "49" },
        { "0", Qt::Key_Down, Qt::NoModifier, "-1" },
        { "-1", Qt::Key_Up, Qt::NoModifier, "0" },
        { "2147483647", Qt::Key_Up, Qt::NoModifier, "-2147483648" },
        { "-2147483648", Qt::Key_Down, Qt::NoModifier, "2147483647" },
        { "abc", Qt::Key_Up, Qt::NoModifier, "1" },
        { "", Qt::Key_Down, Qt::NoModifier, "-1" },
        { "1.5", Qt::Key_Up, Qt::NoModifier, "1" },
        { "$1F", Qt::Key_Up, Qt::NoModifier, "32" },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << (c.key == Qt::Key_Up ? " up" : " down") << " with "
                                        << c.modifiers.toInt());
        startWith(QString::fromUtf8(c.start));
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(changes, QStringList{QString::fromUtf8(c.expected)});
        EXPECT_EQ(beeps, 0);
        EXPECT_TRUE(host.keys.empty()) << "the step key must not reach the window";
    }
}

TEST_F(SpinEditTest, FiveUpsFromFiftyGiveFiftyFiveAndFiveChanges)
{
    startWith("50");
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->value(), 55);
    // Comparing the whole list shows that no step was merged with another or reported twice, which
    // the final value alone would not.
    EXPECT_EQ(changes, (QStringList{"51", "52", "53", "54", "55"}));
}

// A key the system repeats while it is held steps an adjustment on, but
// answers a judgment only once: the first press's answer starts the next
// trial, which the held key must not answer too.
TEST_F(SpinEditTest, ARepeatedArrowKeyStepsButNeverAnswersAJudgmentAgain)
{
    // The event is built by hand because the auto-repeat flag has to be chosen, and sendEvent()
    // handles it before returning, so the text can be checked straight away.
    const auto press = [this](Qt::Key key, bool repeat) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
        QCoreApplication::sendEvent(edit, &event);
    };
    startWith("50");
    // The four presses give 51, 52, 51 and 52: outside a judgment the repeated ones step like the
    // first.
    press(Qt::Key_Up, false);
    press(Qt::Key_Up, true);
    press(Qt::Key_Down, true);
    press(Qt::Key_Up, true);
    EXPECT_EQ(edit->text(), "52");

    std::vector<StepDirection> answers;
    edit->model().setJudging([&answers](StepDirection direction) { answers.push_back(direction); });
    // Of these five presses three are repeats and are dropped, including the repeated Down that
    // follows an Up, which leaves one Up and one Down.
    press(Qt::Key_Up, false);
    press(Qt::Key_Up, true);
    press(Qt::Key_Down, true);
    press(Qt::Key_Down, false);
    press(Qt::Key_Down, true);
    EXPECT_EQ(answers, (std::vector<StepDirection>{StepDirection::Up, StepDirection::Down}));
    // The handler refers to the local vector, while the edit lives until the fixture is destroyed,
    // so it is taken out before the vector goes.
    edit->model().setJudging({});
}

// Space answers 「同じ」 only in a judgment that takes it, once per press as the
// arrows do; anywhere else it stays a refused character.
TEST_F(SpinEditTest, SpaceAnswersSameOncePerPressOnlyWhenTheJudgmentTakesIt)
{
    const auto press = [this](bool repeat) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), repeat);
        QCoreApplication::sendEvent(edit, &event);
    };
    startWith("50");
    int same = 0;
    // Setting the answer handler does not by itself make Space an answer: with no judgment
    // running, the press below is refused like any other character and beeps.
    edit->model().setSameAnswer([&same] { ++same; });
    press(false);
    EXPECT_EQ(same, 0) << "not judging";
    EXPECT_EQ(edit->text(), "50");
    EXPECT_EQ(beeps, 1);

    std::vector<StepDirection> answers;
    edit->model().setJudging([&answers](StepDirection direction) { answers.push_back(direction); });
    edit->model().setSameAnswer([&same] { ++same; });
    beeps = 0;
    // Four presses, the middle two repeats, so two answers. They go to the handler for "same" only
    // and leave the list of directions empty.
    press(false);
    press(true);
    press(true);
    press(false);
    EXPECT_EQ(same, 2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(host.keys.empty()) << "Space must not reach the window";

    // Judging goes on but without a handler for "same", so Space must neither count nor put a
    // blank into the field.
    edit->model().setSameAnswer({});
    press(false);
    EXPECT_EQ(same, 2) << "two categories";
    EXPECT_EQ(edit->text(), "") << "the judgment's field stays empty";
    edit->model().setJudging({});
}

TEST_F(SpinEditTest, TypingIntoTheEmptiedControlChangesOncePerEdit)
{
    startWith("50");
    // Selecting everything changes no text, and deleting the selection is one edit, hence a single
    // "" before "1" and "12".
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(changes, (QStringList{"", "1", "12"}));
    EXPECT_EQ(edit->value(), 12);
    EXPECT_EQ(beeps, 0);
}

// The filter looks at single characters, not at whether the result is a number: a sign after the
// digits goes in as well. The separator follows the default locale, so the comma and the point
// swap roles between the two cases.
TEST_F(SpinEditTest, TypedDigitsSignsAndTheLocalesDecimalSeparatorGoIn)
{
    const struct {
        QLocale locale;
        const char* typed;
        const char* refused;
    } cases[] = {
        // clang-format off
        { QLocale::c(), "-0123456789+.", "," },
        { QLocale(QLocale::German, QLocale::Germany), "-0123456789+,", "." },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // Has to be in place before the typing starts, and is undone at the end of each round.
        const DefaultLocale locale(c.locale);
        startWith("");
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(beeps, 0);

        QTest::keyClicks(edit, c.refused);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(beeps, 1);
    }
}

TEST_F(SpinEditTest, OtherTypedCharactersAreDroppedWithABeep)
{
    const DefaultLocale locale(QLocale::c());
    // Some of these look numeric but are refused all the same: "$" may start a text set by
    // program, yet cannot be typed, and the full-width digit one does not count as a digit.
    const char16_t* const refused[] = {u"a", u"Z", u"e", u"x", u"$", u" ", u"*", u"/", u"ä", u"１", u"長"};
    for (const char16_t* text : refused) {
        SCOPED_TRACE(QString::fromUtf16(text).toStdString());
        startWith("50");
        // The character travels as the event's text with an unknown key, since many of these have
        // no Qt key code that keyClick() could send.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf16(text), Qt::NoModifier);
        EXPECT_EQ(edit->text(), "50");
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_TRUE(host.keys.empty());
    }
}

TEST_F(SpinEditTest, EnterOnlyBeepsAndNeverReachesTheWindow)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        // clang-format off
        { Qt::Key_Return, Qt::NoModifier },
        { Qt::Key_Enter, Qt::KeypadModifier },
        { Qt::Key_Return, Qt::ControlModifier },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        startWith("50");
        // startWith() leaves this log alone, so it is emptied here for each case.
        host.keys.clear();
        QTest::keyClick(edit, c.key, c.modifiers);
        EXPECT_EQ(edit->text(), "50");
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(host.keys.empty());
    }

    // The window does see keys the edit has no use for.
    QTest::keyClick(edit, Qt::Key_Escape);
    // Escape arriving shows that the log works, so the empty logs above do mean that Enter was
    // held back. The beep count is still the 1 from the last case, as Escape adds none.
    EXPECT_EQ(host.keys, std::vector<int>{Qt::Key_Escape});
    EXPECT_EQ(beeps, 1);
}

// From "123", Delete at the start gives "23", Backspace at the end gives "2", and undo brings back
// "23". Home, End and Left report nothing because the text stays the same. The DEL character sent
// with Delete must not be taken for a refused character, which would beep.
TEST_F(SpinEditTest, EditingKeysWorkWithoutABeep)
{
    startWith("123");
    QTest::keyClick(edit, Qt::Key_Home);
    // Delete as the X server reports it: with DEL as its text.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier); // undo restores the "3"
    EXPECT_EQ(changes, (QStringList{"23", "2", "23"}));
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditTest, PastedTextIsNotFilteredAndReadsAsZero)
{
    const struct {
        const char* how;
        void (*paste)(SpinEdit*);
    } ways[] = {
        // clang-format off
        { "Ctrl+V", [](SpinEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); } },
        { "Shift+Insert", [](SpinEdit* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); } },
        { "menu", [](SpinEdit* e) { e->paste(); } },
        // clang-format on
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        QGuiApplication::clipboard()->setText("abc");
        startWith("50");
        // With everything selected, the paste replaces "50" in one edit, so exactly one change is
        // expected.
        edit->selectAll();
        way.paste(edit);
        EXPECT_EQ(edit->text(), "abc");
        EXPECT_EQ(edit->value(), 0);
        EXPECT_EQ(changes, QStringList{"abc"});
        EXPECT_EQ(beeps, 0);
    }
}

// What counts is the text, not the number: setting 7 over "7" is silent, but over "007" it reports
// "7".
TEST_F(SpinEditTest, ChangedFiresInsideTheCallForEveryNewTextOnly)
{
    startWith("7");
    edit->setValue(7);
    edit->setText("7");
    EXPECT_TRUE(changes.isEmpty());

    edit->setValue(8);
    EXPECT_EQ(changes, QStringList{"8"}) << "before any event is processed";

    startWith("007");
    edit->setValue(7); // the same value, another text
    EXPECT_EQ(changes, QStringList{"7"});

    startWith("abc");
    // "abc" already reads as 0, yet writing 0 replaces the text and so must be reported.
    edit->setValue(0);
    edit->setValue(-5);
    edit->setValue(INT32_MIN);
    EXPECT_EQ(changes, (QStringList{"0", "-5", "-2147483648"}));
}

TEST_F(SpinEditTest, ArrowsSitInsideTheFrameAtTheRightUpperAboveLower)
{
    host.resize(800, 600);
    edit->setGeometry(656, 456, 73, 37);
    host.show(); // a hidden widget gets its resize only when shown
    const QRect up = edit->upArrow()->geometry();
    const QRect down = edit->downArrow()->geometry();
    EXPECT_TRUE(edit->rect().contains(up))
        << up.x() << "," << up.y() << " " << up.width() << "x" << up.height();
    EXPECT_TRUE(edit->rect().contains(down));
    EXPECT_EQ(up.left(), down.left());
    EXPECT_EQ(up.width(), down.width());
    // QRect::bottom() is the last row inside the rectangle, so adding 1 means that the lower arrow
    // starts right below the upper one, with no gap or overlap.
    EXPECT_EQ(up.bottom() + 1, down.top());
    // The control is 73 pixels wide, with columns 0 to 72, so the arrows must reach into the last
    // ten.
    EXPECT_GT(up.right(), 62);
    EXPECT_GE(up.height(), 15);
    EXPECT_GE(down.height(), 15);
    // The text stops short of the arrows.
    EXPECT_GE(edit->textMargins().right(), up.width());
}

} // namespace
} // namespace ml
