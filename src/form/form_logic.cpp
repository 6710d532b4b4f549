#include "form/form_logic.h"

#include "experiment/adaptive_course.h"
#include "experiment/experiment_plan.h"
#include "form/error_text.h"
#include "form/event_bindings.h"
#include "form/experiment_mode.h"
#include "form/front_end.h"
#include "form/recording_label.h"
#include "form/setting_controls.h"
#include "platform/canvas/picture.h"
#include "platform/rtl/text_to_int.h"
#include "record/trial_recorder.h"
#include "settings/setting_words.h"
#include "stimulus/draw_pass.h"
#include "trial/trial_random.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace ml {
namespace {

struct DepthGuard {
    explicit DepthGuard(int& depth) noexcept
        : depth_(depth)
    {
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

} // namespace

FormLogic::FormLogic(FrontEnd& frontEnd, RandomSource seedRandom)
    : frontEnd_(frontEnd)
    , seedRandom_(std::move(seedRandom))
    , length_(std::string(definitionOf(ControlId::SpinEdit1).text))
    , settings_(frontEnd, length_)
{
    length_.setOnChange([this] { dispatch(ControlId::SpinEdit1, ControlEvent::Change); });
}

FormLogic::~FormLogic() = default;

void FormLogic::create()
{
    run(&FormLogic::FormCreate);
}

void FormLogic::dispatch(ControlId control, ControlEvent event)
{
    // The front ends keep a locked control from taking input; an event that
    // still arrives (a click queued before the lock) changes nothing.
    if (locked(control))
        return;
    if (const Handler handler = handlerFor(control, event))
        run(handler);
}

void FormLogic::run(Handler handler)
{
    if (depth_ > 0) {
        const DepthGuard guard(depth_);
        (this->*handler)();
        return;
    }

    std::string failure;
    bool failed = false;
    {
        const DepthGuard guard(depth_);
        try {
            (this->*handler)();
        } catch (const std::exception& e) {
            failure = e.what();
            failed = true;
        } catch (...) {
            failure = unknownFailureMessage();
            failed = true;
        }
    }
    const auto showNotice = [this] {
        if (std::optional<std::string> notice = std::exchange(notice_, std::nullopt))
            frontEnd_.showNotice(*notice);
    };
    if (!failed) {
        reportRecordFailure();
        showNotice();
        return;
    }
    // A held arrow whose step failed must not step again behind the message,
    // nor bring up one message per tick.
    length_.cancelHolds();
    // Reported outside any handler: the error box runs its own event loop, and
    // whatever that delivers starts afresh.
    frontEnd_.reportError(failure);
    reportRecordFailure();
    showNotice();
}

void FormLogic::attachExperiment(const ExperimentPlan& plan, std::string recordFileName, std::size_t finished,
                                 std::span<const Judgment> answered)
{
    scheduled_ = std::min(finished, plan.schedule.size());
    resumed_ = scheduled_ > 0;
    experiment_ = &plan;
    if (plan.adaptive()) {
        // The course follows from the seed and the answers alone: replaying
        // them stands it where the earlier run stopped.
        course_ = std::make_unique<AdaptiveCourse>(plan.conditions, plan.order, plan.seed);
        for (const Judgment answer : answered)
            if (!course_->answer(answer).taken)
                break;
        scheduled_ = course_->presentations();
        resumed_ = scheduled_ > 0;
    }
    experimentRecordName_ = std::move(recordFileName);
}

bool FormLogic::locked(ControlId control) const noexcept
{
    if (experiment_ == nullptr)
        return false;
    if (experimentEnded_ && (control == ControlId::SpinEdit1 || control == ControlId::Button2))
        return true;
    if (method_ != TrialMethod::Adjustment && control == ControlId::Button2)
        return true;
    return lockedInExperiment(control);
}

void FormLogic::attachRun(const WindowRun& run)
{
    if (run.recorder != nullptr) {
        // The notice that nothing is saved would be untrue: the label names
        // the record file instead, in its place and colour.
        frontEnd_.setLabelText(ControlId::Label32, recordingLabel(run.recordName));
        attachRecorder(*run.recorder);
    }
    if (run.plan != nullptr)
        attachExperiment(*run.plan, run.recordName, run.finishedTrials, run.answered);
}

void FormLogic::attachRecorder(TrialRecorder& recorder)
{
    recorder_ = &recorder;
    length_.setOnUserEdit([this](UserEdit edit) {
        if (edit == UserEdit::Typed)
            recorder_->typed();
        else
            recorder_->stepped(edit == UserEdit::StepUp);
    });
}

void FormLogic::close()
{
    if (recorder_ == nullptr)
        return;
    recorder_->endRun(length_.value(), windowSettingsOf(frontEnd_));
    reportRecordFailure();
}

// A record file that cannot be written must not stop the experiment: its
// message comes after the event, like any failure, and only once.
void FormLogic::reportRecordFailure()
{
    if (recorder_ == nullptr)
        return;
    if (const std::optional<std::string> failure = recorder_->takeFailure())
        frontEnd_.reportError(*failure);
}

void FormLogic::Button1Click()
{
    ++drawPasses_;
    try {
        drawStimulus(settings_, frontEnd_.picture());
    } catch (...) {
        frontEnd_.refreshImage(); // the image was cleared before the failure
        if (recorder_ != nullptr)
            recorder_->drawPass(windowSettingsOf(frontEnd_), false);
        throw;
    }
    if (recorder_ != nullptr)
        recorder_->drawPass(windowSettingsOf(frontEnd_), true);
    frontEnd_.refreshImage();
    frontEnd_.setFocus(ControlId::SpinEdit1);
}

void FormLogic::RadioGroup1Click()
{
    figureTypeChanged_ = true;
    Button2Click();
}

void FormLogic::FormCreate()
{
    random_ = seedRandom_();
    if (experiment_ != nullptr)
        for (const ControlDefinition& def : controlDefinitions())
            if (locked(def.id))
                frontEnd_.enableInput(def.id, false);
    Button2Click();
}

void FormLogic::SpinEdit1Change()
{
    Button1Click();
}

void FormLogic::Button3Click()
{
    frontEnd_.saveImage(frontEnd_.picture().bitmap(), frontEnd_.editText(ControlId::Edit3));
    frontEnd_.setFocus(ControlId::Button1);
}

void FormLogic::Button2Click()
{
    if (experiment_ != nullptr) {
        startScheduledTrial();
        return;
    }
    if (recorder_ != nullptr) {
        const TrialEnding ending
            = figureTypeChanged_ ? TrialEnding::FigureTypeChange : TrialEnding::NextTrial;
        recorder_->startTrial(ending, length_.value(), windowSettingsOf(frontEnd_));
    }
    figureTypeChanged_ = false;
    startFrom(random_->next() == 0 ? ControlId::Edit4 : ControlId::Edit13);
}

// A trial starts at the initial length in that field, drawn as 図形描画 draws.
void FormLogic::startFrom(ControlId initialLength)
{
    const std::int32_t n = StrToInt(frontEnd_.editText(initialLength));
    if (recorder_ != nullptr)
        recorder_->initialLength(n);
    length_.setValue(n); // a change runs SpinEdit1Change from inside
    Button1Click();
}

// The next trial of the schedule: the one running ends (as 次の試行 ends any),
// then its condition's texts go into the fields before it starts, so that its
// row holds the settings it was shown with.
void FormLogic::startScheduledTrial()
{
    if (experimentEnded_)
        return;
    if (course_) {
        startAdaptivePresentation();
        return;
    }
    const std::size_t total = experiment_->schedule.size();
    if (scheduled_ == total) {
        endExperiment();
        return;
    }
    if (recorder_ != nullptr)
        recorder_->startTrial(endingOfRunningTrial(), length_.value(), windowSettingsOf(frontEnd_));
    const ScheduledTrial& trial = experiment_->schedule[scheduled_++];
    const Condition& condition = experiment_->conditions[trial.condition];
    putCondition(condition);
    frontEnd_.setLabelText(ControlId::Label32,
                           experimentProgress(scheduled_, total, experimentRecordName_, resumed_));
    showMethod(condition.method);
    showParticipantLines();
    if (recorder_ != nullptr) {
        ExperimentCells cells = experimentCells(trial.condition, trial.repetition);
        cells.planned = std::to_string(total);
        if (condition.method != TrialMethod::Adjustment)
            cells.comparisonLength = condition.comparisonLength;
        recorder_->experimentTrial(std::move(cells));
    }
    if (condition.method == TrialMethod::Adjustment) {
        startFrom(trial.fromSecond ? ControlId::Edit13 : ControlId::Edit4);
        return;
    }
    // The judged length, drawn as any start draws; the field shows no digit.
    if (recorder_ != nullptr)
        recorder_->initialLength(condition.comparisonLength);
    length_.setValue(condition.comparisonLength);
    Button1Click();
}

void FormLogic::putCondition(const Condition& condition)
{
    for (const SettingRow& setting : settingRows()) {
        if (!setting.scheduled)
            continue;
        const std::string& text = condition.texts[static_cast<std::size_t>(setting.id)];
        if (setting.id == Setting::FigureType)
            frontEnd_.selectFigureType(figureTypeNamed(text));
        else
            frontEnd_.setEditText(controlOf(setting.id), text);
    }
}

// What every row of the running experiment trial names, whatever its method.
ExperimentCells FormLogic::experimentCells(std::size_t condition, std::int32_t repetition) const
{
    ExperimentCells cells;
    cells.experiment = experiment_->name;
    cells.condition = std::to_string(condition + 1);
    cells.repetition = std::to_string(repetition);
    cells.seed = std::to_string(experiment_->seed);
    cells.scheduled = std::to_string(scheduled_);
    cells.method = experiment_->conditions[condition].method;
    return cells;
}

// The progress without the record file: the participant screen's line.
std::string FormLogic::experimentProgressText() const
{
    if (!course_)
        return participantProgress(scheduled_, experiment_->schedule.size());
    if (course_->method() == TrialMethod::Limits)
        return limitsProgress(course_->seriesStarted(), course_->seriesPlanned());
    return staircaseProgress(scheduled_);
}

// The next presentation of a series or track, shown as a constant judgment
// is: the length the answers so far lead to, drawn without digits. Its row
// names the series or track and the condition's parameters.
void FormLogic::startAdaptivePresentation()
{
    if (course_->ended()) {
        endExperiment();
        return;
    }
    if (recorder_ != nullptr)
        recorder_->startTrial(endingOfRunningTrial(), length_.value(), windowSettingsOf(frontEnd_));
    const AdaptivePresentation presentation = *course_->next();
    ++scheduled_;
    const Condition& condition = experiment_->conditions[presentation.condition];
    putCondition(condition);
    frontEnd_.setLabelText(ControlId::Label32,
                           experimentProgress(experimentProgressText(), experimentRecordName_, resumed_));
    const bool limits = condition.method == TrialMethod::Limits;
    showMethod(condition.method, limits ? condition.categories : 2);
    showParticipantLines();
    if (recorder_ != nullptr) {
        ExperimentCells cells = experimentCells(presentation.condition, presentation.repetition);
        cells.comparisonLength = presentation.length;
        cells.series = presentation.direction;
        cells.track = std::to_string(presentation.track);
        cells.step = std::to_string(condition.step);
        if (limits) {
            cells.categories = std::to_string(condition.categories);
        } else {
            cells.reversals = std::to_string(condition.reversals);
            cells.maxTrials = std::to_string(condition.maxTrials);
            cells.discard = std::to_string(condition.discard);
        }
        recorder_->experimentTrial(std::move(cells));
        recorder_->initialLength(presentation.length);
    }
    length_.setValue(presentation.length);
    Button1Click();
}

TrialEnding FormLogic::endingOfRunningTrial() const noexcept
{
    return method_ == TrialMethod::Adjustment ? TrialEnding::NextTrial : TrialEnding::Answered;
}

// The window says what the trial asks for, and a judgment trial hides the
// length and takes answers instead of steps; 次の試行 waits for the answer.
void FormLogic::showMethod(TrialMethod method, int categories)
{
    const bool changed = method != method_ || categories != categories_;
    method_ = method;
    categories_ = categories;
    if (method == TrialMethod::Adjustment) {
        length_.setJudging({});
    } else {
        length_.setJudging([this](StepDirection direction) {
            answer_ = direction == StepDirection::Up ? Judgment::Longer : Judgment::Shorter;
            run(&FormLogic::JudgmentGiven);
        });
        if (categories == 3)
            length_.setSameAnswer([this] {
                answer_ = Judgment::Same;
                run(&FormLogic::JudgmentGiven);
            });
        else
            length_.setSameAnswer({});
    }
    if (!changed)
        return;
    frontEnd_.enableInput(ControlId::Button2, method == TrialMethod::Adjustment);
    const InstructionLabels labels = instructionLabels(method, categories);
    frontEnd_.setLabelText(ControlId::Label6, std::string(labels.label6));
    frontEnd_.setLabelText(ControlId::Label24, std::string(labels.label24));
    frontEnd_.setLabelText(ControlId::Label33, std::string(labels.label33));
    frontEnd_.setLabelText(ControlId::Label7, std::string(labels.label7));
}

void FormLogic::showParticipantLines()
{
    if (experimentEnded_) {
        frontEnd_.showParticipantLines(std::string(kParticipantEndInstruction), experimentProgressText());
        return;
    }
    frontEnd_.showParticipantLines(std::string(participantInstruction(method_, categories_)),
                                   experimentProgressText());
}

// The answer ends the trial (its row says which) and the next one starts at
// once: a participant judging a series does nothing else between answers.
void FormLogic::JudgmentGiven()
{
    const std::optional<Judgment> answer = std::exchange(answer_, std::nullopt);
    if (!answer || method_ == TrialMethod::Adjustment || experimentEnded_)
        return;
    std::optional<bool> reversal;
    if (course_) {
        const AdaptiveAnswer taken = course_->answer(*answer);
        if (!taken.taken)
            return;
        reversal = taken.reversal;
    }
    // A held arrow or key must not answer the next trial too.
    length_.cancelHolds();
    if (recorder_ != nullptr)
        recorder_->answered(*answer, reversal);
    startScheduledTrial();
}

// The last trial ends as any trial does; the window keeps its stimulus and
// takes no more trials, so that nothing after the schedule is recorded.
void FormLogic::endExperiment()
{
    if (recorder_ != nullptr)
        recorder_->endLastTrial(length_.value(), windowSettingsOf(frontEnd_), endingOfRunningTrial());
    experimentEnded_ = true;
    length_.cancelHolds();
    showParticipantLines();
    frontEnd_.enableInput(ControlId::SpinEdit1, false);
    frontEnd_.enableInput(ControlId::Button2, false);
    notice_ = course_ ? adaptiveEndMessage(*course_) : experimentEndMessage(experiment_->schedule.size());
}

} // namespace ml
