#pragma once

#include "form/form_definition.h"
#include "form/form_settings.h"
#include "form/length_control.h"
#include "run/window_run.h"
#include "trial/trial_method.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace ml {

class AdaptiveCourse;
class FrontEnd;
struct Condition;
struct ExperimentCells; // record/trial_recorder.h
struct ExperimentPlan;
class TrialRandom;
class TrialRecorder;
enum class ControlEvent; // form/event_bindings.h
enum class TrialEnding;  // record/trial_recorder.h

/// The window's behaviour, without a toolkit: its six event handlers and the
/// length control's model. A front end implements FrontEnd, builds its controls
/// from the definition table and calls run() for each event the user causes.
///
/// Handlers call one another directly and let exceptions propagate, so a
/// failure deep inside stops the whole chain (Button2Click → the length
/// control's change → Button1Click). The outermost event catches whatever
/// escapes, of any type, and reports it once, after its handlers have
/// unwound; the window then takes the next event. Setting the length control's
/// value is an ordinary call here, whose change runs SpinEdit1Change from
/// inside it: no toolkit frame ever lies between two handlers.
class FormLogic {
public:
    /// Makes the trial coin; FormCreate calls it once, which seeds it.
    using RandomSource = std::function<std::unique_ptr<TrialRandom>()>;
    using Handler = void (FormLogic::*)();

    /// frontEnd must outlive the logic. Nothing runs yet: the front end builds
    /// its controls, then calls create().
    FormLogic(FrontEnd& frontEnd, RandomSource seedRandom);
    ~FormLogic();
    FormLogic(const FormLogic&) = delete;
    FormLogic& operator=(const FormLogic&) = delete;

    /// The window's creation event: run(&FormLogic::FormCreate).
    void create();
    /// Runs a handler for an event: as the outermost event when none is
    /// running, which reports a failure; inside another handler, as a direct
    /// call that lets a failure propagate. Never throws when outermost.
    void run(Handler handler);
    /// A control raised an event: runs the handler bound to it
    /// (form/event_bindings.h) as run() does; nothing when none is bound.
    void dispatch(ControlId control, ControlEvent event);
    /// Whether a handler is running.
    bool inside() const noexcept { return depth_ > 0; }

    /// The draw pass: draws the stimulus from the controls' current contents,
    /// then gives the focus to SpinEdit1. A bad setting text throws after the
    /// image has been cleared (and shown so), before the focus moves.
    void Button1Click();
    /// A different figure type has been selected: starts a trial.
    void RadioGroup1Click();
    /// Seeds the trial coin and starts the first trial.
    void FormCreate();
    /// The outward length has changed: redraws.
    void SpinEdit1Change();
    /// Saves the image to the path in Edit3, then gives the focus to Button1.
    void Button3Click();
    /// Starts a trial: puts Edit4's or Edit13's length, by the coin, into
    /// SpinEdit1 (whose change redraws) and draws once more.
    void Button2Click();

    /// Takes the run the program was started for (call before create(), once
    /// the controls exist): its recorder, with Label32 naming the record file,
    /// and its experiment.
    void attachRun(const WindowRun& run);
    /// Records the trials from now on: their starts, draw passes, steps and
    /// typing, and their ends. recorder must outlive the logic. Without it
    /// nothing is recorded and nothing of the window's behaviour changes.
    void attachRecorder(TrialRecorder& recorder);
    /// The window is closing: the recorded trial ends as closed; a row that
    /// cannot be written is reported. Nothing when not recording.
    void close();

    /// Runs the window as an experiment (call before create()): the setting
    /// fields, the figure-type group and the draw button take no input, each
    /// trial (FormCreate, then 次の試行) puts its scheduled condition into the
    /// window and starts at its scheduled initial length, and Label32 shows
    /// the progress, with recordFileName after it when not empty. 次の試行 after
    /// the last trial ends the experiment: its box shows, and neither the
    /// length control nor 次の試行 takes more input. plan must outlive the logic.
    /// A run that resumes one which stopped short starts after its `finished`
    /// trials, and Label32 says so; an adaptive one replays the answers that
    /// run recorded (`answered`) and shows the presentation after them.
    void attachExperiment(const ExperimentPlan& plan, std::string recordFileName, std::size_t finished = 0,
                          std::span<const Judgment> answered = {});
    /// Whether a control takes no input now (always false without an experiment).
    bool locked(ControlId control) const noexcept;
    /// The experiment's trials started so far (the running one's place in the
    /// schedule; an adaptive run's presentations).
    std::size_t experimentTrialsStarted() const noexcept { return scheduled_; }
    /// An adaptive run's course (null for any other run), for tests.
    const AdaptiveCourse* adaptiveCourse() const noexcept { return course_.get(); }
    /// Whether the experiment has ended.
    bool experimentEnded() const noexcept { return experimentEnded_; }
    /// How the running trial measures: a judgment trial (the constant method)
    /// shows its scheduled length without digits, ↑ and ↓ answer 「長い」 and
    /// 「短い」, the answer ends it and the next one starts; 次の試行 takes
    /// no input meanwhile.
    TrialMethod trialMethod() const noexcept { return method_; }

    /// A judgment trial's answer, as ↑/↓ give it; the next trial starts.
    void JudgmentGiven();

    /// SpinEdit1's model; its changes run SpinEdit1Change.
    LengthControl& lengthControl() noexcept { return length_; }
    const LengthControl& lengthControl() const noexcept { return length_; }

    /// Draw passes started since creation, finished or not (for tests).
    int drawPassCount() const noexcept { return drawPasses_; }

private:
    void reportRecordFailure();
    void startScheduledTrial();
    void startAdaptivePresentation();
    void putCondition(const Condition& condition);
    ExperimentCells experimentCells(std::size_t condition, std::int32_t repetition) const;
    std::string experimentProgressText() const;
    void startFrom(ControlId initialLength);
    void endExperiment();
    void showMethod(TrialMethod method, int categories = 2);
    TrialEnding endingOfRunningTrial() const noexcept;
    void showParticipantLines();

    FrontEnd& frontEnd_;
    RandomSource seedRandom_;
    std::unique_ptr<TrialRandom> random_;
    LengthControl length_;
    FormSettings settings_;
    TrialRecorder* recorder_ = nullptr;
    bool figureTypeChanged_ = false; // the trial start in progress comes from RadioGroup1Click
    const ExperimentPlan* experiment_ = nullptr;
    std::string experimentRecordName_;
    std::size_t scheduled_ = 0; // the experiment's trials started
    bool resumed_ = false;      // the experiment went on after trials an earlier run finished
    bool experimentEnded_ = false;
    TrialMethod method_ = TrialMethod::Adjustment;
    int categories_ = 2;                     // the running judgment's categories
    std::unique_ptr<AdaptiveCourse> course_; // an adaptive run's
    std::optional<Judgment> answer_;         // the answer JudgmentGiven takes
    std::optional<std::string> notice_;      // shown once the event's handlers have unwound
    int depth_ = 0;
    int drawPasses_ = 0;
};

} // namespace ml
