#include "experiment/experiment_plan.h"
#include "form/program_name.h"
#include "form/version_text.h"
#include "qt/main_window.h"
#include "qt/record_start.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/screen_factors.h"
#include "record/record_options.h"
#include "trial/trial_random.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Reads only its own options (--record [FILE] [--participant ID], --version,
// --experiment FILE [--seed N] [--order random|file], each value also as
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
    const ml::RecordOptions options
        = ml::parseRecordOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (options.version) {
        const bool printed
            = std::fputs(ml::versionText(ml::kProgramName).c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return printed ? 0 : 1;
    }
    if (!options.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s\n", std::string(ml::kProgramName).c_str(), options.error.c_str(),
                     ml::recordUsage());
        return 2;
    }
    ml::useWholeDisplayScale();
    QApplication app(qtArgc, qtArgv);
    ml::MessageBoxReporter reporter;

    // The conditions file is read once, here: a fault shows before any trial.
    std::optional<ml::ExperimentPlan> experiment;
    try {
        experiment = ml::planOfOptions(options);
    } catch (const ml::ConditionsFault& fault) {
        std::fprintf(stderr, "%s: %s\n", std::string(ml::kProgramName).c_str(), fault.what());
        reporter.report(QString::fromStdString(fault.what()));
        return 2;
    }
    std::optional<ml::RecordSession> recording;
    if (options.record) {
        recording.emplace(options, ml::qtRecordHost(reporter));
        if (!recording->ready())
            return 2;
    }
    ml::TForm1 form(ml::makeClockSeededRandom, reporter, nullptr,
                    recording ? ml::WindowRecording{&recording->recorder(),
                                                    QString::fromStdString(recording->fileName()),
                                                    experiment ? &*experiment : nullptr}
                              : ml::WindowRecording{});
    if (recording)
        recording->describeDisplay([&form] { return ml::screenDisplay(form); });
    form.show();
    const int status = QApplication::exec();
    form.logic().close();
    // Rows that never reached the file are lost with the program: it says so.
    if (recording && !recording->finish())
        return 1;
    return status;
}
