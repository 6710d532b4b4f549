#pragma once

#include "experiment/experiment_plan.h"
#include "run/program_options.h"
#include "run/record_session.h"
#include "run/window_run.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ml {

/// One start of a desktop program, in the order every desktop front end
/// takes it: the command line, then (once the toolkit can show an error box)
/// the conditions file read once and the record file opened, then the
/// window's run, and at the end whether every row was written.
class DesktopRun {
public:
    /// args: the arguments after the program's name, UTF-8.
    explicit DesktopRun(const std::vector<std::string>& args);
    DesktopRun(const DesktopRun&) = delete;
    DesktopRun& operator=(const DesktopRun&) = delete;

    const ProgramOptions& options() const noexcept { return options_; }
    /// Whether only the version is asked for: nothing else counts.
    bool versionOnly() const noexcept { return options_.version; }
    /// The command line's fault and the usage lines, or empty when it is understood.
    std::string misuse() const;

    /// Reads the conditions file and opens the record file, as the options
    /// ask. A fault in either is told on standard error (after the program's
    /// name) and in host's error box before any trial; then false.
    bool prepare(RecordHost host, std::string_view programName);

    /// The window's part of the run; after prepare().
    WindowRun windowRun();
    /// The display the rows describe (see RecordSession::describeDisplay).
    void describeDisplay(std::function<DisplayInfo()> display);
    /// The program's exit status once the window has closed: its own, or 1
    /// when rows could not be written (after saying so).
    int finish(int windowStatus);

private:
    ProgramOptions options_;
    std::optional<ExperimentPlan> plan_;
    std::optional<RecordSession> session_;
    std::size_t finishedTrials_ = 0;
    std::vector<Judgment> answered_; // an adaptive run's, to replay
};

} // namespace ml
