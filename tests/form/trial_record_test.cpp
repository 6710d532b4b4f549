/*
 * Drives FormLogic with short scripts of user actions and checks the record lines that an attached
 * TrialRecorder writes. record() builds the recorder over a clock that moves only on request and a
 * sink that keeps lines in memory, then starts the window. act() turns one script word into the
 * matching event, and summary() reduces a line to the columns that matter for a sequence. A row
 * appears only when its trial ends, by the next trial, a new figure type or closing, so a trial
 * still running when a script stops leaves none.
 */
#include "fake_front_end.h"

#include "record/record_file.h"
#include "record/record_time.h"
#include "record/trial_recorder.h"

#include <sstream>
#include <string>
#include <vector>

// What the window's trials give as record rows: the trial sequences a
// participant and an experimenter produce, each with the rows it must write.
namespace ml {
namespace {

using Rows = std::vector<std::string>;

// Both clocks follow elapsedMs, so a test sets times and durations exactly and nothing depends on
// real time.
class SteppedClock final : public RecordClock {
public:
    // The second value is the offset from UTC in minutes: 540 appears in the rows as +09:00.
    WallTime now() const override { return {1765792800000 + elapsedMs, 540}; }
    // The base differs from the wall clock's, so a duration that mixed the two clocks would come
    // out far off.
    std::int64_t monotonicMs() const override { return 5000 + elapsedMs; }
    std::int64_t elapsedMs = 0;
};

class MemorySink final : public RecordSink {
public:
    bool append(std::string_view line) override
    {
        // A refused line is not stored, and the false return is how the recorder learns of it.
        if (refuse)
            return false;
        lines.emplace_back(line);
        return true;
    }
    bool refuse = false;
    std::vector<std::string> lines;
};

// A record line split into its cells (RFC 4180, quotes undone).
std::vector<std::string> cellsOf(const std::string& line)
{
    // Starts with one empty cell, so a line with n separating commas gives n + 1 cells, empty ones
    // at the end included.
    std::vector<std::string> cells(1);
    bool quoted = false;
    // Adding to i instead of subtracting from size() keeps the unsigned arithmetic from wrapping
    // on an empty line.
    for (std::size_t i = 0; i + 2 <= line.size(); ++i) {
        const char c = line[i];
        if (i + 2 == line.size() && !quoted)
            break; // the CRLF at the end
        // Inside quotes a doubled quote stands for one, and its second half is skipped. The field
        // "a,""b""" thus reads as a,"b" in a single cell.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

std::string cell(const std::string& line, RecordColumn column)
{
    // at() throws on a line with too few cells, so a missing column fails the test instead of
    // reading past the end.
    return cellsOf(line).at(columnIndex(column));
}

/// The cell under the header's column of that name.
std::string cell(const std::string& line, std::string_view name)
{
    for (std::size_t i = 0; i < kRecordColumnCount; ++i)
        if (recordColumnName(i) == name)
            return cellsOf(line).at(i);
    // Marks the test as failed but goes on, so the other columns are still compared.
    ADD_FAILURE() << "no column " << name;
    return {};
}

class TrialRecords : public test::FormTest {
protected:
    // Starts a window with a fresh recorder, whose trial numbers begin at 1. The recorder has to
    // be attached through beforeCreate, because create() already starts the first trial; attached
    // afterwards, it would miss that start.
    void record(std::initializer_list<int> coins)
    {
        recorder = std::make_unique<TrialRecorder>(
            RunInfo{"P01", "1.0", "linux"}, sink, clock,
            [] {
                return DisplayInfo{2, 1920, 1080};
            },
            "試行の記録を 'r.csv' に書き込めません");
        // Attached before the creation event, as a front end does.
        beforeCreate = [this](FormLogic& created) { created.attachRecorder(*recorder); };
        create(coins);
    }

    /// Runs one action of a sequence, by its script word.
    void act(const std::string& action)
    {
        std::istringstream words(action);
        std::string verb, arg, text;
        words >> verb >> arg;
        // Takes the rest of the line and drops just the one separating blank. Further blanks
        // belong to the text: "set Edit1  120" with two blanks types " 120".
        std::getline(words, text);
        if (!text.empty())
            text.erase(0, 1);
        LengthControl& length = logic->lengthControl();
        if (verb == "up" || verb == "down") {
            length.step(verb == "up" ? StepDirection::Up : StepDirection::Down);
        } else if (verb == "arrow") {
            // A press and release with no time between them is a click, which makes one step and
            // is counted like a key's.
            ArrowHold& arrow = length.arrow(arg == "up" ? StepDirection::Up : StepDirection::Down);
            arrow.press();
            arrow.release(true);
        } else if (verb == "type") {
            // The argument is the whole text after the edit, so "type 1", "type 14", "type 148"
            // are three stages of one entry.
            length.textEdited(arg);
        } else if (verb == "set") {
            // Names other than Edit1 and Edit4 end up in Edit10, so a script that sets another
            // control needs a branch of its own here. No handler runs.
            ui.texts[arg == "Edit1"       ? ControlId::Edit1
                         : arg == "Edit4" ? ControlId::Edit4
                                          : ControlId::Edit10]
                = text;
        } else if (verb == "next") {
            // The coin has to be queued before the event, since the trial start draws it.
            queueCoins({std::stoi(arg)});
            logic->run(&FormLogic::Button2Click);
        } else if (verb == "figure") {
            queueCoins({std::stoi(arg)});
            // Switches between types 0 and 1 before the event, because the handler asks the front
            // end for the type.
            ui.type = 1 - ui.type;
            logic->run(&FormLogic::RadioGroup1Click);
        } else if (verb == "draw") {
            logic->run(&FormLogic::Button1Click);
        } else if (verb == "wait") {
            clock.elapsedMs += std::stoll(arg);
        } else if (verb == "close") {
            logic->close();
        } else {
            ADD_FAILURE() << "no action " << action;
        }
    }

    /// The columns a sequence is judged by, as "name=value" words.
    static std::string summary(const std::string& line)
    {
        std::string out;
        for (const std::string_view name :
             {"trial", "figure_type", "shaft_length", "fin_length", "initial_length_1", "initial_length",
              "series", "final_length", "constant_error", "duration_ms", "steps_up", "steps_down", "typed",
              "ended_by"}) {
            if (!out.empty())
                out += ' ';
            // An empty cell stays visible as "series=", so a blank value is compared like the
            // others.
            out += std::string(name) + '=' + cell(line, name);
        }
        return out;
    }

    Rows summaries() const
    {
        Rows rows;
        for (const std::string& line : sink.lines)
            rows.push_back(summary(line));
        return rows;
    }

    SteppedClock clock;
    MemorySink sink;
    std::unique_ptr<TrialRecorder> recorder;
};

// The constant error is the final length minus the standard as last drawn: 50 - 150 = -100, or 50
// - 100 = -50 once $64 (100) has been drawn. A series is ascending when the initial length lies
// below the standard, as 50 does, and descending from 250. In the first case the waits add up to
// 2500 + 500 = 3000 ms, and keys and arrow clicks together make three steps each way.
TEST_F(TrialRecords, EachSequenceGivesItsRows)
{
    // The opening columns of a trial run with the default settings, shared by the rows that do not
    // change them.
    const std::string run = "trial=1 figure_type=stacked shaft_length=150 fin_length=50 initial_length_1=50 ";
    // clang-format off
    const struct { const char* what; std::vector<std::string> actions; Rows rows; } cases[] = {
        {"keys and arrows, then the next trial",
         {"wait 2500", "up", "up", "arrow up", "down", "arrow down", "arrow down", "wait 500", "next 1"},
         {run + "initial_length=50 series=ascending final_length=50 constant_error=-100 duration_ms=3000 steps_up=3 steps_down=3 typed=no ended_by=next_trial"}},
        {"typed text, descending series",
         {"next 1", "type 1", "type 14", "type 148", "wait 40", "close"},
         {run + "initial_length=50 series=ascending final_length=50 constant_error=-100 duration_ms=0 steps_up=0 steps_down=0 typed=no ended_by=next_trial",
          "trial=2 figure_type=stacked shaft_length=150 fin_length=50 initial_length_1=50 initial_length=250 series=descending final_length=148 constant_error=-2 duration_ms=40 steps_up=0 steps_down=0 typed=yes ended_by=closed"}},
        {"a figure type change ends the trial; the next is drawn as brentano",
         {"up", "figure 0", "down", "close"},
         {run + "initial_length=50 series=ascending final_length=51 constant_error=-99 duration_ms=0 steps_up=1 steps_down=0 typed=no ended_by=figure_type",
          "trial=2 figure_type=brentano shaft_length=150 fin_length=50 initial_length_1=50 initial_length=50 series=ascending final_length=49 constant_error=-101 duration_ms=0 steps_up=0 steps_down=1 typed=no ended_by=closed"}},
        {"the last draw pass decides: a setting changed and drawn",
         {"set Edit1 $64", "draw", "set Edit1 999", "set Edit4 40", "next 0"},
         {"trial=1 figure_type=stacked shaft_length=100 fin_length=50 initial_length_1=50 initial_length=50 series=ascending final_length=50 constant_error=-50 duration_ms=0 steps_up=0 steps_down=0 typed=no ended_by=next_trial"}},
        {"a failed draw keeps the texts as typed",
         {"set Edit10 5O", "up", "set Edit1  120", "close"},
         {"trial=1 figure_type=stacked shaft_length=150 fin_length=5O initial_length_1=50 initial_length=50 series=ascending final_length=51 constant_error=-99 duration_ms=0 steps_up=1 steps_down=0 typed=no ended_by=closed"}},
        {"a trial start that fails at its initial length still ends the trial before it",
         {"set Edit4 abc", "next 0", "up", "close"},
         {run + "initial_length=50 series=ascending final_length=50 constant_error=-100 duration_ms=0 steps_up=0 steps_down=0 typed=no ended_by=next_trial",
          "trial=2 figure_type=stacked shaft_length=150 fin_length=50 initial_length_1=abc initial_length= series= final_length=51 constant_error=-99 duration_ms=0 steps_up=1 steps_down=0 typed=no ended_by=closed"}},
        {"a standard that is no integer leaves series and error empty",
         {"set Edit1 x", "close"},
         {"trial=1 figure_type=stacked shaft_length=150 fin_length=50 initial_length_1=50 initial_length=50 series=ascending final_length=50 constant_error=-100 duration_ms=0 steps_up=0 steps_down=0 typed=no ended_by=closed"}},
        {"the same, drawn",
         {"set Edit1 x", "draw", "close"},
         {"trial=1 figure_type=stacked shaft_length=x fin_length=50 initial_length_1=50 initial_length=50 series= final_length=50 constant_error= duration_ms=0 steps_up=0 steps_down=0 typed=no ended_by=closed"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // ui outlives the cases, so the texts go back to the defaults of a new fake. The clock is
        // not set back; the durations are differences and do not mind.
        ui.texts = test::FakeFrontEnd().texts;
        ui.type = 0;
        sink.lines.clear();
        record({0});
        for (const std::string& action : c.actions)
            act(action);
        EXPECT_EQ(summaries(), c.rows);
    }
}

TEST_F(TrialRecords, ARowHoldsTheRunTheTimesTheSettingsAndTheDisplay)
{
    record({1});
    // Set after the first trial has started at zero, so the row ends 61.234 seconds after its
    // start and its duration is 61234.
    clock.elapsedMs = 61234;
    // $32 is 50 in hexadecimal, the number the row shows for the first initial length.
    act("set Edit4 $32");
    act("up");
    act("next 0");
    ASSERT_EQ(sink.lines.size(), 1u);
    // Compares the complete line, so the order of the columns, the empty cells at the end and the
    // closing CRLF are fixed too. With coin 1 the trial starts at 250; one step up makes 251, and
    // 251 - 150 gives the error of 101.
    EXPECT_EQ(sink.lines[0],
              "P01,2025-12-15T19:00:00.000+09:00,1,2025-12-15T19:00:00.000+09:00,"
              "2025-12-15T19:01:01.234+09:00,1.0,linux,stacked,150,1,150,0,255,0,1,1,50,30,50,250,"
              "250,descending,251,101,61234,1,0,no,next_trial,2,1920,1080,,,,,,,adjustment,,,,,,,,,\r\n");
}

TEST_F(TrialRecords, AContinuedRunKeepsItsStartAndNumbersOn)
{
    // This run has no source of display data and an empty error message.
    recorder = std::make_unique<TrialRecorder>(RunInfo{"P01", "1.0", "web"}, sink, clock, nullptr, "");
    // Four trials are already done, so the one that create() starts is number 5. The call has to
    // come before create() for that reason.
    recorder->continueRun("2025-12-15T18:30:00.250+09:00", 4);
    beforeCreate = [this](FormLogic& created) { created.attachRecorder(*recorder); };
    create({0});
    act("next 1");
    act("close");
    ASSERT_EQ(sink.lines.size(), 2u);
    for (const auto& [line, trial] : {std::pair{sink.lines[0], "5"}, std::pair{sink.lines[1], "6"}}) {
        EXPECT_EQ(cell(line, RecordColumn::RunStart), "2025-12-15T18:30:00.250+09:00");
        EXPECT_EQ(cell(line, RecordColumn::Trial), trial);
    }
    EXPECT_EQ(recorder->runStart(), "2025-12-15T18:30:00.250+09:00");
}

TEST_F(TrialRecords, NothingIsWrittenWhileATrialRunsAndAClosedRunWritesNoMore)
{
    record({0});
    act("up");
    act("draw");
    EXPECT_TRUE(sink.lines.empty());
    act("close");
    // The first close has ended the run, so the second finds no trial to write.
    act("close");
    EXPECT_EQ(sink.lines.size(), 1u);
}

TEST_F(TrialRecords, AnUnwritableRecordGivesOneErrorBoxAndTheExperimentGoesOn)
{
    record({0});
    sink.refuse = true;
    act("up");
    act("next 1");
    EXPECT_EQ(ui.errors, std::vector<std::string>{"試行の記録を 'r.csv' に書き込めません"});
    EXPECT_EQ(ui.reportedInside, std::vector<bool>{false});
    // The refused row does not hold up the trial start: coin 1 still brings the length to 250.
    EXPECT_EQ(logic->lengthControl().value(), 250);
    act("next 0");
    act("close");
    // Two more trials have ended unwritten since, without a second message.
    EXPECT_EQ(ui.errors.size(), 1u);
    EXPECT_TRUE(sink.lines.empty());

    // Rows kept meanwhile are written, in order, once the file takes them again.
    sink.refuse = false;
    // Calls the recorder directly, as the window has been closed. Three rows were kept back, the
    // first with the final length 51 and the third ended by closing; the trial started and ended
    // here makes the fourth.
    recorder->startTrial(TrialEnding::NextTrial, 0, {});
    recorder->endRun(0, {});
    ASSERT_EQ(sink.lines.size(), 4u);
    EXPECT_EQ(cell(sink.lines[0], RecordColumn::FinalLength), "51");
    EXPECT_EQ(cell(sink.lines[2], RecordColumn::EndedBy), "closed");
}

TEST_F(TrialRecords, WithoutARecorderTheWindowDoesExactlyWhatItDid)
{
    create({0});
    takeLog();
    logic->lengthControl().step(StepDirection::Up);
    // Closing without a recorder is allowed and logs nothing, so the expected log is that of the
    // step alone.
    logic->close();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"show 51", "refresh", "focus SpinEdit1"}));
    EXPECT_TRUE(ui.errors.empty());
}

} // namespace
} // namespace ml
