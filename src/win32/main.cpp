#include "trial/trial_random.h"
#include "win32/main_window.h"

#include <windows.h>

#include <commctrl.h>

// Takes no arguments and reads no configuration: every run starts from the
// window definition. Closing the window ends the message loop, and the
// program with exit code 0.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);

    ml::win::MainWindow window(ml::makeClockSeededRandom);
    if (!window.create())
        return 1;
    // The launch's show state (a shortcut set to start maximised or
    // minimised) is honoured; normally this is SW_SHOWNORMAL.
    ::ShowWindow(window.hwnd(), showCommand);
    return window.runMessageLoop();
}
