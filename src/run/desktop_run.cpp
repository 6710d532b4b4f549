#include "run/desktop_run.h"

#include "run/experiment_resume.h"

#include <cstdio>
#include <utility>

namespace ml {

DesktopRun::DesktopRun(const std::vector<std::string>& args)
    : options_(parseProgramOptions(args))
{
}

std::string DesktopRun::misuse() const
{
    if (options_.error.empty())
        return {};
    return options_.error + "\n" + programUsage();
}

bool DesktopRun::prepare(RecordHost host, std::string_view programName)
{
    // The conditions file is read once, here: a fault shows before any trial,
    // on standard error and in the error box, as a record file's does.
    if (options_.experiment) {
        try {
            plan_ = planExperiment(*options_.experiment,
                                   options_.fileOrder ? ScheduleOrder::File : ScheduleOrder::Random,
                                   options_.seed ? *options_.seed : clockSeed());
        } catch (const ConditionsFault& fault) {
            std::fprintf(stderr, "%s: %s\n", std::string(programName).c_str(), fault.what());
            if (host.showError)
                host.showError(fault.what());
            return false;
        }
    }
    if (options_.record) {
        session_.emplace(options_, std::move(host));
        if (!session_->ready())
            return false;
        // The same participant, conditions and seed into the same file: a
        // run that stopped short goes on where it stopped.
        if (plan_) {
            finishedTrials_ = finishedExperimentTrials(session_->path(), options_.participant, *plan_);
            answered_ = recordedAdaptiveAnswers(session_->path(), options_.participant, *plan_);
        }
    }
    return true;
}

WindowRun DesktopRun::windowRun()
{
    WindowRun run;
    if (session_) {
        run.recorder = &session_->recorder();
        run.recordName = session_->fileName();
    }
    if (plan_) {
        run.plan = &*plan_;
        run.finishedTrials = finishedTrials_;
        run.answered = answered_;
    }
    return run;
}

void DesktopRun::describeDisplay(std::function<DisplayInfo()> display)
{
    if (session_)
        session_->describeDisplay(std::move(display));
}

int DesktopRun::finish(int windowStatus)
{
    // Rows that never reached the file are lost with the program: it says so.
    if (session_ && !session_->finish())
        return 1;
    return windowStatus;
}

} // namespace ml
