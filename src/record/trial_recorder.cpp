/*
 * Collects the events of one running trial in trial_ and turns them into a row when the trial
 * ends. startTrial, endLastTrial and endRun all go through endTrial, which empties trial_, fills
 * the row, queues it in pending_ and has flush hand the queue to the sink. Events that arrive with
 * no trial running are dropped, so startTrial must come before them. A refused row stays queued,
 * and its message waits in failure_ until takeFailure fetches it.
 */
#include "record/trial_recorder.h"

#include "platform/rtl/text_to_int.h"
#include "record/record_file.h"
#include "record/record_time.h"
#include "settings/setting_words.h"

#include <utility>

namespace ml {
namespace {

using C = RecordColumn;

// A throw from StrToInt becomes an empty result, so a setting that is no integer cannot stop a row
// from being recorded.
std::optional<std::int32_t> integerOf(const std::string& text)
{
    try {
        return StrToInt(text);
    } catch (...) {
        return std::nullopt;
    }
}

std::string endingName(TrialEnding ending)
{
    switch (ending) {
    case TrialEnding::NextTrial:
        return "next_trial";
    case TrialEnding::FigureTypeChange:
        return "figure_type";
    case TrialEnding::ProgramClosed:
        return "closed";
    case TrialEnding::Answered:
        return "answered";
    }
    return "";
}

} // namespace

TrialRecorder::TrialRecorder(RunInfo run, RecordSink& sink, const RecordClock& clock,
                             std::function<DisplayInfo()> display, std::string failureMessage)
    : run_(std::move(run))
    , sink_(sink)
    , clock_(clock)
    , display_(std::move(display))
    , failureMessage_(std::move(failureMessage))
    , runStart_(isoTime(clock.now()))
{
}

void TrialRecorder::startTrial(TrialEnding ending, std::int32_t finalLength, const SettingTexts& now)
{
    // Must come before trial_ is replaced, or the running trial's row would be lost. On the first
    // call nothing is running and no row is written.
    endTrial(ending, finalLength, now);
    Trial next;
    // Numbers start at 1; after continueRun with trialsDone 5 the next trial is 6.
    next.number = ++trials_;
    next.start = isoTime(clock_.now());
    next.startMs = clock_.monotonicMs();
    trial_ = std::move(next);
}

void TrialRecorder::experimentTrial(ExperimentCells cells)
{
    if (trial_)
        trial_->experiment = std::move(cells);
}

void TrialRecorder::endLastTrial(std::int32_t finalLength, const SettingTexts& now, TrialEnding ending)
{
    endTrial(ending, finalLength, now);
}

void TrialRecorder::initialLength(std::int32_t length)
{
    if (trial_)
        trial_->initial = length;
}

void TrialRecorder::drawPass(const SettingTexts& settings, bool succeeded)
{
    if (!trial_)
        return;
    // Each pass replaces the one before, so a failed last pass also hides an earlier one that
    // succeeded.
    trial_->drawn = settings;
    trial_->drawSucceeded = succeeded;
}

void TrialRecorder::stepped(bool up)
{
    if (trial_)
        ++(up ? trial_->up : trial_->down);
}

void TrialRecorder::answered(Judgment judgment, std::optional<bool> reversal)
{
    if (trial_) {
        // Storing the answer does not end the trial: the caller still has to end it with
        // TrialEnding::Answered. A second answer would replace the first.
        trial_->answer = judgment;
        trial_->reversal = reversal;
    }
}

void TrialRecorder::typed()
{
    if (trial_)
        trial_->typed = true;
}

void TrialRecorder::endRun(std::int32_t finalLength, const SettingTexts& now)
{
    endTrial(TrialEnding::ProgramClosed, finalLength, now);
}

void TrialRecorder::continueRun(std::string runStart, int trialsDone)
{
    runStart_ = std::move(runStart);
    trials_ = trialsDone;
}

void TrialRecorder::endTrial(TrialEnding ending, std::int32_t finalLength, const SettingTexts& now)
{
    if (!trial_)
        return;
    const Trial trial = std::move(*trial_);
    // Moving out of an optional leaves it engaged, so the reset is what marks the trial as over. A
    // second end call then returns early instead of writing another row.
    trial_.reset();

    RecordRow row;
    row[C::Participant] = run_.participant;
    row[C::RunStart] = runStart_;
    row[C::Trial] = std::to_string(trial.number);
    row[C::TrialStart] = trial.start;
    row[C::TrialEnd] = isoTime(clock_.now());
    row[C::Version] = run_.version;
    row[C::Build] = run_.build;

    // The settings of the trial's last draw pass: as the pass read them when it
    // succeeded, as typed when it failed or when the trial drew nothing.
    const SettingTexts& settings = trial.drawn ? *trial.drawn : now;
    // False also when nothing was drawn, in which case the settings come from the caller's current
    // texts.
    const bool asRead = trial.drawn && trial.drawSucceeded;
    for (const SettingRow& setting : settingRows()) {
        if (setting.column.empty())
            continue;
        if (setting.id == Setting::FigureType) {
            row[setting.id] = figureTypeWord(settings.figureType);
            continue;
        }
        const std::string& text = settings[setting.id];
        // After a good pass a text that StrToInt reads as 20 is recorded as "20", however it was
        // typed. Text that does not convert is kept as it is.
        const std::optional<std::int32_t> value = asRead ? integerOf(text) : std::nullopt;
        row[setting.id] = value ? std::to_string(*value) : text;
    }

    // A judgment trial shows one length and adjusts nothing: it has no
    // series and no error of its own, only the answer.
    const bool judged = trial.experiment && isJudged(trial.experiment->method);
    // Empty when the shaft length is no integer; the row then gets no series from the initial
    // length and no constant error.
    const std::optional<std::int32_t> standard = integerOf(settings[Setting::ShaftLength]);
    if (trial.initial) {
        row[C::InitialLength] = std::to_string(*trial.initial);
        if (standard && !judged)
            row[C::Series] = seriesWord(seriesOf(*trial.initial, *standard));
    }
    row[C::FinalLength] = std::to_string(finalLength);
    // Widened to 64 bits first, since the difference of two 32-bit values can overflow. A final
    // length of 105 against a standard of 100 gives 5, and 95 gives -5.
    if (standard && !judged)
        row[C::ConstantError] = std::to_string(std::int64_t{finalLength} - *standard);
    row[C::DurationMs] = std::to_string(clock_.monotonicMs() - trial.startMs);
    row[C::StepsUp] = std::to_string(trial.up);
    row[C::StepsDown] = std::to_string(trial.down);
    row[C::Typed] = trial.typed ? "yes" : "no";
    row[C::EndedBy] = endingName(ending);
    // Asked for when the trial ends, so the row shows the display at that moment. Without a
    // callback the defaults stand: scale 1 and size 0 by 0.
    const DisplayInfo display = display_ ? display_() : DisplayInfo{};
    row[C::DisplayScale] = std::to_string(display.scale);
    row[C::ScreenWidth] = std::to_string(display.screenWidth);
    row[C::ScreenHeight] = std::to_string(display.screenHeight);
    if (trial.experiment) {
        row[C::Experiment] = trial.experiment->experiment;
        row[C::Condition] = trial.experiment->condition;
        row[C::Repetition] = trial.experiment->repetition;
        row[C::Seed] = trial.experiment->seed;
        row[C::Scheduled] = trial.experiment->scheduled;
        row[C::Planned] = trial.experiment->planned;
        if (trial.experiment->comparisonLength)
            row[C::ComparisonLength] = std::to_string(*trial.experiment->comparisonLength);
        // Set after the series derived from the initial length, so the experiment's own series
        // wins where both exist.
        if (trial.experiment->series)
            row[C::Series] = seriesWord(*trial.experiment->series);
        row[C::Track] = trial.experiment->track;
        row[C::Step] = trial.experiment->step;
        row[C::Categories] = trial.experiment->categories;
        row[C::Reversals] = trial.experiment->reversals;
        row[C::MaxTrials] = trial.experiment->maxTrials;
        row[C::Discard] = trial.experiment->discard;
    }
    if (trial.reversal)
        row[C::Reversal] = *trial.reversal ? "yes" : "no";
    // A trial outside an experiment counts as an adjustment.
    row[C::Method] = methodWord(trial.experiment ? trial.experiment->method : TrialMethod::Adjustment);
    if (trial.answer)
        row[C::Response] = judgmentWord(*trial.answer);

    // Queued before flushing, so the new row waits its turn behind rows refused earlier.
    pending_.push_back(std::move(row));
    flush();
}

void TrialRecorder::flush()
{
    while (!pending_.empty()) {
        // A row leaves the queue once the sink has taken it. If row 3 was refused, the end of
        // trial 4 tries 3 again first, and a new refusal leaves both waiting in order.
        if (!sink_.appendRow(pending_.front())) {
            if (!failureShown_) {
                // Stays set for the recorder's life, so later refusals raise no further message
                // even after takeFailure has cleared the first.
                failureShown_ = true;
                failure_ = failureMessage_;
            }
            return;
        }
        pending_.pop_front();
    }
}

std::optional<std::string> TrialRecorder::takeFailure()
{
    return std::exchange(failure_, std::nullopt);
}

std::unique_ptr<TrialRecorder> makeRunRecorder(RunInfo run, RecordSink& sink, const RecordClock& clock,
                                               std::function<DisplayInfo()> display, const std::string& name)
{
    return std::make_unique<TrialRecorder>(std::move(run), sink, clock, std::move(display),
                                           unwritableRecordMessage(name));
}

} // namespace ml
