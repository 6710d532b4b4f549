#include "form/program_name.h"
#include "form/version_text.h"
#include "qt/first_frame_end.h"
#include "qt/font_configuration.h"
#include "qt/main_window.h"
#include "qt/participant_screen.h"
#include "qt/record_start.h"
#include "qt/termination.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/screen_factors.h"
#include "run/desktop_run.h"
#include "trial/trial_random.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Reads only its own options (--record [FILE] [--participant ID], --version,
// --experiment FILE [--seed N] [--order random|file] [--full-screen], each value also as
// --name=value), refuses other options starting with "--",
// ignores any other argument, and reads no configuration: every run starts
// from the window definition. --version prints the version and the licence
// and ends the program, without a window and without a display. Qt gets only
// the program's name, so that its own options (-style, -reverse,
// -qwindowgeometry, …) cannot change the window; its environment variables
// (QT_SCALE_FACTOR, …) still apply. Closing the window ends the event loop,
// and the program with exit code 0 (1 when trial rows could not be written); a
// misused option, a conditions file it cannot run or a record file it must
// refuse (or cannot write) ends it with 2 before the window opens.
int main(int argc, char* argv[])
{
    static std::string fallbackName(ml::kProgramName);
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName.data(), nullptr};
    int qtArgc = 1;
    ml::DesktopRun run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (run.versionOnly()) {
        const bool printed
            = std::fputs(ml::versionText(ml::kProgramName).c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return printed ? 0 : 1;
    }
    if (const std::string misuse = run.misuse(); !misuse.empty()) {
        std::fprintf(stderr, "%s: %s\n", std::string(ml::kProgramName).c_str(), misuse.c_str());
        return 2;
    }
    ml::useWholeDisplayScale();
    ml::loadFontConfiguration();
    QApplication app(qtArgc, qtArgv);
    ml::MessageBoxReporter reporter;
    if (!run.prepare(ml::qtRecordHost(reporter), ml::kProgramName))
        return 2;
    ml::TForm1 form(ml::makeClockSeededRandom, reporter, nullptr, run.windowRun());
    // On the participant screen the window stays hidden behind it, running
    // the logic; closing the screen ends the program as closing the window does.
    std::unique_ptr<ml::ParticipantScreen> screen;
    if (run.options().fullScreen) {
        screen = std::make_unique<ml::ParticipantScreen>(form);
        reporter.setOwner(screen.get());
        run.describeDisplay([&screen] { return ml::screenDisplay(*screen, true); });
        ml::closeOnTermination(*screen);
        // Without a window manager to make it so, the screen's size is set here.
        if (const QScreen* shownOn = screen->screen())
            screen->setGeometry(shownOn->geometry());
        screen->showFullScreen();
        screen->activateWindow();
    } else {
        run.describeDisplay([&form] { return ml::screenDisplay(form); });
        ml::closeOnTermination(form);
        ml::endAfterFirstFrameIfAsked(*form.control<ml::ControlId::Image1>());
        form.show();
    }
    const int status = QApplication::exec();
    form.logic().close();
    return run.finish(status);
}
