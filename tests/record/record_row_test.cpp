/*
 * Checks the text that record files are made of, without touching the disk. Cells are quoted by
 * csvField(), joined by csvLine() in the column order that recordHeader() names, and optionally
 * cut to an earlier layout's column count; defaultRecordName() builds the file's name. The
 * expected text is mostly spelled out by hand, so a column moved or renamed by accident shows up
 * here.
 */
#include "record/record_name.h"
#include "record/record_row.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

TEST(RecordRow, QuotesACellOnlyWhenRfc4180NeedsItOrSpacesWouldBeTrimmed)
{
    // clang-format off
    const struct { const char* cell; const char* written; } cases[] = {
        {"",            ""},
        {"150",         "150"},
        {"P-01 山田",    "P-01 山田"},
        {"a,b",         "\"a,b\""},
        {"say \"hi\"",  "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\n",      "\"line\n\""},
        {" 150",        "\" 150\""},
        {"150 ",        "\"150 \""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // Inside a quoted cell a quote is doubled and line ends stay as they are: say "hi" becomes
        // "say ""hi""".
        EXPECT_EQ(csvField(c.cell), c.written);
    }
}

TEST(RecordRow, HeaderNamesEveryColumnOnceInFileOrder)
{
    EXPECT_EQ(recordHeader(),
              "participant,run_start,trial,trial_start,trial_end,version,build,figure_type,"
              "shaft_length,shaft_width,gap,frame_gray,fill_gray,fin_gray,frame_width,fin_width,"
              "fin_length,fin_angle,initial_length_1,initial_length_2,initial_length,series,"
              "final_length,constant_error,duration_ms,steps_up,steps_down,typed,ended_by,"
              "display_scale,screen_width,screen_height,experiment,condition,repetition,seed,"
              "scheduled,planned,method,comparison_length,response,track,reversal,step,categories,"
              "reversals,max_trials,discard\r\n");
    // Each earlier layout ends where the columns added since begin.
    EXPECT_EQ(recordHeader(kFirstGeneration), recordHeader().substr(0, recordHeader().find(",experiment")) + "\r\n");
    // Cutting at the comma before the name removes that comma too, which leaves scheduled as the
    // last of 37 columns.
    EXPECT_EQ(recordHeader(kExperimentGeneration), recordHeader().substr(0, recordHeader().find(",planned")) + "\r\n");
    EXPECT_EQ(recordHeader(kPlannedGeneration), recordHeader().substr(0, recordHeader().find(",method")) + "\r\n");
}

TEST(RecordRow, LineJoinsQuotedCellsAndEndsWithCrLf)
{
    RecordRow row;
    row[RecordColumn::Participant] = "a,b";
    row[RecordColumn::ScreenHeight] = "1080";
    row[RecordColumn::Scheduled] = "7";
    // ScreenHeight has index 31, hence 30 commas and one more before 1080. Five more lead to
    // Scheduled at index 36, and the last 11 bring the row to 48 cells.
    EXPECT_EQ(csvLine(row), "\"a,b\"" + std::string(30, ',') + ",1080,,,,,7,,,,,,,,,,,\r\n");
    // With 32 columns the line ends at ScreenHeight, and the "7" in Scheduled is dropped.
    EXPECT_EQ(csvLine(row, columnCountOf(kFirstGeneration)), "\"a,b\"" + std::string(30, ',') + ",1080\r\n");
}

TEST(RecordName, NamesTheParticipantAndTheLocalTimeAndKeepsTheFileInItsFolder)
{
    // Adding the 540 minutes turns 10:00 into 19:00, shown as 190000; the milliseconds do not
    // appear in the name.
    const WallTime time{1765792800123, 540}; // 2025-12-15T10:00:00.123Z, at +09:00
    // clang-format off
    const struct { const char* participant; const char* name; } cases[] = {
        {"",          "muller-lyer-2025-12-15-190000.csv"},
        {"P01",       "muller-lyer-P01-2025-12-15-190000.csv"},
        {"山田",       "muller-lyer-山田-2025-12-15-190000.csv"},
        {"../../etc", "muller-lyer-.._.._etc-2025-12-15-190000.csv"},
        {"a\\b:c*?",  "muller-lyer-a_b_c__-2025-12-15-190000.csv"},
        {"x\ny\"<>|", "muller-lyer-x_y____-2025-12-15-190000.csv"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.participant);
        // Each forbidden character becomes one underscore while dots stay, so "../../etc" turns
        // into ".._.._etc" and can no longer lead out of the folder.
        EXPECT_EQ(defaultRecordName(c.participant, time), c.name);
    }
}

} // namespace
} // namespace ml
