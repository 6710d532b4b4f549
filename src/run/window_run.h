#pragma once

#include "trial/trial_method.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ml {

class TrialRecorder;
struct ExperimentPlan;

/// What a run gives the window: the recorder its trials go to (none: nothing
/// is recorded), the record file's name for Label32, and the experiment's
/// plan (none: trials as the user starts them). Both must outlive the window.
struct WindowRun {
    TrialRecorder* recorder = nullptr;
    std::string recordName;
    const ExperimentPlan* plan = nullptr;
    /// The plan's trials an earlier run into the same record file finished
    /// (the same participant, conditions file, seed and number of trials):
    /// the experiment resumes after them.
    std::size_t finishedTrials = 0;
    /// An adaptive plan's answers an earlier run recorded, in order: replayed,
    /// they bring its course to where that run stopped.
    std::vector<Judgment> answered{};
};

} // namespace ml
