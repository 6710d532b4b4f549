#include "experiment/experiment_plan.h"
#include "form/error_text.h"
#include "form/program_name.h"
#include "form/version_text.h"
#include "platform/win32/wide_text.h"
#include "record/record_options.h"
#include "trial/trial_random.h"
#include "win32/application_title.h"
#include "win32/console_output.h"
#include "win32/main_window.h"
#include "win32/message_loop.h"
#include "win32/record_start.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <optional>

// Reads only its own options (--record [FILE] [--participant ID], --version,
// --experiment FILE [--seed N] [--order random|file], each value also as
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

    const ml::RecordOptions options = ml::parseRecordOptions(ml::win::commandArguments());
    if (options.version) {
        ml::win::printForUser(ml::versionText(ml::kProgramName), std::string(ml::kProgramName));
        return 0;
    }
    if (!options.error.empty()) {
        const std::string text = options.error + "\n" + ml::recordUsage();
        ::MessageBoxA(nullptr, text.c_str(), std::string(ml::kProgramName).c_str(), MB_OK | MB_ICONSTOP);
        return 2;
    }
    // The conditions file is read once, here: a fault shows before any trial,
    // on standard error and in the error box, as a record file's does.
    std::optional<ml::ExperimentPlan> experiment;
    try {
        experiment = ml::planOfOptions(options);
    } catch (const ml::ConditionsFault& fault) {
        std::fprintf(stderr, "%s: %s\n", std::string(ml::kProgramName).c_str(), fault.what());
        ::MessageBoxW(nullptr, ml::widenName(ml::withClosingPeriod(std::string(fault.what()))).c_str(),
                      ml::win::applicationTitle().c_str(), MB_OK | MB_ICONSTOP);
        return 2;
    }
    std::optional<ml::RecordSession> recording;
    if (options.record) {
        recording.emplace(options, ml::win::win32RecordHost());
        if (!recording->ready())
            return 2;
    }

    ml::win::MainWindow window(ml::makeClockSeededRandom);
    if (recording) {
        recording->describeDisplay([&window] { return window.display(); });
        // Label32 shows the name as text: a lone surrogate as U+FFFD.
        window.record(recording->recorder(), ml::narrow(ml::widenName(recording->fileName())));
    }
    if (experiment)
        window.runExperiment(*experiment);
    if (!window.create())
        return 1;
    // The launch's show state (a shortcut set to start maximised or
    // minimised) is honoured; normally this is SW_SHOWNORMAL.
    ::ShowWindow(window.hwnd(), showCommand);
    const int status = ml::win::runMessageLoop(window.hwnd());
    // Rows that never reached the file are lost with the program: it says so.
    if (recording && !recording->finish())
        return 1;
    return status;
}
