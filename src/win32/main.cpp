#include "form/program_name.h"
#include "form/version_text.h"
#include "platform/win32/wide_text.h"
#include "run/desktop_run.h"
#include "trial/trial_random.h"
#include "win32/console_output.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/participant_screen.h"
#include "win32/record_start.h"

#include <windows.h>

#include <commctrl.h>

// Reads only its own options (--record [FILE] [--participant ID], --version,
// --experiment FILE [--seed N] [--order random|file] [--full-screen], each value also as
// --name=value), refuses other options starting with "--",
// ignores any other argument, and reads no configuration: every run starts
// from the window definition. --version tells the version and the licence as
// a console program would (console_output.h) and ends the program. Closing
// the window ends the message loop, and the program with exit code 0 (1 when
// trial rows could not be written); a misused option, a conditions file it
// cannot run or a record file it must refuse (or cannot write) ends it with 2
// before the window opens.
int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand)
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    ml::DesktopRun run(ml::win::commandArguments());
    if (run.versionOnly()) {
        ml::win::printForUser(ml::versionText(ml::kProgramName), std::string(ml::kProgramName));
        return 0;
    }
    if (const std::string misuse = run.misuse(); !misuse.empty()) {
        ::MessageBoxA(nullptr, misuse.c_str(), std::string(ml::kProgramName).c_str(), MB_OK | MB_ICONSTOP);
        return 2;
    }
    if (!run.prepare(ml::win::win32RecordHost(), ml::kProgramName))
        return 2;
    ml::win::MainWindow window(ml::makeClockSeededRandom);
    ml::WindowRun windowRun = run.windowRun();
    // Label32 shows the name as text: a lone surrogate as U+FFFD.
    windowRun.recordName = ml::narrow(ml::widenName(windowRun.recordName));
    window.run(std::move(windowRun));
    if (!window.create())
        return 1;
    // On the participant screen the window stays hidden behind it, running
    // the logic; the screen goes with the window, and the window with it.
    ml::win::ParticipantScreen screen(window);
    if (run.options().fullScreen) {
        window.showOn(&screen);
        if (!screen.create())
            return 1;
        run.describeDisplay([&screen] { return screen.display(); });
    } else {
        run.describeDisplay([&window] { return window.display(); });
        // The launch's show state (a shortcut set to start maximised or
        // minimised) is honoured; normally this is SW_SHOWNORMAL.
        ::ShowWindow(window.hwnd(), showCommand);
    }
    return run.finish(ml::win::runMessageLoop(window.hwnd()));
}
