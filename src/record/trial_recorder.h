#pragma once

#include "record/record_row.h"
#include "settings/setting_texts.h"
#include "settings/setting_words.h"
#include "trial/trial_method.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ml {

class RecordClock;
class RecordSink;

/// How a trial ended.
enum class TrialEnding {
    NextTrial,
    FigureTypeChange,
    ProgramClosed,
    Answered, // a judgment trial's answer ended it
};

/// The display the stimulus is shown on: the whole-pixel factor of the image
/// and the screen's size in pixels.
struct DisplayInfo {
    std::int32_t scale = 1;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
};

/// What stays the same for every row of a run.
struct RunInfo {
    std::string participant;
    std::string version;
    std::string build; // "linux", "windows", "web"
};

/// What an experiment's trial adds to its row: the conditions file's name,
/// the condition's row number in it, the repetition, the schedule's seed and
/// the trial's place in the schedule.
struct ExperimentCells {
    std::string experiment;
    std::string condition;
    std::string repetition;
    std::string seed;
    std::string scheduled;
    std::string planned; // the experiment's number of trials: a run that stopped short shows it
    TrialMethod method = TrialMethod::Adjustment;
    /// A judgment trial's length, shown as it was scheduled.
    std::optional<std::int32_t> comparisonLength;
    /// The method of limits' and the staircase's: the series or track within
    /// the condition, and the condition's parameters (empty where the method
    /// has none).
    std::string track;
    /// An adaptive presentation's series or track: ascending when it started
    /// at initial-length-1 (a constant judgment has none).
    std::optional<Series> series;
    std::string step;
    std::string categories;
    std::string reversals;
    std::string maxTrials;
    std::string discard;
};

/// Turns the window's trial events into record rows. A trial runs from one
/// startTrial() to the next or to endRun(); its row is written to the sink as
/// soon as it ends. Rows the sink refuses are kept and written, in order,
/// before the next row; the first refusal leaves one message for the window.
class TrialRecorder {
public:
    /// sink and clock must outlive the recorder. failureMessage: what the
    /// window shows when the sink refuses a row.
    TrialRecorder(RunInfo run, RecordSink& sink, const RecordClock& clock,
                  std::function<DisplayInfo()> display, std::string failureMessage);

    /// Ends the running trial (if any) as `ending` with the length control's
    /// value and the window's settings now, then starts the next one.
    void startTrial(TrialEnding ending, std::int32_t finalLength, const SettingTexts& now);
    /// The new trial is an experiment's: its row says which.
    void experimentTrial(ExperimentCells cells);
    /// An experiment's last trial has ended (次の試行): its row is written, and
    /// no trial follows until the next startTrial().
    void endLastTrial(std::int32_t finalLength, const SettingTexts& now,
                      TrialEnding ending = TrialEnding::NextTrial);
    /// The initial length the new trial put into the length control.
    void initialLength(std::int32_t length);
    /// A draw pass ran with these settings; a failed one records them as typed.
    void drawPass(const SettingTexts& settings, bool succeeded);
    /// ↑ or ↓ by key or arrow button.
    void stepped(bool up);
    /// The participant's answer to a judgment trial; the trial then ends as
    /// TrialEnding::Answered.
    /// reversal: a staircase's answer that differs from its track's answer
    /// before (none for other methods).
    void answered(Judgment judgment, std::optional<bool> reversal = std::nullopt);
    /// Text typed, pasted or deleted in the length control.
    void typed();
    /// The program is closing: ends the running trial. No trial follows.
    void endRun(std::int32_t finalLength, const SettingTexts& now);

    /// The run goes on from an earlier start of the program (a web page
    /// reloaded): its rows keep that start, and trials are numbered on after
    /// the trialsDone it already has. Call before the first trial.
    void continueRun(std::string runStart, int trialsDone);
    /// The run's start as its rows give it.
    const std::string& runStart() const noexcept { return runStart_; }

    /// The window has already shown the record file's failure (when opening
    /// it): rows that fail later show nothing more.
    void markFailureShown() noexcept { failureShown_ = true; }
    /// The message for the first row that could not be written, once.
    std::optional<std::string> takeFailure();
    /// Rows not yet written.
    std::size_t pendingRows() const noexcept { return pending_.size(); }

private:
    struct Trial {
        int number = 0;
        std::string start;
        std::int64_t startMs = 0;
        std::optional<std::int32_t> initial;
        std::optional<SettingTexts> drawn;
        bool drawSucceeded = false;
        std::int64_t up = 0;
        std::int64_t down = 0;
        bool typed = false;
        std::optional<ExperimentCells> experiment;
        std::optional<Judgment> answer;
        std::optional<bool> reversal;
    };

    void endTrial(TrialEnding ending, std::int32_t finalLength, const SettingTexts& now);
    void flush();

    RunInfo run_;
    RecordSink& sink_;
    const RecordClock& clock_;
    std::function<DisplayInfo()> display_;
    std::string failureMessage_;
    std::string runStart_;
    std::optional<Trial> trial_;
    int trials_ = 0;
    std::deque<RecordRow> pending_;
    bool failureShown_ = false;
    std::optional<std::string> failure_;
};

/// The recorder of one run: each row carries run's participant, version and
/// build and goes to sink; the first one the sink refuses brings up the
/// message that names `name` (the record file's path, or the page's file name).
std::unique_ptr<TrialRecorder> makeRunRecorder(RunInfo run, RecordSink& sink, const RecordClock& clock,
                                               std::function<DisplayInfo()> display, const std::string& name);

} // namespace ml
