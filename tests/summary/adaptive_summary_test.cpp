// The adaptive methods' summary from rows as the record reader gives them:
// how rows make series and tracks, which are left out and why, and the
// staircase's picture.
#include "platform/canvas/bitmap.h"
#include "summary/adaptive_summary.h"
#include "summary/adaptive_table.h"
#include "summary/staircase_plot.h"
#include "summary/summary_image.h"
#include "summary/summary_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml::summary {
namespace {

// Path of the staircase record file, passed in as a macro when the test is built; without that
// definition this source does not compile.
const std::string kStaircaseFixture = ML_STAIRCASE_FIXTURE;

/// A limits presentation of P01's first run: standard 100, step 2; a series
/// from below the standard is ascending.
RecordedTrial shown(std::int32_t track, int trial, std::int32_t length, Judgment answer)
{
    RecordedTrial t;
    t.participant = "P01";
    t.runStart = "2026-12-19T10:00:00.000+09:00";
    t.trial = std::to_string(trial);
    // The place runs one ahead of the trial number, as if a header took the first line. Trial 1
    // becomes r.csv:2, the place that the expected notes quote.
    t.where = "r.csv:" + std::to_string(trial + 1);
    t.figureType = "stacked";
    // The first value is the standard. The cases start at 96, below it, so their series ascend and
    // Longer is the answer that ends them.
    t.settings = {100, 1, 150, 0, 255, 0, 1, 1, 50, 40};
    t.method = TrialMethod::Limits;
    t.comparisonLength = t.finalLength = length;
    t.response = answer;
    t.track = track;
    t.step = 2;
    // With two categories Same is not a possible answer, which the second case relies on.
    t.categories = 2;
    return t;
}

// The rows must agree with the series that their first length, step and answers imply. Shorter at
// 96 and Longer at 98 put the point halfway, at 97. A second length of 100 breaks the step of 2,
// and a row after Longer follows a series that has already ended. A series that merely lacks its
// end answer is consistent, so it gets the other kind of note.
TEST(AdaptiveSummary, SeriesThatTheMethodCouldNotHaveRunAreLeftOutWithANote)
{
    constexpr Judgment S = Judgment::Shorter;
    constexpr Judgment L = Judgment::Longer;
    constexpr Judgment E = Judgment::Same;
    // clang-format off
    const struct { const char* what; std::vector<RecordedTrial> rows; std::string point; std::string note; } cases[] = {
        {"a step of 4 where the row says 2",
         {shown(1, 1, 96, S), shown(1, 2, 100, L)}, "NA",
         "participant P01, figure_type=stacked: series 1 of run 1 (r.csv:2) left out: its lengths and reversals do "
         "not follow from its first length, step and answers"},
        {"「同じ」 with two categories",
         {shown(1, 1, 96, S), shown(1, 2, 98, E)}, "NA",
         "participant P01, figure_type=stacked: series 1 of run 1 (r.csv:2) left out: its lengths and reversals do "
         "not follow from its first length, step and answers"},
        {"a row after the end answer",
         {shown(1, 1, 96, S), shown(1, 2, 98, L), shown(1, 3, 100, L)}, "NA",
         "participant P01, figure_type=stacked: series 1 of run 1 (r.csv:2) left out: its lengths and reversals do "
         "not follow from its first length, step and answers"},
        {"rows out of order are put in trial order",
         {shown(1, 2, 98, L), shown(1, 1, 96, S)}, "97.0000", ""},
        {"a series stopped short of its end answer stands at its limit",
         {shown(1, 1, 96, S), shown(1, 2, 98, S)}, "NA",
         "participant P01, figure_type=stacked: 1 of 1 series left out without a transition point: 1 at the "
         "length limit"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AdaptiveSummary summary = summariseAdaptive(c.rows, TrialMethod::Limits);
        // All rows share one participant and figure type, so one entry is expected; stopping here
        // keeps the index below in range.
        ASSERT_EQ(summary.limits.size(), 1u);
        EXPECT_EQ(summary.limits[0].figures.pse, c.point);
        // The whole list is compared, so an empty note in a case means no notes at all, not one
        // blank note.
        EXPECT_EQ(summary.notes,
                  c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
    }
}

TEST(AdaptiveSummary, StaircasePictureShowsEachTracksLengthsReversalsAndEstimate)
{
    const AdaptiveSummary summary
        = summariseAdaptive(readRecordFiles(
                                {kStaircaseFixture}, [](const std::string&, const std::string&) {}, false),
                            TrialMethod::Staircase);
    const Bitmap image = drawSummary(layOutStaircase(summary));
    // The pixel positions below hold for this exact size, so a different layout stops the test
    // here.
    ASSERT_EQ(image.width(), 882);
    ASSERT_EQ(image.height(), 446);
    // The length axis runs 90 … 110 over rows 344 … 68 (13.8 rows a pixel of
    // length), presentations 0 … 10 across 92 … 420.
    // clang-format off
    const struct { const char* what; int x, y; Rgb color; } pixels[] = {
        {"standard 100: row 206",                    100, 206, 0x909090},
        {"estimate 105.5: row 130, a dash",           76, 130, 0xE69F00}, {"the estimate's dash ends", 83, 130, 0xE69F00},
        {"the estimate's gap",                        84, 130, 0xFFFFFF},
        {"from above: the first length 110",         125,  68, 0xE69F00},
        {"from above: reversal at 104, hollow",      223, 151, 0xFFFFFF}, {"its rim", 219, 151, 0xE69F00},
        {"from below: its reversal at 94, filled",   190, 289, 0xE69F00},
        {"no estimate from below: no line at 94",    100, 289, 0xFFFFFF},
    };
    // clang-format on
    for (const auto& p : pixels) {
        SCOPED_TRACE(p.what);
        // A length L lies on row 344 − 13.8 × (L − 90), so 105.5 gives 130.1, row 130, and 104
        // gives 150.8, row 151. Presentation n lies on column 92 + 32.8 × n, so the fourth is at
        // 223. The rim, sampled at 219, is 4 columns from that centre.
        EXPECT_EQ(image.pixel(p.x, p.y), p.color);
    }
}

} // namespace
} // namespace ml::summary
