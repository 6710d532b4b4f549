#pragma once

#include <windows.h>

namespace ml::win {

// The main window's keyboard, beyond what the dialog navigation
// (IsDialogMessageW) does for a window that is no dialog.

/// Arrow keys on a push button of window move the focus along the tab order,
/// as the window's navigation does; true when the key was taken.
bool moveFocusWithArrows(HWND window, const MSG& message);

/// Enter presses the push button of window that has the focus, however the
/// focus got there: the dialog navigation presses only a default push
/// button, which a window that is no dialog does not keep track of; true
/// when the key was taken.
bool pressFocusedButtonWithEnter(HWND window, const MSG& message);

/// Moves the focus to the next (or, back, the previous) tab stop of window
/// after from; nothing when there is none.
void focusNextTabStop(HWND window, HWND from, bool back);

/// Focus arriving in an edit or the length control, by program or by the
/// keyboard, selects its whole text; other controls are left alone.
void selectWholeText(HWND control);

} // namespace ml::win
