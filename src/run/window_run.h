#pragma once

#include <string>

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
};

} // namespace ml
