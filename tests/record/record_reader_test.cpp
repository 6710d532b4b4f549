// Record files read back: the columns found by the header's names, so that a
// file whose header orders them otherwise or adds some is read alike, and a
// header without one of today's columns is no record file.
#include "record/record_reader.h"
#include "record/record_row.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ml {
namespace {

// One trial as --record writes it, cell by cell in today's column order.
const std::vector<std::string> kCells = {
    "P01",        "2026-12-15T14:03:53.120+09:00",
    "1",          "",
    "",           "1.0",
    "linux",      "stacked",
    "150",        "1",
    "150",        "0",
    "255",        "0",
    "1",          "1",
    "50",         "30",
    "50",         "250",
    "50",         "ascending",
    "140",        "-10",
    "9000",       "90",
    "0",          "no",
    "next_trial", "1",
    "1920",       "1080",
    "angles.csv", "2",
    "1",          "20261216",
    "5",          "8",
    "adjustment", "",
    "",           "",
    "",           "",
    "",           "",
    "",           "",
};
// The same trial as written before experiments: without their columns.
const std::vector<std::string> kPlainCells(kCells.begin(), kCells.begin() + columnCountOf(kFirstGeneration));

// Joins cells with commas and ends the row with CR LF. Nothing is quoted, so a cell holding a
// comma or a quote would shift the columns after it.
std::string line(const std::vector<std::string>& cells)
{
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i == 0 ? "" : ",") + cells[i];
    return text + "\r\n";
}

// Today's header names in file order, as a fresh list that a test may reorder, rename or cut
// without touching another test's copy.
std::vector<std::string> todaysNames()
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kRecordColumnCount; ++i)
        names.emplace_back(recordColumnName(i));
    return names;
}

/// Each row as the reader gives it, or the fault that ended the file.
std::vector<std::string> readAll(const std::string& contents)
{
    const test::TempFolder folder;
    test::writeBytes(folder / "r.csv", {contents.begin(), contents.end()});
    std::vector<std::string> out;
    // The constructor and next() both stand inside the try, so a fault in the header and one in a
    // later row are reported alike. Rows read before the fault stay in the list, with the fault as
    // its last entry.
    try {
        RecordReader reader(folder / "r.csv");
        while (const std::optional<RecordedRow> row = reader.next()) {
            // Keeps only what follows the last colon, with the colon, as in ":2". The path before
            // it lies in a temporary folder and would differ from run to run.
            const std::string where = row->where.substr(row->where.rfind(':'));
            if (!row->trial) {
                // A row left out does not end the reading, unlike a fault: its reason takes the
                // row's place in the list and the loop goes on.
                out.push_back(where + " left out: " + row->leftOut);
                continue;
            }
            const RecordedTrial& t = *row->trial;
            std::string settings;
            for (const std::int32_t value : t.settings)
                settings += ' ' + std::to_string(value);
            // Each setting brings its own leading space. An empty participant therefore leaves two
            // spaces after the line number, as in ":3  brentano", which the jsPsych cases rely on.
            out.push_back(where + ' ' + t.participant + ' ' + t.figureType + settings + " final "
                          + std::to_string(t.finalLength) + (t.ascending ? " ascending" : " descending"));
        }
    } catch (const RecordFault& fault) {
        out.push_back(fault.where.substr(fault.where.rfind(':')) + " fault: " + fault.message);
    }
    return out;
}

TEST(RecordReader, FindsTheColumnsByTheHeadersNames)
{
    // The ten numbers after the figure are the settings from shaft_length to fin_angle. The two
    // lengths that follow them in kCells, 50 and 250, are not among the trial's settings and so do
    // not show up here.
    const std::string kTrial = " P01 stacked 150 1 150 0 255 0 1 1 50 30 final 140 ascending";
    // Today's columns backwards, with a column of a later version in the middle.
    std::vector<std::string> names = todaysNames();
    std::vector<std::string> cells = kCells;
    // Names and cells are reversed together, so each cell still stands under its own name. A
    // reader that went by position would take screen sizes and the like for settings.
    std::reverse(names.begin(), names.end());
    std::reverse(cells.begin(), cells.end());
    // The extra name and its cell go in at the same index, which keeps the two lists aligned and
    // makes 49 columns. The case with kCells under this header then has one cell too few and must
    // end in a fault.
    names.insert(names.begin() + 5, "added_later");
    cells.insert(cells.begin() + 5, "x");
    std::vector<std::string> descending = cells;
    // Finds the cell by its value, so its place in the reversed row need not be known. The values
    // are wrapped in std::string because std::replace takes both as one type, and literals of
    // different lengths have different types.
    std::replace(descending.begin(), descending.end(), std::string("ascending"), std::string("descending"));
    std::vector<std::string> noFigure = cells;
    std::replace(noFigure.begin(), noFigure.end(), std::string("stacked"), std::string("none"));

    // clang-format off
    const struct { const char* name; std::string contents; std::vector<std::string> rows; } cases[] = {
        {"today's file",              recordHeader() + line(kCells),
            {":2" + kTrial}},
        {"reordered, a column added", line(names) + line(cells) + line(descending) + line(noFigure),
            {":2" + kTrial, ":3 P01 stacked 150 1 150 0 255 0 1 1 50 30 final 140 descending",
             ":4 left out: figure_type 'none' draws no figure"}},
        {"a row of today's cells only",line(names) + line(kCells),
            {":2 fault: the header has 49 cells, this row 48"}},
        {"a file written before experiments", recordHeader(kFirstGeneration) + line(kPlainCells),
            {":2" + kTrial}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing whole lists also catches a row too many or a row silently dropped, not just a
        // wrong value.
        EXPECT_EQ(readAll(c.contents), c.rows);
    }
}

// The first case meets every condition and is the one unadjusted trial. The next three break a
// single condition each: a step up and a step down that cancel out, typing that leaves 250 as it
// was, and a length that went from 250 to 251 with no step counted. The last is an ordinary trial,
// 50 plus 90 steps up giving 140.
TEST(RecordReader, ATrialIsUnadjustedOnlyWithoutStepsOrTypingAndAtItsInitialLength)
{
    // clang-format off
    const struct { const char* name; const char* up; const char* down; const char* typed; const char* initial;
                   const char* final; bool adjusted; } cases[] = {
        {"closed at once",              "0", "0", "no",  "250", "250", false},
        {"up and back down",            "1", "1", "no",  "250", "250", true},
        {"typed the same length",       "0", "0", "yes", "250", "250", true},
        {"moved without a step counted", "0", "0", "no",  "250", "251", true},
        {"stepped",                     "90", "0", "no", "50",  "140", true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> cells = kCells;
        cells[columnIndex(RecordColumn::StepsUp)] = c.up;
        cells[columnIndex(RecordColumn::StepsDown)] = c.down;
        cells[columnIndex(RecordColumn::Typed)] = c.typed;
        cells[columnIndex(RecordColumn::InitialLength)] = c.initial;
        // The other cells keep their values from kCells, so constant_error stays -10 even where
        // the final length is 250. The row must still be read as a trial.
        cells[columnIndex(RecordColumn::FinalLength)] = c.final;
        const test::TempFolder folder;
        const std::string contents = recordHeader() + line(cells);
        test::writeBytes(folder / "r.csv", {contents.begin(), contents.end()});
        RecordReader reader(folder / "r.csv");
        const std::optional<RecordedRow> row = reader.next();
        // Checks the row and then its trial, since the next line dereferences both.
        ASSERT_TRUE(row && row->trial);
        EXPECT_EQ(row->trial->adjusted, c.adjusted);
    }
}

TEST(RecordReader, AHeaderLackingOrRepeatingOneOfTodaysColumnsIsNoRecordFile)
{
    const std::vector<std::string> kRefused
        = {":1 fault: not a trial record file (the header is not the one --record writes)"};
    // The experiment's columns may be missing (older files), not repeated.
    for (std::size_t i = 0; i < kRecordColumnCount; ++i) {
        // From index 32 on, the columns came after the first layout. Files without them are still
        // read, so for these only the repeated name is tried.
        if (i >= columnCountOf(kFirstGeneration)) {
            std::vector<std::string> repeated = todaysNames();
            repeated.push_back(repeated[i]);
            std::vector<std::string> repeatedCells = kCells;
            // The row grows along with the header. With equal cell counts, the refusal can only
            // come from the repeated name and not from a row of the wrong width.
            repeatedCells.push_back(kCells[i]);
            SCOPED_TRACE(repeated[i]);
            EXPECT_EQ(readAll(line(repeated) + line(repeatedCells)), kRefused);
            continue;
        }
        std::vector<std::string> lacking = todaysNames();
        std::vector<std::string> cells = kCells;
        // Copied before the erase below, which moves the following names down by one; a reference
        // to lacking[i] would then give the next column's name.
        const std::string name = lacking[i];
        lacking.erase(lacking.begin() + static_cast<std::ptrdiff_t>(i));
        // Removes the matching cell too, so that the row stays as wide as its header and every
        // other cell stays under its name.
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        std::vector<std::string> renamed = todaysNames();
        // Same number of columns in the same order with one name changed, which shows that a
        // column in the right place under another name does not count.
        renamed[i] += "_old";
        std::vector<std::string> repeated = todaysNames();
        repeated.push_back(name);
        std::vector<std::string> repeatedCells = kCells;
        repeatedCells.push_back(kCells[i]);
        SCOPED_TRACE(name);
        EXPECT_EQ(readAll(line(lacking) + line(cells)), kRefused);
        EXPECT_EQ(readAll(line(renamed) + line(kCells)), kRefused);
        EXPECT_EQ(readAll(line(repeated) + line(repeatedCells)), kRefused);
    }
}

// jsPsych's CSV of a timeline, as jsPsych.data.get().csv() writes it: every
// cell quoted, jsPsych's own columns among the trial type's, trials of other
// types in between, and no participant or typed column.
TEST(RecordReader, ReadsTheJsPsychTrialTypesRowsOfJsPsychsCsv)
{
    // The columns follow the trial type's data, not today's layout: participant, typed and the
    // experiment's columns are absent, and stimulus and trial_type have no counterpart in a record
    // file. The reader has to accept this set of names as well.
    const std::string kHeader
        = "\"rt\",\"stimulus\",\"trial_type\",\"trial_index\",\"figure_type\",\"shaft_length\","
          "\"shaft_width\",\"gap\",\"frame_gray\",\"fill_gray\",\"fin_gray\",\"frame_width\",\"fin_width\","
          "\"fin_length\",\"fin_angle\",\"initial_length\",\"final_length\",\"series\",\"constant_error\","
          "\"steps_up\",\"steps_down\",\"display_scale\",\"version\",\"build\"\r\n";
    const std::string kWelcome
        = "\"2300\",\"<p>ようこそ, \"\"始め\"\"</p>\",\"html-keyboard-response\",\"0\","
          "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
          "\"\"\r\n";
    // The numbers agree: 250 minus 87 steps down is 163, which is 13 more than the shaft's 150.
    const std::string kTrial1
        = "\"5120\",\"\",\"muller-lyer\",\"1\",\"brentano\",\"150\",\"1\",\"150\",\"0\","
          "\"255\",\"0\",\"1\",\"1\",\"50\",\"750\",\"250\",\"163\",\"descending\",\"13\",\"0\",\"87\",\"2\","
          "\"1.0\",\"jspsych\"\r\n";
    // Closed without a step, so the final length equals the initial 50 and the constant error is
    // 50 - 150 = -100.
    const std::string kTrial2
        = "\"900\",\"\",\"muller-lyer\",\"2\",\"stacked\",\"150\",\"1\",\"150\",\"0\","
          "\"255\",\"0\",\"1\",\"1\",\"50\",\"30\",\"50\",\"50\",\"ascending\",\"-100\",\"0\",\"0\",\"1\","
          "\"1.0\",\"jspsych\"\r\n";
    // A header with no rows under it, so the refusal for the missing final_length has to come from
    // the header.
    const std::string kNoFinal = "\"trial_type\",\"figure_type\",\"shaft_length\",\"shaft_width\",\"gap\","
                                 "\"frame_gray\",\"fill_gray\",\"fin_gray\",\"frame_width\",\"fin_width\","
                                 "\"fin_length\",\"fin_angle\","
                                 "\"initial_length\",\"series\",\"steps_up\",\"steps_down\"\r\n";
    // clang-format off
    const struct { const char* name; std::string contents; std::vector<std::string> rows; } cases[] = {
        {"two trials among others", kHeader + kWelcome + kTrial1 + kTrial2,
            {":3  brentano 150 1 150 0 255 0 1 1 50 750 final 163 descending",
             ":4  stacked 150 1 150 0 255 0 1 1 50 30 final 50 ascending"}},
        {"no final_length", kNoFinal,
            {":1 fault: not a trial record file (the header is not the one --record writes)"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.contents), c.rows);
    }
}

} // namespace
} // namespace ml

namespace ml {
namespace {

/// Each judgment row as the reader gives it: its method, length shown and
/// answer, or why it is left out.
std::vector<std::string> readJudgments(const std::string& contents)
{
    const test::TempFolder folder;
    test::writeBytes(folder / "j.csv", {contents.begin(), contents.end()});
    // There is no try here, in contrast to readAll(): a fault leaves the function, and GoogleTest
    // reports the test as failed. Callers must pass files with a sound header and full rows.
    RecordReader reader(folder / "j.csv");
    std::vector<std::string> read;
    while (const std::optional<RecordedRow> row = reader.next()) {
        if (!row->trial) {
            // Gives the reason without the line number; the order of the entries tells which row
            // it belongs to.
            read.push_back(row->leftOut);
            continue;
        }
        const RecordedTrial& t = *row->trial;
        // An answer is optional even in a row that counts as a trial, so "none" stands for its
        // absence, and " cut off" is added when the trial was ended before an answer.
        read.push_back(std::string(methodWord(t.method)) + ' ' + std::to_string(t.comparisonLength) + ' '
                       + (t.response ? std::string(judgmentWord(*t.response)) : "none")
                       + (t.cutOff ? " cut off" : ""));
    }
    return read;
}

// A judgment row: its length shown and its answer, or why it is left out;
// in a record file, and in jsPsych's CSV, whose judgment rows leave series
// and the steps empty and time the answer as rt.
TEST(RecordReader, ReadsAJudgmentsLengthAndAnswer)
{
    // Turns the adjustment in kCells into a judgment by emptying series and constant_error and
    // filling in method, length and answer. An empty answer is accepted with the ending "closed",
    // while the unknown word "maybe" gets the row left out.
    const auto judged
        = [](const std::string& length, const std::string& response, const std::string& ending) {
              std::vector<std::string> cells = kCells;
              cells[columnIndex(RecordColumn::Series)] = "";
              cells[columnIndex(RecordColumn::ConstantError)] = "";
              cells[columnIndex(RecordColumn::EndedBy)] = ending;
              cells[columnIndex(RecordColumn::Method)] = "constant";
              // final_length stays at 140 from kCells, so "constant 160 shorter" can only come out
              // if the length is taken from comparison_length.
              cells[columnIndex(RecordColumn::ComparisonLength)] = length;
              cells[columnIndex(RecordColumn::Response)] = response;
              return line(cells);
          };
    // This header has no ended_by column. A judgment with an empty response is therefore not
    // expected as cut off, as the closed row of the record file is, but left out.
    const std::string jsPsychHeader
        = "\"rt\",\"trial_type\",\"trial_index\",\"figure_type\",\"shaft_length\","
          "\"shaft_width\",\"gap\",\"frame_gray\",\"fill_gray\",\"fin_gray\",\"frame_width\",\"fin_width\","
          "\"fin_length\",\"fin_angle\",\"initial_length\",\"final_length\",\"series\",\"steps_up\","
          "\"steps_down\",\"method\",\"comparison_length\",\"response\"\r\n";
    // The length goes into initial_length, final_length and comparison_length, and steps into both
    // step columns. The adjustment row thus carries a comparison_length of 140, yet "adjustment 0
    // none" is expected: for an adjustment the reader leaves that cell aside.
    const auto jsPsych = [](const std::string& method, const std::string& length, const std::string& response,
                            const std::string& series, const std::string& steps) {
        return "\"812\",\"muller-lyer\",\"3\",\"stacked\",\"150\",\"1\",\"150\",\"0\",\"255\",\"0\",\"1\","
               "\"1\",\"50\",\"30\",\""
            + length + "\",\"" + length + "\",\"" + series + "\",\"" + steps + "\",\"" + steps + "\",\""
            + method + "\",\"" + length + "\",\"" + response + "\"\r\n";
    };
    // clang-format off
    const struct { const char* name; std::string contents; std::vector<std::string> read; } cases[] = {
        {"a record file",
            recordHeader() + judged("140", "longer", "answered") + judged("160", "shorter", "answered")
                + judged("150", "", "closed") + judged("150", "maybe", "answered") + judged("x", "longer", "answered"),
            {"constant 140 longer", "constant 160 shorter", "constant 150 none cut off",
             "response 'maybe' is neither longer nor shorter", "comparison_length 'x' is not a number"}},
        {"jsPsych's CSV",
            jsPsychHeader + jsPsych("constant", "144", "shorter", "", "") + jsPsych("constant", "156", "longer", "", "")
                + jsPsych("adjustment", "140", "", "ascending", "3") + jsPsych("constant", "150", "", "", ""),
            {"constant 144 shorter", "constant 156 longer", "adjustment 0 none",
             "response '' is neither longer nor shorter"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readJudgments(c.contents), c.read);
    }
}

// The jsPsych trial type's data of a timeline that mixes the methods, as
// jsPsych.data.get().csv() writes them: its judgments read with their length
// and answer, its adjustment with its series; a judgment needs no series and
// no constant error.
TEST(RecordReader, ReadsTheJsPsychTrialTypesJudgments)
{
    // In contrast to the header of the test before, this one has a constant_error column, which
    // the judgments leave empty.
    const std::string kHeader = "\"rt\",\"trial_type\",\"trial_index\",\"figure_type\",\"shaft_length\",\"shaft_width\","
        "\"gap\",\"frame_gray\",\"fill_gray\",\"fin_gray\",\"frame_width\",\"fin_width\",\"fin_length\",\"fin_angle\","
        "\"initial_length\",\"final_length\",\"series\",\"constant_error\",\"steps_up\",\"steps_down\",\"build\","
        "\"method\",\"comparison_length\",\"response\"\r\n";
    // The length fills both initial_length and final_length, while comparison is passed apart so
    // that the adjustment can leave it empty. The steps are "0" here, where the judgments of the
    // test before had them empty; both forms must be read.
    const auto row = [](const std::string& length, const std::string& series, const std::string& error,
                        const std::string& method, const std::string& comparison, const std::string& response) {
        return "\"800\",\"muller-lyer\",\"0\",\"stacked\",\"150\",\"1\",\"150\",\"0\",\"255\",\"0\",\"1\",\"1\",\"50\","
               "\"30\",\"" + length + "\",\"" + length + "\",\"" + series + "\",\"" + error + "\",\"0\",\"0\","
               "\"jspsych\",\"" + method + "\",\"" + comparison + "\",\"" + response + "\"\r\n";
    };
    const std::string contents = kHeader + row("130", "", "", "constant", "130", "shorter")
        + row("170", "", "", "constant", "170", "longer") + row("50", "ascending", "-100", "adjustment", "", "");
    const test::TempFolder folder;
    test::writeBytes(folder / "j.csv", {contents.begin(), contents.end()});
    RecordReader reader(folder / "j.csv");
    std::vector<std::string> read;
    while (const std::optional<RecordedRow> r = reader.next()) {
        if (!r->trial) {
            read.push_back(r->leftOut);
            continue;
        }
        const RecordedTrial& t = *r->trial;
        // Picks the fields that mean something for the method: series and final length for an
        // adjustment, length shown and answer for a judgment.
        read.push_back(std::string(methodWord(t.method)) + ' '
                       + (t.method == TrialMethod::Adjustment
                              ? std::string(t.ascending ? "ascending " : "descending ") + std::to_string(t.finalLength)
                              : std::to_string(t.comparisonLength) + ' '
                                  + (t.response ? std::string(judgmentWord(*t.response)) : "none")));
    }
    const std::vector<std::string> expected = {"constant 130 shorter", "constant 170 longer", "adjustment ascending 50"};
    EXPECT_EQ(read, expected);
}

} // namespace
} // namespace ml

namespace ml {
namespace {

// A row of the method of limits or of a staircase: its series or track, the
// staircase's reversal and the condition's parameters as the row gives them;
// a row without its track, or a staircase's answer without its reversal, is
// left out, since the summary could not place it.
TEST(RecordReader, ReadsAnAdaptiveRowsTrackReversalAndParameters)
{
    // Builds on kCells like the judgment rows before, with the length shown fixed at 104 and the
    // step at 2. Method, answer, track, reversal and ending vary, since these decide whether a row
    // is kept.
    const auto adaptive = [](const std::string& method, const std::string& response, const std::string& track,
                             const std::string& reversal, const std::string& ending) {
        std::vector<std::string> cells = kCells;
        cells[columnIndex(RecordColumn::Series)] = "";
        cells[columnIndex(RecordColumn::ConstantError)] = "";
        cells[columnIndex(RecordColumn::EndedBy)] = ending;
        cells[columnIndex(RecordColumn::Experiment)] = "adaptive.csv";
        cells[columnIndex(RecordColumn::Method)] = method;
        cells[columnIndex(RecordColumn::ComparisonLength)] = "104";
        cells[columnIndex(RecordColumn::Response)] = response;
        cells[columnIndex(RecordColumn::Track)] = track;
        cells[columnIndex(RecordColumn::Reversal)] = reversal;
        cells[columnIndex(RecordColumn::Step)] = "2";
        // Categories is filled only for limits and discard only for a staircase. The empty cell of
        // the other method must come back as no value rather than as 0.
        cells[columnIndex(RecordColumn::Categories)] = method == "limits" ? "3" : "";
        cells[columnIndex(RecordColumn::Discard)] = method == "staircase" ? "2" : "";
        return line(cells);
    };
    // Writes a missing parameter as "-", so that it cannot be mistaken for a parameter of 0.
    const auto shown = [](const std::optional<std::int32_t>& value) {
        return value ? std::to_string(*value) : std::string("-");
    };
    // The third and fourth rows both lack a reversal. The third was closed without an answer and
    // stays a trial, while the fourth has an answer and is left out. The last row's track 0 is
    // refused, though 1 and 2 are accepted. The limits row needs no reversal at all.
    const std::string contents = recordHeader() + adaptive("limits", "same", "2", "", "answered")
        + adaptive("staircase", "longer", "1", "yes", "answered") + adaptive("staircase", "", "2", "", "closed")
        + adaptive("staircase", "shorter", "1", "", "answered") + adaptive("limits", "longer", "0", "", "answered");
    const test::TempFolder folder;
    test::writeBytes(folder / "a.csv", {contents.begin(), contents.end()});
    RecordReader reader(folder / "a.csv");
    std::vector<std::string> read;
    while (const std::optional<RecordedRow> row = reader.next()) {
        if (!row->trial) {
            read.push_back(row->leftOut);
            continue;
        }
        const RecordedTrial& t = *row->trial;
        // The reversal has three states: no value is "-", and a value is "yes" or "no". The outer
        // test must come first, because the inner one dereferences the optional.
        read.push_back(std::string(methodWord(t.method)) + ' ' + std::to_string(t.comparisonLength) + ' '
                       + (t.response ? std::string(judgmentWord(*t.response)) : "none") + " track "
                       + std::to_string(t.track) + " reversal "
                       + (t.reversal ? (*t.reversal ? "yes" : "no") : "-") + " step " + shown(t.step)
                       + " categories " + shown(t.categories) + " discard " + shown(t.discard));
    }
    const std::vector<std::string> expected = {
        "limits 104 same track 2 reversal - step 2 categories 3 discard -",
        "staircase 104 longer track 1 reversal yes step 2 categories - discard 2",
        "staircase 104 none track 2 reversal - step 2 categories - discard 2",
        "reversal '' is neither yes nor no",
        "track '0' is not a series or track number",
    };
    EXPECT_EQ(read, expected);
}

} // namespace
} // namespace ml
