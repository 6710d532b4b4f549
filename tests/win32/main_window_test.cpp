#include "form/form_definition.h"
#include "form/form_logic.h"
#include "form/length_control.h"
#include "support/queued_coin.h"
#include "win32/main_window.h"
#include "win32/win_gui.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace {

using ml::ControlId;

// The window gives each control the child id 100 + its place in the table.
HWND control(const ml::win::MainWindow& window, ControlId id)
{
    return ::GetDlgItem(window.hwnd(), 100 + static_cast<int>(id));
}

// A typed character as the keyboard delivers it to the focused control.
void typeChar(HWND field, wchar_t c)
{
    ::SendMessageW(field, WM_CHAR, c, 1);
}

struct Selection {
    DWORD start = 0;
    DWORD end = 0;
};

// A child's box in its parent's client area.
RECT boxOf(HWND child)
{
    RECT box{};
    ::GetWindowRect(child, &box);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

Selection selectionOf(HWND edit)
{
    Selection s;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&s.start), reinterpret_cast<LPARAM>(&s.end));
    return s;
}

class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.create());
        ::ShowWindow(window.hwnd(), SW_SHOWNORMAL);
        ::SetForegroundWindow(window.hwnd());
        pumpMessages();
        field = control(window, ControlId::SpinEdit1);
    }
    void TearDown() override { ::DestroyWindow(window.hwnd()); }

    static void pumpMessages()
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
    }

    // Every trial starts at Edit4's 50.
    ml::win::MainWindow window{
        [] { return std::make_unique<ml::test::QueuedCoin>(std::make_shared<std::deque<int>>()); }};
    HWND field = nullptr;
};

TEST_F(ShownWindow, StartsWithTheLengthControlFocusedAndItsWholeTextSelected)
{
    ASSERT_EQ(::GetFocus(), field);
    EXPECT_EQ(ml::win::windowText(field), "50");
    const Selection s = selectionOf(field);
    EXPECT_EQ(s.start, 0u);
    EXPECT_EQ(s.end, 2u);
}

// Every change of the length draws, and every draw gives the length control
// the focus: with the focus already there, the caret must stay where typing
// left it, or each digit would replace the one before.
TEST_F(ShownWindow, DigitsTypedIntoTheLengthControlAddUp)
{
    ::SetFocus(field);
    typeChar(field, L'\b'); // the whole text is selected: Backspace empties it
    ASSERT_EQ(ml::win::windowText(field), "");
    for (const wchar_t digit : {L'1', L'2', L'3'})
        typeChar(field, digit);
    EXPECT_EQ(ml::win::windowText(field), "123");
    EXPECT_EQ(::GetFocus(), field);
}

// Space answers 「同じ」 in a judgment of three categories, once per press (a
// held key's repeats carry bit 30); anywhere else it is a refused character
// that changes nothing.
TEST_F(ShownWindow, SpaceAnswersSameOncePerPressOnlyWhenTheJudgmentTakesIt)
{
    ml::LengthControl& length = window.logic().lengthControl();
    int same = 0;
    const auto space = [this](bool repeat) {
        ::SendMessageW(field, WM_CHAR, L' ', repeat ? LPARAM{1} | (LPARAM{1} << 30) : LPARAM{1});
    };
    space(false);
    EXPECT_EQ(ml::win::windowText(field), "50");

    length.setJudging([](ml::StepDirection) {});
    length.setSameAnswer([&same] { ++same; });
    space(false);
    space(true);
    space(false);
    EXPECT_EQ(same, 2);
    EXPECT_EQ(ml::win::windowText(field), "");

    length.setSameAnswer({});
    space(false);
    EXPECT_EQ(same, 2) << "two categories";
    EXPECT_EQ(ml::win::windowText(field), "");
    length.setJudging({});
    EXPECT_EQ(ml::win::windowText(field), "50");
}

// The focus arriving from elsewhere by a draw selects the whole text, so that
// the next digit typed replaces the length.
TEST_F(ShownWindow, ADrawFromAButtonSelectsTheWholeLength)
{
    const HWND draw = control(window, ControlId::Button1);
    ::SetFocus(draw);
    ::SendMessageW(draw, BM_CLICK, 0, 0);
    pumpMessages();
    ASSERT_EQ(::GetFocus(), field);
    const Selection s = selectionOf(field);
    EXPECT_EQ(s.start, 0u);
    EXPECT_EQ(s.end, 2u);
    typeChar(field, L'7');
    EXPECT_EQ(ml::win::windowText(field), "7");
}

// The composite controls' parts where every front end puts them: the
// figure types' rows (a radio item's id is its group's + 1000 × (place + 1)),
// the length control's 58-pixel field and its arrows beside it.
TEST_F(ShownWindow, TheCompositeControlsPartsStandAtTheFormLayersBoxes)
{
    const int group = 100 + static_cast<int>(ControlId::RadioGroup1);
    // The arrows, upper first (which steps which way the scenarios show).
    HWND up = ::FindWindowExW(window.hwnd(), nullptr, L"MullerLyerSpinArrow", nullptr);
    HWND down = ::FindWindowExW(window.hwnd(), up, L"MullerLyerSpinArrow", nullptr);
    if (up && down && boxOf(down).top < boxOf(up).top)
        std::swap(up, down);
    // clang-format off
    const struct { const char* part; HWND hwnd; RECT expected; } cases[] = {
        {"RadioGroup1.0",   ::GetDlgItem(window.hwnd(), group + 1000), {480, 617, 625, 649}},
        {"RadioGroup1.1",   ::GetDlgItem(window.hwnd(), group + 2000), {480, 649, 625, 681}},
        {"SpinEdit1.field", field,                                     {656, 456, 714, 493}},
        {"SpinEdit1.up",    up,                                        {714, 456, 729, 474}},
        {"SpinEdit1.down",  down,                                      {714, 474, 729, 493}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_NE(c.hwnd, nullptr);
        const RECT box = boxOf(c.hwnd);
        EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}),
                  (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}));
    }
}

// A setting field with a colour of its own (Edit1's blue) gets it, on the
// window's white, only while it takes input; locked, as in an experiment, it
// has the system's look of a control that takes none.
TEST_F(ShownWindow, ALockedFieldLooksLockedDespiteItsOwnColour)
{
    HWND edit = control(window, ControlId::Edit1);
    HDC dc = ::GetDC(edit);
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "locked");
        ::EnableWindow(edit, enabled);
        ::SetTextColor(dc, RGB(1, 2, 3));
        const auto brush = reinterpret_cast<HBRUSH>(
            ::SendMessageW(window.hwnd(), enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                           reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
        EXPECT_EQ(brush == ::GetSysColorBrush(COLOR_WINDOW), enabled);
        EXPECT_EQ(::GetTextColor(dc) == RGB(0, 0, 255), enabled);
    }
    ::ReleaseDC(edit, dc);
}

} // namespace
