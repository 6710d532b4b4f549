/*
 * Pumps the thread's messages until the quit request, offering each first to the window's own
 * keys, then to dialog navigation, and dispatching what neither takes.
 */
#include "win32/message_loop.h"

#include "win32/window_keys.h"

namespace ml::win {

int runMessageLoop(HWND window)
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (moveFocusWithArrows(window, message) || pressFocusedButtonWithEnter(window, message))
            continue;
        if (::IsDialogMessageW(window, &message))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace ml::win
