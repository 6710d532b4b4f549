// Every layout of record file the programs have written stays first-class:
// each is appended to with its own columns and read back whole. A fixture of
// each generation is kept in tests/record/generations.
#include "record/record_file.h"
#include "record/record_reader.h"
#include "record/record_row.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml {
namespace {

// One layout's fixture with the values expected from it. The length of finalLengths also tells how
// many times finAngle is expected, once for each fixture row.
struct GenerationCase {
    const char* fixture;
    int generation;
    std::size_t cells; // in each row of the file
    std::vector<std::int32_t> finalLengths; // of the fixture's rows
    std::int32_t finAngle;                  // of the fixture's rows
};

// A row with every cell of today's layout filled in, as the recorder writes one.
RecordRow newRow()
{
    RecordRow row;
    // Columns not set below keep "x", such as track and comparison_length. The test still expects
    // a trial from this row, so the reader must not insist on numbers there for an adjustment.
    for (std::size_t i = 0; i < kRecordColumnCount; ++i)
        row.cells[i] = "x";
    row[RecordColumn::Participant] = "new";
    row[Setting::FigureType] = "stacked";
    // Paired by position with settings below, so both lists must change together: values[9], "30",
    // goes to Setting::FinAngle.
    const std::string values[] = {"150", "1", "150", "0", "255", "0", "1", "1", "50", "30", "50", "250"};
    const Setting settings[] = {Setting::ShaftLength, Setting::ShaftWidth, Setting::Gap,        Setting::FrameGray,
                                Setting::FillGray,    Setting::FinGray,    Setting::FrameWidth, Setting::FinWidth,
                                Setting::FinLength,   Setting::FinAngle,   Setting::InitialLength1,
                                Setting::InitialLength2};
    for (std::size_t i = 0; i < std::size(settings); ++i)
        row[settings[i]] = values[i];
    row[RecordColumn::Method] = "adjustment";
    // The numbers agree with each other: 50 plus 95 steps up and 0 down gives the final length
    // 145.
    row[RecordColumn::InitialLength] = "50";
    row[RecordColumn::Series] = "ascending";
    row[RecordColumn::FinalLength] = "145";
    row[RecordColumn::StepsUp] = "95";
    row[RecordColumn::StepsDown] = "0";
    row[RecordColumn::Typed] = "no";
    return row;
}

// Counts commas and adds one, which holds only for rows without a quoted comma, as newRow() makes
// them.
std::size_t cellsOf(const std::string& line)
{
    std::size_t n = 1;
    for (const char c : line)
        n += c == ',' ? 1 : 0;
    return n;
}

TEST(RecordGenerations, EachLayoutIsAppendedToWithItsOwnColumnsAndReadBack)
{
    // clang-format off
    const GenerationCase cases[] = {
        {"generation-1.csv", 1, 32, {132, 140}, 30},
        {"generation-2.csv", 2, 37, {136, 128}, 30},
        {"generation-3.csv", 3, 38, {126, 138}, 45},
        {"generation-4.csv", 4, 41, {121, 140}, 60},
        {"generation-5.csv", 5, 48, {104, 106}, 40},
    };
    // clang-format on
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kCurrentGeneration)) << "a fixture for each generation";
    for (const GenerationCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        const test::TempFolder folder;
        const std::string path = folder / c.fixture;
        const std::string before = test::readText(std::string(ML_GENERATIONS_FOLDER "/") + c.fixture);
        // The test appends to a copy, so the fixture itself stays as it was for the next run.
        test::writeBytes(path, {before.begin(), before.end()});
        EXPECT_EQ(before.substr(0, before.find('\n') + 1), recordHeader(c.generation));

        RecordFile file(path);
        ASSERT_EQ(file.open(), RecordFile::Status::Ready) << file.message();
        EXPECT_EQ(file.generation(), c.generation);
        // The row has today's 48 cells whatever the file's layout; for generation 1 only the first
        // 32 may be written.
        ASSERT_TRUE(file.appendRow(newRow()));

        const std::string after = test::readText(path);
        // This stops the test if the file became shorter, in which case the substr() below would
        // throw.
        ASSERT_EQ(after.substr(0, before.size()), before);
        const std::string added = after.substr(before.size());
        EXPECT_EQ(cellsOf(added), c.cells) << added;
        EXPECT_EQ(columnCountOf(c.generation), c.cells);

        RecordReader reader(path);
        std::vector<std::int32_t> lengths;
        std::vector<std::int32_t> angles;
        while (const std::optional<RecordedRow> row = reader.next()) {
            ASSERT_TRUE(row->trial) << row->leftOut;
            lengths.push_back(row->trial->finalLength);
            angles.push_back(row->trial->settings[9]); // fin_angle
        }
        std::vector<std::int32_t> expected = c.finalLengths;
        // The appended row comes last with newRow()'s own values: generation 3 should give lengths
        // 126, 138, 145 and angles 45, 45, 30.
        expected.push_back(145);
        EXPECT_EQ(lengths, expected);
        // Parentheses matter here: they make a vector of size() copies of finAngle, where braces
        // would make a list of the two numbers.
        std::vector<std::int32_t> expectedAngles(c.finalLengths.size(), c.finAngle);
        expectedAngles.push_back(30);
        EXPECT_EQ(angles, expectedAngles);
    }
}

} // namespace
} // namespace ml
