/*
 * Gives push buttons arrow-key and Enter handling, and moves the focus between tab stops. Both key
 * functions act only on a WM_KEYDOWN while focusedButton finds a button, and otherwise return
 * false with nothing changed.
 */
#include "win32/window_keys.h"

#include "win32/controls.h"
#include "win32/spin_edit.h"

namespace ml::win {
namespace {

/// The push button of window that has the focus, or null.
HWND focusedButton(HWND window)
{
    const HWND focus = ::GetFocus();
    // With no focus, from returns null and the cast stays null, so that case ends here too. The
    // button must be a direct child of window.
    if (dynamic_cast<const PushButton*>(Wnd::from(focus)) == nullptr || ::GetParent(focus) != window)
        return nullptr;
    return focus;
}

} // namespace

bool moveFocusWithArrows(HWND window, const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const bool back = message.wParam == VK_UP || message.wParam == VK_LEFT;
    const bool forward = message.wParam == VK_DOWN || message.wParam == VK_RIGHT;
    if (!back && !forward)
        return false;
    const HWND button = focusedButton(window);
    if (button == nullptr)
        return false;
    focusNextTabStop(window, button, back);
    // Taken even if focusNextTabStop found nowhere to go.
    return true;
}

bool pressFocusedButtonWithEnter(HWND window, const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    const HWND button = focusedButton(window);
    if (button == nullptr)
        return false;
    ::SendMessageW(button, BM_CLICK, 0, 0);
    return true;
}

void focusNextTabStop(HWND window, HWND from, bool back)
{
    const HWND next = ::GetNextDlgTabItem(window, from, back ? TRUE : FALSE);
    if (next == nullptr)
        return;
    ::SetFocus(next);
    selectWholeText(next);
}

void selectWholeText(HWND control)
{
    const Wnd* field = Wnd::from(control);
    // SpinEditField derives from Wnd, not from Edit, so it needs its own test.
    if (dynamic_cast<const Edit*>(field) != nullptr || dynamic_cast<const SpinEditField*>(field) != nullptr)
        ::SendMessageW(control, EM_SETSEL, 0, -1);
}

} // namespace ml::win
