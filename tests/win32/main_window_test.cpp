#include "form/form_definition.h"
#include "support/queued_coin.h"
#include "win32/main_window.h"
#include "win32/win_gui.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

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

} // namespace
