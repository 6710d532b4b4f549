// An experiment run by the window's logic: each scheduled trial puts its
// condition into the window and starts at its initial length, the settings
// take no input, the progress shows in Label32, every trial is recorded with
// its condition, and 次の試行 after the last trial ends it.
#include "fake_front_end.h"

#include "form/event_bindings.h"

#include "experiment/experiment_plan.h"
#include "form/participant_screen.h"
#include "form/screenless_form.h"
#include "record/record_file.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"
#include "support/queued_coin.h"
#include "support/same_image.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace ml {
namespace {

// Two conditions; the first sets the figure type and fin angle and its own
// first initial length, the second leaves them to the window's defaults.
ExperimentPlan twoConditions()
{
    ExperimentPlan plan;
    plan.name = "angles.csv";
    plan.seed = 4242;
    plan.conditions = readConditions("type,fin-angle,initial-length-1,gap\n"
                                     "brentano,$0F,100,\n"
                                     ",,,12\n",
                                     "angles.csv");
    // Written out, so that what is checked is the running, not the shuffle.
    plan.schedule = {{1, 1, true}, {0, 1, false}, {1, 1, false}, {0, 1, true}};
    return plan;
}

class SteppedClock final : public RecordClock {
public:
    WallTime now() const override { return {1765792800000, 540}; }
    std::int64_t monotonicMs() const override { return 5000; }
};

class MemorySink final : public RecordSink {
public:
    bool appendRow(const RecordRow& row) override
    {
        rows.push_back(row);
        return true;
    }
    bool append(std::string_view) override { return true; }
    std::vector<RecordRow> rows;
};

class Experiment : public test::FormTest {
protected:
    void start(std::size_t finished = 0)
    {
        recorder = std::make_unique<TrialRecorder>(
            RunInfo{"P01", "1.0", "linux"}, sink, clock,
            [] {
                return DisplayInfo{1, 1920, 1080};
            },
            "x");
        beforeCreate = [this, finished](FormLogic& created) {
            created.attachRecorder(*recorder);
            created.attachExperiment(plan, "r.csv", finished, answered);
        };
        create({});
    }

    /// A row's cells that tell its trial: condition, repetition, scheduled, planned,
    /// figure type, fin angle, gap, initial and final length, and how it ended.
    static std::string summary(const RecordRow& row)
    {
        std::string text;
        for (const std::string_view name :
             {"experiment", "condition", "repetition", "seed", "scheduled", "planned", "figure_type",
              "fin_angle", "gap", "initial_length", "series", "final_length", "steps_up", "ended_by"}) {
            for (std::size_t i = 0; i < kRecordColumnCount; ++i)
                if (recordColumnName(i) == name)
                    text += (text.empty() ? "" : " ") + row.cells[i];
        }
        return text;
    }

    /// Every row written so far, as summary() tells it.
    std::vector<std::string> recordedRows() const
    {
        std::vector<std::string> rows;
        for (const RecordRow& row : sink.rows)
            rows.push_back(summary(row));
        return rows;
    }

    ExperimentPlan plan = twoConditions();
    std::vector<Judgment> answered; // an adaptive run's, recorded before
    SteppedClock clock;
    MemorySink sink;
    std::unique_ptr<TrialRecorder> recorder;
};

TEST_F(Experiment, EachTrialShowsItsConditionAndIsRecordedWithIt)
{
    start();
    // The first trial: the second condition, from its second initial length,
    // with the window's defaults where the file left cells empty.
    EXPECT_EQ(ui.labels[ControlId::Label32], "試行 1 / 4　試行を記録中: r.csv");
    EXPECT_EQ(ui.type, 0);
    EXPECT_EQ(ui.texts[ControlId::Edit11], "30");
    EXPECT_EQ(ui.texts[ControlId::Edit12], "12");
    EXPECT_EQ(logic->lengthControl().value(), 250);

    logic->lengthControl().step(StepDirection::Up);
    logic->run(&FormLogic::Button2Click);
    EXPECT_EQ(ui.labels[ControlId::Label32], "試行 2 / 4　試行を記録中: r.csv");
    EXPECT_EQ(ui.type, 1);
    EXPECT_EQ(ui.texts[ControlId::Edit11], "$0F");
    EXPECT_EQ(ui.texts[ControlId::Edit12], "150"); // the default again, not the last condition's
    EXPECT_EQ(logic->lengthControl().value(), 100);
    logic->lengthControl().step(StepDirection::Up);
    logic->lengthControl().step(StepDirection::Up);
    logic->run(&FormLogic::Button2Click);
    logic->run(&FormLogic::Button2Click);
    EXPECT_TRUE(ui.notices.empty());
    logic->run(&FormLogic::Button2Click); // the fourth trial ends: so does the experiment
    EXPECT_EQ(ui.labels[ControlId::Label32], "試行 4 / 4　試行を記録中: r.csv");
    EXPECT_EQ(ui.notices, std::vector<std::string>{"実験が終わりました（4 試行）。"});
    EXPECT_TRUE(logic->experimentEnded());

    // No trial after the end, and closing then ends none.
    logic->run(&FormLogic::Button2Click);
    logic->close();
    // clang-format off
    EXPECT_EQ(recordedRows(), (std::vector<std::string>{
        "angles.csv 2 1 4242 1 4 stacked 30 12 250 descending 251 1 next_trial",
        "angles.csv 1 1 4242 2 4 brentano 15 150 100 ascending 102 2 next_trial",
        "angles.csv 2 1 4242 3 4 stacked 30 12 50 ascending 50 0 next_trial",
        "angles.csv 1 1 4242 4 4 brentano 15 150 250 descending 250 0 next_trial",
    }));
    // clang-format on
    EXPECT_EQ(ui.notices.size(), 1u);
}

TEST_F(Experiment, AResumedRunStartsAfterTheTrialsFinishedBeforeAndSaysSo)
{
    start(2);
    EXPECT_EQ(ui.labels[ControlId::Label32], "試行 3 / 4（前回の続き）　試行を記録中: r.csv");
    EXPECT_EQ(logic->lengthControl().value(), 50); // the third trial's initial length
    logic->run(&FormLogic::Button2Click);
    logic->run(&FormLogic::Button2Click);
    EXPECT_TRUE(logic->experimentEnded());
    // clang-format off
    EXPECT_EQ(recordedRows(), (std::vector<std::string>{
        "angles.csv 2 1 4242 3 4 stacked 30 12 50 ascending 50 0 next_trial",
        "angles.csv 1 1 4242 4 4 brentano 15 150 250 descending 250 0 next_trial",
    }));
    // clang-format on
}

TEST_F(Experiment, ClosingEarlyEndsTheTrialInProgressAsClosed)
{
    start();
    logic->run(&FormLogic::Button2Click);
    logic->lengthControl().step(StepDirection::Down);
    logic->close();
    ASSERT_EQ(sink.rows.size(), 2u);
    EXPECT_EQ(summary(sink.rows[1]), "angles.csv 1 1 4242 2 4 brentano 15 150 100 ascending 99 0 closed");
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(Experiment, LocksTheSettingsTheGroupAndTheDrawButtonAndAtTheEndTheTrials)
{
    start();
    const std::vector<std::string> log = takeLog();
    std::vector<std::string> disabled;
    for (const std::string& entry : log)
        if (entry.starts_with("disable "))
            disabled.push_back(entry.substr(8));
    EXPECT_EQ(
        disabled,
        (std::vector<std::string>{"Button1", "Edit1", "Edit2", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                                  "Edit10", "Edit11", "RadioGroup1", "Edit12", "Edit4", "Edit13"}));
    const int passes = logic->drawPassCount();
    logic->dispatch(ControlId::Button1, ControlEvent::Click);
    logic->dispatch(ControlId::RadioGroup1, ControlEvent::Click);
    EXPECT_EQ(logic->drawPassCount(), passes);
    for (int i = 0; i < 4; ++i)
        logic->run(&FormLogic::Button2Click);
    EXPECT_TRUE(logic->locked(ControlId::SpinEdit1));
    EXPECT_TRUE(logic->locked(ControlId::Button2));
    EXPECT_FALSE(logic->locked(ControlId::Button3));
    EXPECT_FALSE(logic->locked(ControlId::Edit3));
}

// A judgment trial shows its length without digits and takes ↑/↓ as the
// answer, which ends it; an adjustment trial between them is as ever.
TEST_F(Experiment, AJudgmentTrialHidesItsLengthAndTheAnswerStartsTheNext)
{
    plan.conditions = readConditions("method,comparison-length,repetitions\n"
                                     "constant,140,1\nconstant,150,1\nconstant,160,1\n,,1\n",
                                     "levels.csv");
    plan.schedule = {{0, 1, false}, {3, 1, true}, {2, 1, false}};
    start();
    EXPECT_EQ(logic->trialMethod(), TrialMethod::Constant);
    EXPECT_EQ(logic->lengthControl().value(), 140);
    EXPECT_EQ(ui.labels[ControlId::Label7], "矢印↑↓キーで判断");
    EXPECT_TRUE(logic->locked(ControlId::Button2));
    std::vector<std::string> log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "show 140"), 0) << "no digit of the length is shown";
    EXPECT_EQ(std::count(log.begin(), log.end(), "disable Button2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "participant 外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ "
                         "キーを押してください。 | 試行 1 / 3"),
              1);

    const int passes = logic->drawPassCount();
    logic->dispatch(ControlId::Button2, ControlEvent::Click); // no skipping a judgment
    EXPECT_EQ(logic->drawPassCount(), passes);
    logic->lengthControl().step(StepDirection::Up); // 「長い」: the adjustment trial starts
    EXPECT_EQ(logic->trialMethod(), TrialMethod::Adjustment);
    EXPECT_EQ(logic->lengthControl().value(), 250);
    EXPECT_EQ(ui.labels[ControlId::Label7], "矢印↑↓キーで調整");
    EXPECT_FALSE(logic->locked(ControlId::Button2));
    log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "show 250"), 1);
    logic->lengthControl().step(StepDirection::Down);
    logic->run(&FormLogic::Button2Click);

    logic->lengthControl().textEdited("999"); // typing answers nothing and changes nothing
    EXPECT_EQ(logic->lengthControl().value(), 160);
    logic->lengthControl().step(StepDirection::Down); // 「短い」 to the last trial: the end
    EXPECT_TRUE(logic->experimentEnded());
    EXPECT_EQ(ui.notices, std::vector<std::string>{"実験が終わりました（3 試行）。"});
    logic->lengthControl().step(StepDirection::Down);

    std::vector<std::string> rows;
    for (const RecordRow& row : sink.rows) {
        std::string text;
        for (const std::string_view name :
             {"condition", "method", "initial_length", "series", "final_length", "constant_error", "steps_up",
              "steps_down", "comparison_length", "response", "ended_by"})
            for (std::size_t i = 0; i < kRecordColumnCount; ++i)
                if (recordColumnName(i) == name)
                    text += (text.empty() ? "" : " ") + (row.cells[i].empty() ? "-" : row.cells[i]);
        rows.push_back(text);
    }
    // clang-format off
    EXPECT_EQ(rows, (std::vector<std::string>{
        "1 constant 140 - 140 - 0 0 140 longer answered",
        "4 adjustment 250 descending 249 99 0 1 - - next_trial",
        "3 constant 160 - 160 - 0 0 160 shorter answered",
    }));
    // clang-format on
}

// The participant screen's keys reach the logic as the window's would; a
// key the system repeats never answers twice, and Esc asks before it stops.
TEST_F(Experiment, TheParticipantScreensKeysAnswerOnceAndEscAsksFirst)
{
    plan.conditions = readConditions("method,comparison-length,repetitions\n"
                                     "constant,140,1\nconstant,150,1\nconstant,160,1\n,,1\n",
                                     "levels.csv");
    plan.schedule = {{0, 1, false}, {1, 1, false}, {3, 1, false}};
    start();
    const auto press = [this](ParticipantKey key, bool repeat = false) {
        return pressParticipantKey(*logic, key, repeat);
    };
    EXPECT_EQ(press(ParticipantKey::Enter), ParticipantAction::None); // a judgment is not skipped
    EXPECT_EQ(logic->experimentTrialsStarted(), 1U);
    press(ParticipantKey::Down);
    press(ParticipantKey::Down, true); // still held as the next trial starts
    EXPECT_EQ(logic->experimentTrialsStarted(), 2U);
    EXPECT_EQ(press(ParticipantKey::Escape), ParticipantAction::AskToStop);
    press(ParticipantKey::Up);
    EXPECT_EQ(logic->lengthControl().value(), 50); // the adjustment trial, from initial-length-1
    press(ParticipantKey::Up);
    press(ParticipantKey::Up, true); // a held key steps an adjustment on
    EXPECT_EQ(logic->lengthControl().value(), 52);
    press(ParticipantKey::Enter);
    EXPECT_TRUE(logic->experimentEnded());
    EXPECT_EQ(press(ParticipantKey::Escape), ParticipantAction::Close);
    ASSERT_EQ(sink.rows.size(), 3U);
    EXPECT_EQ(sink.rows[0][RecordColumn::Response], "shorter");
    EXPECT_EQ(sink.rows[1][RecordColumn::Response], "longer");
    EXPECT_EQ(sink.rows[2][RecordColumn::FinalLength], "52");
}

/// The cells of every row written so far that tell an adaptive presentation.
std::vector<std::string> adaptiveRows(const std::vector<RecordRow>& written)
{
    std::vector<std::string> rows;
    for (const RecordRow& row : written) {
        std::string text;
        for (const std::string_view name :
             {"condition", "method", "comparison_length", "initial_length", "final_length", "series", "track",
              "repetition", "response", "reversal", "step", "categories", "reversals", "max_trials",
              "discard", "scheduled", "planned", "ended_by"})
            for (std::size_t i = 0; i < kRecordColumnCount; ++i)
                if (recordColumnName(i) == name)
                    text += (text.empty() ? "" : " ") + (row.cells[i].empty() ? "-" : row.cells[i]);
        rows.push_back(text);
    }
    return rows;
}

/// One limits condition in three categories, step 4 from 92 and 108 around
/// a standard of 100, in the file's order.
ExperimentPlan threeCategoryLimits()
{
    return planExperiment(
        readConditions("method,step,categories,shaft-length,initial-length-1,initial-length-2\n"
                       "limits,4,3,100,92,108\n",
                       "limits.csv"),
        "limits.csv", ScheduleOrder::File, 5);
}

// A series of the method of limits runs whole in three categories: Space
// answers 「同じ」, the answer shows the next length at once, and Label32
// counts the series.
TEST_F(Experiment, ALimitsRunShowsEachSeriesWholeAndRecordsIt)
{
    plan = threeCategoryLimits();
    start();
    EXPECT_EQ(logic->trialMethod(), TrialMethod::Limits);
    EXPECT_EQ(ui.labels[ControlId::Label32], "系列 1 / 2　試行を記録中: r.csv");
    EXPECT_EQ(ui.labels[ControlId::Label33], "短ければ↓、同じならSpace。");
    EXPECT_EQ(ui.labels[ControlId::Label7], "↑↓キーとSpaceで判断");
    EXPECT_TRUE(logic->locked(ControlId::Button2));
    std::vector<std::string> log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         "participant 外向図形が内向図形より長く見えたら ↑ キー、短く見えたら ↓ キー、"
                         "同じに見えたらスペースキーを押してください。 | 系列 1 / 2"),
              1);
    // 「短い」 below 98, 「同じ」 to 102, 「長い」 above.
    std::vector<std::int32_t> shown;
    std::vector<std::string> progress;
    while (!logic->experimentEnded()) {
        const std::int32_t length = logic->lengthControl().value();
        shown.push_back(length);
        progress.push_back(ui.labels[ControlId::Label32]);
        ASSERT_LE(shown.size(), 20U);
        if (length < 98)
            logic->lengthControl().step(StepDirection::Down);
        else if (length <= 102)
            logic->lengthControl().answerSame();
        else
            logic->lengthControl().step(StepDirection::Up);
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{108, 104, 100, 96, 92, 96, 100, 104}));
    EXPECT_EQ(progress[3], "系列 1 / 2　試行を記録中: r.csv");
    EXPECT_EQ(progress[4], "系列 2 / 2　試行を記録中: r.csv");
    EXPECT_EQ(ui.notices, std::vector<std::string>{"実験が終わりました（8 試行）。"});
    // clang-format off
    EXPECT_EQ(adaptiveRows(sink.rows), (std::vector<std::string>{
        "1 limits 108 108 108 descending 1 1 longer - 4 3 - - - 1 - answered",
        "1 limits 104 104 104 descending 1 1 longer - 4 3 - - - 2 - answered",
        "1 limits 100 100 100 descending 1 1 same - 4 3 - - - 3 - answered",
        "1 limits 96 96 96 descending 1 1 shorter - 4 3 - - - 4 - answered",
        "1 limits 92 92 92 ascending 2 1 shorter - 4 3 - - - 5 - answered",
        "1 limits 96 96 96 ascending 2 1 shorter - 4 3 - - - 6 - answered",
        "1 limits 100 100 100 ascending 2 1 same - 4 3 - - - 7 - answered",
        "1 limits 104 104 104 ascending 2 1 longer - 4 3 - - - 8 - answered",
    }));
    // clang-format on
}

// A rerun replays the answers recorded before and shows the presentation
// after them, as the course would have gone on.
TEST_F(Experiment, AResumedLimitsRunGoesOnAtThePresentationAfterItsAnswers)
{
    plan = threeCategoryLimits();
    answered = {Judgment::Longer, Judgment::Longer, Judgment::Same, Judgment::Shorter, Judgment::Shorter};
    start();
    EXPECT_EQ(logic->lengthControl().value(), 96); // the ascending series' second presentation
    EXPECT_EQ(ui.labels[ControlId::Label32], "系列 2 / 2（前回の続き）　試行を記録中: r.csv");
    logic->lengthControl().step(StepDirection::Down);
    EXPECT_EQ(logic->lengthControl().value(), 100);
    ASSERT_EQ(sink.rows.size(), 1U);
    EXPECT_EQ(adaptiveRows(sink.rows).front(),
              "1 limits 96 96 96 ascending 2 1 shorter - 4 3 - - - 6 - answered");
}

// Staircase tracks interleave by the seed; each answer's row says whether it
// reversed its track, and the end box how each track stopped.
TEST_F(Experiment, AStaircaseRunInterleavesItsTracksAndSaysHowEachStopped)
{
    plan = planExperiment(
        readConditions("method,step,reversals,max-trials,discard,shaft-length,initial-length-1,"
                       "initial-length-2\n"
                       "staircase,2,2,4,1,100,96,104\n",
                       "stairs.csv"),
        "stairs.csv", ScheduleOrder::Random, 11);
    start();
    EXPECT_EQ(ui.labels[ControlId::Label32], "試行 1　試行を記録中: r.csv");
    EXPECT_EQ(ui.labels[ControlId::Label7], "矢印↑↓キーで判断");
    EXPECT_FALSE(logic->lengthControl().takesSame());
    logic->lengthControl().answerSame(); // two categories: Space answers nothing
    EXPECT_EQ(logic->experimentTrialsStarted(), 1U);
    while (!logic->experimentEnded()) {
        ASSERT_LE(logic->experimentTrialsStarted(), 20U);
        logic->lengthControl().step(logic->lengthControl().value() > 99 ? StepDirection::Up
                                                                        : StepDirection::Down);
    }
    EXPECT_EQ(ui.labels[ControlId::Label32], "試行 8　試行を記録中: r.csv");
    EXPECT_EQ(ui.notices,
              std::vector<std::string>{"実験が終わりました（8 試行）。\n条件 1 の系列 1: 反転 2 回で終了\n"
                                       "条件 1 の系列 2: 最大試行数 4 で終了"});
    // clang-format off
    EXPECT_EQ(adaptiveRows(sink.rows), (std::vector<std::string>{
        "1 staircase 104 104 104 descending 2 1 longer no 2 - 2 4 1 1 - answered",
        "1 staircase 96 96 96 ascending 1 1 shorter no 2 - 2 4 1 2 - answered",
        "1 staircase 102 102 102 descending 2 1 longer no 2 - 2 4 1 3 - answered",
        "1 staircase 100 100 100 descending 2 1 longer no 2 - 2 4 1 4 - answered",
        "1 staircase 98 98 98 descending 2 1 shorter yes 2 - 2 4 1 5 - answered",
        "1 staircase 98 98 98 ascending 1 1 shorter no 2 - 2 4 1 6 - answered",
        "1 staircase 100 100 100 ascending 1 1 longer yes 2 - 2 4 1 7 - answered",
        "1 staircase 98 98 98 ascending 1 1 shorter yes 2 - 2 4 1 8 - answered",
    }));
    // clang-format on
}

TEST(ParticipantLayout, CentresTheImageAndPutsTheLinesUnderIt)
{
    // clang-format off
    const struct { std::int32_t w, h, line; ParticipantLayout expected; } cases[] = {
        {1920, 1080, 24, {660, 340, 764, 800, 24}},
        {1921, 1081, 24, {660, 340, 764, 800, 24}}, // the odd pixel to the right and bottom
        {3840, 2160, 48, {1620, 880, 1328, 1400, 48}},
        { 500,  300, 20, {0, 0, 420, 450, 20}},      // smaller than the image: from the corner
    };
    // clang-format on
    for (const auto& c : cases) {
        const ParticipantLayout l = participantLayout(c.w, c.h, 600, 400, c.line);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(l.imageLeft, c.expected.imageLeft);
        EXPECT_EQ(l.imageTop, c.expected.imageTop);
        EXPECT_EQ(l.instructionTop, c.expected.instructionTop);
        EXPECT_EQ(l.progressTop, c.expected.progressTop);
        EXPECT_EQ(l.lineHeight, c.expected.lineHeight);
    }
}

// What the participant sees is what the window draws for the condition's
// settings typed in and its initial length set, and ↑ steps from there.
TEST(ExperimentScreen, EachTrialsImageIsTheConditionsOwn)
{
    const ExperimentPlan plan = twoConditions();
    ScreenlessForm experiment(
        [] { return std::make_unique<test::QueuedCoin>(std::make_shared<std::deque<int>>()); }, plan);
    experiment.click(ControlId::Button2);             // the second trial: the first condition from 100
    experiment.typeInto(ControlId::Edit11, "60");     // locked: nothing changes
    experiment.chooseFigureType(0);                   // locked too
    experiment.typeInto(ControlId::SpinEdit1, "104"); // the length is the participant's
    EXPECT_EQ(experiment.labelText(ControlId::Label32), "試行 2 / 4");

    ScreenlessForm typed(
        [] { return std::make_unique<test::QueuedCoin>(std::make_shared<std::deque<int>>()); });
    typed.chooseFigureType(1);
    typed.typeInto(ControlId::Edit11, "15");
    typed.typeInto(ControlId::SpinEdit1, "104");
    EXPECT_TRUE(test::sameImage(experiment.image(), typed.image()));
    EXPECT_TRUE(experiment.errors().empty());

    for (int i = 0; i < 3; ++i)
        experiment.click(ControlId::Button2);
    EXPECT_EQ(experiment.notices(), std::vector<std::string>{"実験が終わりました（4 試行）。"});
    const Bitmap last = experiment.image();
    experiment.typeInto(ControlId::SpinEdit1, "300"); // after the end the image stays
    experiment.click(ControlId::Button2);
    EXPECT_TRUE(test::sameImage(experiment.image(), last));
    EXPECT_EQ(experiment.notices().size(), 1u);
}

} // namespace
} // namespace ml
