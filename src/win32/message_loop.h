#pragma once

#include <windows.h>

namespace ml::win {

/// Dispatches the thread's messages, with dialog-style keyboard navigation
/// in window and its keys (window_keys.h), until the program is asked to
/// quit; returns the exit code that came with the request.
int runMessageLoop(HWND window);

} // namespace ml::win
