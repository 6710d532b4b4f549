// A rerun of an experiment that stopped short, into the same record file,
// goes on after the trials the file already holds as finished.
#include "experiment/experiment_plan.h"
#include "record/record_row.h"
#include "run/experiment_resume.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml {
namespace {

/// A record file in folder holding text; its path.
std::string recordFile(const test::TempFolder& folder, const std::string& text)
{
    // The name is fixed, so each case needs a folder of its own or it would overwrite the file of
    // the one before.
    const std::string path = folder / "r.csv";
    test::writeBytes(path, {text.begin(), text.end()});
    return path;
}

/// A row of today's layout with the cells that tell its run and trial.
std::string row(const std::string& participant, const std::string& experiment, const std::string& seed,
                int scheduled, const std::string& endedBy, const std::string& planned)
{
    // Sets only the cells these tests vary, by column name rather than position, so the helper
    // does not depend on the order of the columns.
    RecordRow cells;
    cells[RecordColumn::Participant] = participant;
    cells[RecordColumn::Experiment] = experiment;
    cells[RecordColumn::Seed] = seed;
    cells[RecordColumn::Scheduled] = std::to_string(scheduled);
    cells[RecordColumn::EndedBy] = endedBy;
    cells[RecordColumn::Planned] = planned;
    return csvLine(cells);
}

// A row counts only if participant, conditions file, seed and number of planned trials all match,
// and only if it ended with next_trial. The result is the highest scheduled number among those
// rows, not how many there are: a lone row for trial 4 gives 4, and rows for trials 1 and 3 give
// 3.
TEST(ExperimentResume, CountsTheTrialsOfTheSameRunFinishedBefore)
{
    ExperimentPlan plan;
    plan.name = "angles.csv";
    plan.seed = 42;
    // Four trials, to match the "4" in the rows' planned cell; the case with "6" differs in this
    // alone. The entries themselves stay at their defaults.
    plan.schedule.resize(4);
    const std::string done = "next_trial";
    // clang-format off
    const struct { const char* name; std::string rows; std::size_t finished; } cases[] = {
        {"a new file",                      "", 0},
        {"two finished, the third closed",  row("P1", "angles.csv", "42", 1, done, "4") + row("P1", "angles.csv", "42", 2, done, "4")
                                              + row("P1", "angles.csv", "42", 3, "closed", "4"), 2},
        {"another participant's",           row("P2", "angles.csv", "42", 1, done, "4"), 0},
        {"another conditions file's",       row("P1", "other.csv", "42", 1, done, "4"), 0},
        {"another seed's",                  row("P1", "angles.csv", "43", 1, done, "4"), 0},
        {"another number of trials",        row("P1", "angles.csv", "42", 1, done, "6"), 0},
        {"every trial finished",            row("P1", "angles.csv", "42", 4, done, "4"), 4},
        {"a resumed run's rows count too",  row("P1", "angles.csv", "42", 1, done, "4") + row("P1", "angles.csv", "42", 3, done, "4"), 3},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        const std::string text = recordHeader() + c.rows;
        const std::string path = recordFile(folder, text);
        EXPECT_EQ(finishedExperimentTrials(path, "P1", plan), c.finished);
    }
    // A file that cannot be opened counts as nothing finished, the same as a new one, and is not
    // an error.
    EXPECT_EQ(finishedExperimentTrials("/nonexistent/r.csv", "P1", plan), 0U);
}

/// An adaptive row: its run, trial and answer.
std::string answeredRow(const std::string& seed, int scheduled, const std::string& endedBy,
                        const std::string& method, const std::string& response)
{
    // Participant and conditions file are fixed here, since the adaptive cases vary only seed,
    // method and the answers. The planned cell is not set.
    RecordRow cells;
    cells[RecordColumn::Participant] = "P1";
    cells[RecordColumn::Experiment] = "stairs.csv";
    cells[RecordColumn::Seed] = seed;
    cells[RecordColumn::Scheduled] = std::to_string(scheduled);
    cells[RecordColumn::EndedBy] = endedBy;
    cells[RecordColumn::Method] = method;
    cells[RecordColumn::Response] = response;
    return csvLine(cells);
}

// Answers are taken for trials 1, 2, 3 and so on until a number has no answer: with rows for 1 and
// 3 only the first is used, unlike the fixed schedule above, where the highest number counts. In a
// staircase later steps depend on earlier answers, so a gap cannot be skipped. A closed trial 2 is
// no gap once a resumed run has answered it.
TEST(ExperimentResume, ReadsAnAdaptiveRunsAnswersInTheOrderPresented)
{
    // The method column makes the plan adaptive. Name and seed must equal those in answeredRow's
    // matching rows, stairs.csv and 42, or no answer would be found.
    ExperimentPlan plan = planExperiment(readConditions("method,step\nstaircase,2\n", "stairs.csv"),
                                         "stairs.csv", ScheduleOrder::Random, 42);
    const std::string a = "answered";
    const std::string s = "staircase";
    using J = Judgment;
    // clang-format off
    const struct { const char* name; std::string rows; std::vector<Judgment> answers; } cases[] = {
        {"a new file",                     "", {}},
        {"two answered, the third closed", answeredRow("42", 1, a, s, "longer") + answeredRow("42", 2, a, s, "shorter")
                                             + answeredRow("42", 3, "closed", s, ""), {J::Longer, J::Shorter}},
        {"a resumed run's rows count too", answeredRow("42", 1, a, s, "longer") + answeredRow("42", 2, "closed", s, "")
                                             + answeredRow("42", 2, a, s, "shorter") + answeredRow("42", 3, a, s, "shorter"),
                                           {J::Longer, J::Shorter, J::Shorter}},
        {"up to the first one missing",    answeredRow("42", 1, a, s, "longer") + answeredRow("42", 3, a, s, "longer"), {J::Longer}},
        {"another seed's",                 answeredRow("43", 1, a, s, "longer"), {}},
        {"another method's",               answeredRow("42", 1, a, "limits", "longer"), {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        const std::string text = recordHeader() + c.rows;
        const std::string path = recordFile(folder, text);
        EXPECT_EQ(recordedAdaptiveAnswers(path, "P1", plan), c.answers);
        // The same text given directly must yield the same answers as when read from the file.
        EXPECT_EQ(recordedAdaptiveAnswersIn(text, "P1", plan), c.answers);
        EXPECT_EQ(finishedExperimentTrials(path, "P1", plan), 0U); // no fixed schedule to count in
    }
}

} // namespace
} // namespace ml
