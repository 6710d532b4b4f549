// The method of limits' figures, from series run through LimitsSeries with
// the answers that give their points; the expected figures are worked out by
// hand (standard 100) and every build must print these digits.
#include "summary/limits_figures.h"
#include "support/judgment_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ml::summary {
namespace {

constexpr Series kUp = Series::Ascending;
constexpr Series kDown = Series::Descending;

/// A series to run: its setup but for the categories, which are the case's,
/// and its answers as letters.
struct SeriesRun {
    Series direction;
    std::int32_t start, step, maximum;
    const char* answers;
};

struct FiguresCase {
    const char* name;
    int categories;
    std::vector<SeriesRun> series;
    // pse_asc, pse_desc, pse, sd, se, constant error, magnitude, desc − asc
    const char *pseAscending, *pseDescending, *pse, *sd, *se, *constantError, *magnitude, *difference;
    // upper and lower limen, interval of uncertainty, DL; then the note
    const char *upper, *lower, *interval, *differenceLimen, *note;
};

// clang-format off
const FiguresCase kFiguresCases[] = {
    // Transition points 107, 109, 105, 111 (step 2).
    {"two categories", 2,
     {{kUp, 100, 2, 200, "SSSSL"}, {kDown, 120, 2, 200, "LLLLLLS"}, {kUp, 100, 2, 200, "SSSL"}, {kDown, 120, 2, 200, "LLLLLS"}},
     "106.0000", "110.0000", "108.0000", "2.5820", "1.2910", "+8.0000", "-8.0000", "+4.0000",
     "", "", "", "", ""},
    // Ascending limens 103 and 109, descending 111 and 105.
    {"three categories", 3,
     {{kUp, 100, 2, 200, "SSEEEL"}, {kDown, 116, 2, 200, "LLLEEES"}},
     "106.0000", "108.0000", "107.0000", "1.4142", "1.0000", "+7.0000", "-7.0000", "+2.0000",
     "110.0000", "104.0000", "6.0000", "3.0000", ""},
    // Points 101.5, 117 and 112.5; one series at the limit, one ended at once.
    {"halves, and series without a point", 2,
     {{kUp, 100, 3, 200, "SL"}, {kUp, 100, 2, 200, "L"}, {kUp, 104, 4, 110, "SSS"}, {kDown, 120, 2, 200, "LLS"},
      {kDown, 120, 3, 200, "LLLS"}},
     "101.5000", "114.7500", "110.3333", "7.9739", "4.6037", "+10.3333", "-10.3333", "+13.2500",
     "", "", "", "",
     "2 of 5 series left out without a transition point: 1 at the length limit, 1 with the end answer first"},
    // Points 102 (limens 101, 103) and 108 (107, 109); the lower limen of
    // 「同じ」 from the start is never crossed, and one series is unfinished.
    {"three categories, a limen not crossed", 3,
     {{kUp, 100, 2, 200, "EEL"}, {kUp, 100, 2, 200, "SEL"}, {kDown, 110, 2, 200, "LES"}, {kDown, 120, 2, 200, "L"}},
     "102.0000", "108.0000", "105.0000", "4.2426", "3.0000", "+5.0000", "-5.0000", "+6.0000",
     "106.0000", "104.0000", "2.0000", "1.0000",
     "2 of 4 series left out without a transition point: 1 without crossing a limen, 1 unfinished"},
    {"no point at all", 3,
     {{kUp, 100, 2, 200, "L"}},
     "NA", "NA", "NA", "NA", "NA", "NA", "NA", "NA",
     "NA", "NA", "NA", "NA",
     "1 of 1 series left out without a transition point: 1 with the end answer first"},
};
// clang-format on

TEST(LimitsFigures, PrintsTheFiguresOfSeriesRunToTheirPoints)
{
    for (const FiguresCase& c : kFiguresCases) {
        SCOPED_TRACE(c.name);
        std::vector<LimitsResult> results;
        for (const SeriesRun& run : c.series) {
            LimitsSeries series({run.direction, run.start, run.step, 10, run.maximum, c.categories});
            for (const Judgment answer : answersOf(run.answers))
                ASSERT_TRUE(series.answer(answer));
            results.push_back(series.result());
        }
        const LimitsFigures figures = limitsFigures(results, 100, c.categories);
        EXPECT_EQ(figures.series, c.series.size());
        EXPECT_EQ(figures.pseAscending, c.pseAscending);
        EXPECT_EQ(figures.pseDescending, c.pseDescending);
        EXPECT_EQ(figures.pse, c.pse);
        EXPECT_EQ(figures.sd, c.sd);
        EXPECT_EQ(figures.se, c.se);
        EXPECT_EQ(figures.constantError, c.constantError);
        EXPECT_EQ(figures.magnitude, c.magnitude);
        EXPECT_EQ(figures.descendingMinusAscending, c.difference);
        EXPECT_EQ(figures.upperLimen, c.upper);
        EXPECT_EQ(figures.lowerLimen, c.lower);
        EXPECT_EQ(figures.uncertaintyInterval, c.interval);
        EXPECT_EQ(figures.differenceLimen, c.differenceLimen);
        EXPECT_EQ(figures.note, c.note);
    }
}

} // namespace
} // namespace ml::summary
