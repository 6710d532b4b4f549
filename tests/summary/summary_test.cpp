// The summary of trial records: how trials are grouped and named, the
// table's numbers, and the key parts of the picture in both formats.
#include "platform/canvas/bitmap.h"
#include "summary/summary_conditions.h"
#include "summary/summary_figures.h"
#include "summary/summary_image.h"
#include "summary/summary_plot.h"
#include "summary/summary_records.h"
#include "summary/summary_svg.h"
#include "summary/summary_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml::summary {
namespace {

// Two participants (P01 and 佐藤), fin angles 30 and 60, ascending and
// descending series, and one trial with no figure (line 8).
const std::string kFixture = ML_SUMMARY_FIXTURE;

// 1335/8 is 166.875, a tie at the second decimal, and goes up to 166.88; −1/200 goes away from
// zero to −0.01. 1/201 is just under the tie and prints as zero without a sign, even when a plus
// is asked for. The last numerator, about −2.1e15, needs 64 bits.
TEST(Summary, MeansAreRoundedHalfAwayFromZeroInIntegers)
{
    // clang-format off
    const struct { std::int64_t numerator, denominator; bool plus; const char* text; } cases[] = {
        {1335, 8, false, "166.88"},  {-7, 2, false, "-3.50"},  {1, 200, false, "0.01"},
        {-1, 200, true, "-0.01"},    {1, 201, true, "0.00"},   {-1, 201, true, "0.00"},
        {5, 1, true, "+5.00"},       {400, 3, false, "133.33"}, {-2147483648LL * 1000000, 1000000, false, "-2147483648.00"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fixedDecimal(c.numerator, c.denominator, c.plus), c.text);
    }
}

// Builds a trial with the fields that grouping and averaging read, on a standard of 150. Trials
// made with the same type, fin length and angle fall into one condition.
RecordedTrial trial(std::string participant, std::string type, std::int32_t finLength, std::int32_t angle,
                    std::int32_t finalLength, bool ascending)
{
    RecordedTrial t;
    t.participant = std::move(participant);
    t.figureType = std::move(type);
    // The order matters: the standard comes first, where withStandard replaces it, and the fin
    // length and fin angle come last.
    t.settings = {150, 1, 150, 0, 255, 0, 1, 1, finLength, angle};
    t.finalLength = finalLength;
    t.ascending = ascending;
    return t;
}

// A condition's name lists just the settings that differ between the trials, or the figure type
// when none does. Stacked sorts before brentano, so types do not follow the alphabet, and −5, 20,
// 100 are ordered as numbers; as text, 100 would come before 20.
TEST(Summary, ConditionsAreOrderedAndNamedByTheSettingsThatDiffer)
{
    const struct {
        const char* name;
        std::vector<RecordedTrial> trials;
        std::vector<std::string> conditions;
    } cases[] = {
        {"one condition: its figure type",
         {trial("a", "brentano", 50, 30, 140, true)},
         {"figure_type=brentano"}},
        {"the type alone",
         {trial("a", "brentano", 50, 30, 140, true), trial("a", "stacked", 50, 30, 140, true)},
         {"figure_type=stacked", "figure_type=brentano"}},
        {"numbers in order, not as text",
         {trial("a", "stacked", 50, 100, 1, true), trial("b", "stacked", 50, 20, 1, true),
          trial("a", "stacked", 50, -5, 1, false)},
         {"fin_angle=-5", "fin_angle=20", "fin_angle=100"}},
        {"type, then columns in file order",
         {trial("a", "brentano", 40, 30, 1, true), trial("a", "stacked", 50, 30, 1, true),
          trial("a", "stacked", 40, 60, 1, true)},
         {"figure_type=stacked,fin_length=40,fin_angle=60", "figure_type=stacked,fin_length=50,fin_angle=30",
          "figure_type=brentano,fin_length=40,fin_angle=30"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Summary summary = summarise(c.trials);
        std::vector<std::string> names;
        // Names are collected in the summary's own order, so the comparison below checks the
        // sorting as well as the naming.
        for (const SummaryCondition& condition : summary.conditions)
            names.push_back(conditionName(condition));
        EXPECT_EQ(names, c.conditions);
    }
}

// Takes the trial by value and returns the changed copy, so it can wrap a call of trial() inside a
// case's list.
RecordedTrial withStandard(RecordedTrial t, std::int32_t standard)
{
    t.settings[0] = standard;
    return t;
}

/// Each participant's count of trials the n-th prime, so that the common
/// denominator of their means outgrows 128 bits.
std::vector<RecordedTrial> primeCountedClass()
{
    std::vector<RecordedTrial> trials;
    int found = 0;
    // Runs until thirty primes are found, 2 to 113. Their product is about 3.2e46, while 128 bits
    // reach about 3.4e38.
    for (int candidate = 2; found < 30; ++candidate) {
        bool prime = true;
        // Trial division up to the square root; once a divisor is found, prime stays false for the
        // rest of the loop.
        for (int d = 2; d * d <= candidate; ++d)
            prime = prime && candidate % d != 0;
        if (!prime)
            continue;
        ++found;
        // Lengths alternate between 140 and 141, so the sum shares no factor with the prime count
        // and the mean's denominator cannot shrink: for 3 trials it is 421/3. The first trial is
        // the one ascending trial.
        for (int i = 0; i < candidate; ++i)
            trials.push_back(trial("p" + std::to_string(found), "stacked", 50, 30, 140 + i % 2, i == 0));
    }
    return trials;
}

// Participants weigh the same however many trials they have: 132 and 142 average to 137, and the
// magnitude is (150 − 137) / 150 = 8.67 %. The ascending and descending means average just the
// participants who have such trials: in the third case b has no ascending one, so pse_asc is (133
// + 140.5) / 2 = 136.75. Names that are empty or contain a space are printed in quotes.
TEST(Summary, ClassFiguresAverageTheParticipantsMeans)
{
    const struct {
        const char* name;
        std::vector<RecordedTrial> trials;
        const char* classRows;       // classTable without its header
        const char* participantRows; // participantTable without its header
    } cases[] = {
        // a: 132, b: 142 (trials pooled would give 138); sd 7.071, se 5.
        {"different numbers of trials",
         {trial("a", "stacked", 50, 30, 130, true), trial("a", "stacked", 50, 30, 134, false),
          trial("b", "stacked", 50, 30, 140, true), trial("b", "stacked", 50, 30, 141, false),
          trial("b", "stacked", 50, 30, 145, false)},
         "figure_type=stacked       150             2  137.00  7.07  5.00           8.67   135.00    "
         "138.50\n",
         "a            figure_type=stacked       2  132.00          12.00\n"
         "b            figure_type=stacked       3  142.00           5.33\n"},
        {"one participant: no spread",
         {trial("a", "brentano", 50, 30, 140, true), trial("a", "brentano", 50, 30, 150, false)},
         "figure_type=brentano       150             1  145.00  NA  NA           3.33   140.00    150.00\n",
         "a            figure_type=brentano       2  145.00           3.33\n"},
        // 133.67, 136, 140.5 → 136.72, sd 3.473, se 2.005; above the standard: a negative magnitude.
        {"conditions differing in two settings",
         {trial("a", "stacked", 40, 60, 133, true), trial("a", "stacked", 40, 60, 134, false),
          trial("a", "stacked", 40, 60, 134, false), trial("b", "stacked", 40, 60, 136, false),
          trial("c d", "stacked", 40, 60, 140, true), trial("c d", "stacked", 40, 60, 141, true),
          trial("a", "stacked", 50, 30, 152, true), trial("a", "stacked", 50, 30, 153, false)},
         "fin_length=40,fin_angle=60       150             3  136.72  3.47  2.01           8.85   136.75    "
         "135.00\n"
         "fin_length=50,fin_angle=30       150             1  152.50    NA    NA          -1.67   152.00    "
         "153.00\n",
         "a            fin_length=40,fin_angle=60       3  133.67          10.89\n"
         "a            fin_length=50,fin_angle=30       2  152.50          -1.67\n"
         "b            fin_length=40,fin_angle=60       1  136.00           9.33\n"
         "\"c d\"        fin_length=40,fin_angle=60       2  140.50           6.33\n"},
        {"no ascending series, a standard of 0",
         {withStandard(trial("", "stacked", 50, 30, 0, false), 0),
          withStandard(trial("", "stacked", 50, 30, 2, false), 0),
          withStandard(trial("b", "stacked", 50, 30, 1, false), 0)},
         "figure_type=stacked         0             2  1.00  0.00  0.00             NA       NA      1.00\n",
         "\"\"           figure_type=stacked       2  1.00             NA\n"
         "b            figure_type=stacked       1  1.00             NA\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Summary summary = summarise(c.trials);
        const std::string classes = classTable(summary);
        const std::string people = participantTable(summary);
        // Cuts off the header by starting after the first line break, so the cases hold data rows
        // alone, spacing included.
        EXPECT_EQ(classes.substr(classes.find('\n') + 1), c.classRows);
        EXPECT_EQ(people.substr(people.find('\n') + 1), c.participantRows);
    }

    // Thirty participants with 2, 3, 5 … 113 trials: no figure of the class
    // can be worked out exactly in 128 bits, so none is given, rather than a
    // wrapped one; each participant's own still is.
    const Summary primes = summarise(primeCountedClass());
    const ConditionFigures figures = conditionFigures(primes.conditions.at(0));
    EXPECT_EQ(figures.participants, 30u);
    // Joining the four texts checks them in one comparison: each has to be NA to give this result.
    EXPECT_EQ(figures.pse + figures.sd + figures.se + figures.magnitude, "NANANANA");
    const std::vector<ParticipantFigures> own = participantFigures(primes);
    // The index 29 below needs all thirty entries, so a different number stops the test.
    ASSERT_EQ(own.size(), 30u);
    // The last entry is p30, who has 113 trials. Sorted as text, p9 with its 23 trials would stand
    // last instead.
    EXPECT_EQ(own[29].trials, 113);
    EXPECT_EQ(own[29].pse, "140.50"); // 57 × 140 + 56 × 141 over 113 = 140.4956
}

// Both files go through one call and are summarised together, so participants from either count
// towards the same conditions. For 30° the three means average to 133.78, and the magnitude is
// (150 − 133.78) / 150 = 10.81 %.
TEST(Summary, RecordFilesOfEitherHeaderAddUpAlike)
{
    // Its header has the columns a later version appends (an experiment's
    // schedule), read as the recorder's own.
    const std::string later = ML_SUMMARY_LATER_FIXTURE;
    const Summary summary = summarise(readRecordFiles(
        {kFixture, later}, [](const std::string&, const std::string&) {}, false));
    // 30°: P01 135.50, 佐藤 134.33, P03 131.50.
    EXPECT_EQ(classTable(summary),
              "condition     standard  participants     pse    sd    se  magnitude_pct  pse_asc  pse_desc\n"
              "fin_angle=30       150             3  133.78  2.06  1.19          10.81   129.67    136.83\n"
              "fin_angle=60       150             2  145.25  0.35  0.25           3.17   143.50    149.00\n");
}

// A length L lies on row 402 − 13.28 × (L − 125): 131 gives 322.3, row 322, and 140 gives 202.8,
// row 203. The standard is sampled on row 71, because on row 70 its gaps show the grid line of 150
// instead of white.
TEST(Summary, PictureShowsStandardMeansAndEachTrialsMark)
{
    const Bitmap image = drawSummary(layOutSummary(summarise(readRecordFiles(
        {kFixture}, [](const std::string&, const std::string&) {}, false))));
    // The sampled positions depend on this size, so a changed layout ends the test before the
    // pixels are read.
    ASSERT_EQ(image.width(), 702);
    ASSERT_EQ(image.height(), 480);
    // The axis runs 125 … 150 over rows 402 … 70: 13.28 rows a pixel of length.
    // clang-format off
    const struct { const char* what; int x, y; Rgb color; } pixels[] = {
        {"standard 150: a dash",                64, 71, 0x606060}, {"standard: its dash ends", 71, 71, 0x606060},
        {"standard: a gap",                     72, 71, 0xFFFFFF}, {"standard: next column, in step", 232, 71, 0x606060},
        {"the 150 grid line in the gap",        72, 70, 0xE6E6E6},
        {"30°'s mean 134.8: row 272",          148, 272, 0x000000}, {"mean bar: 3 rows", 148, 273, 0x000000},
        {"mean bar: not 4",                    148, 274, 0xFFFFFF}, {"60°'s mean 145.33: row 132", 316, 132, 0x000000},
        {"P01 ascending 131: filled",           88, 322, 0xE69F00}, {"P01 131: disc's edge", 92, 322, 0xE69F00},
        {"P01 131: beyond the disc",            93, 322, 0xFFFFFF}, {"P01 descending 140: hollow", 88, 203, 0xFFFFFF},
        {"P01 140: its rim",                    91, 203, 0xE69F00}, {"participant 2 ascending 128", 208, 362, 0x56B4E9},
        {"the axis",                            63, 300, 0x000000}, {"a tick at 125",   57, 402, 0x000000},
    };
    // clang-format on
    for (const auto& p : pixels) {
        SCOPED_TRACE(p.what);
        // Pairs of neighbouring samples pin down edges: a disc centred on column 88 is still
        // coloured at 92 and white at 93, so its radius is 4, and the dash ends between columns 71
        // and 72.
        EXPECT_EQ(image.pixel(p.x, p.y), p.color);
    }
}

TEST(Summary, SvgHoldsThePicturesElementsAndAnyParticipantsName)
{
    // The first name holds characters with a meaning in XML as well as non-ASCII text. The two
    // trials share their figure type and differ in fin angle, which makes two conditions named by
    // the angle.
    const Summary summary = summarise(
        {trial("佐藤 & <co>", "stacked", 50, 30, 140, true), trial("P02", "stacked", 50, 60, 150, false)});
    const SummaryPlot plot = layOutSummary(summary);
    const std::string svg = summarySvg(plot);
    // Counts the places where a text occurs. The search resumes one character after the last
    // match, so overlapping matches would count too, and it stops when nothing more is found.
    const auto count = [&svg](const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(part); at != std::string::npos; at = svg.find(part, at + 1))
            ++n;
        return n;
    };
    // The XML declaration has to be the very first thing in the document, so the start is checked
    // and not just its presence.
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    // The drawing's size must come from the same layout that placed its elements.
    EXPECT_NE(
        svg.find("width=\"" + std::to_string(plot.width) + "\" height=\"" + std::to_string(plot.height)),
        std::string::npos);
    EXPECT_EQ(count("class=\"standard\""), 3u); // one per condition, one in the legend
    // Marks: the two trials, the descending one's white middle, and the
    // legend's four (its descending one hollow too).
    EXPECT_EQ(count("class=\"mark\""), 8u);
    // Searching from the closing bracket of the start tag to the end tag matches the whole text of
    // an element. The ampersand and angle brackets must appear as entities, or the document would
    // not parse.
    EXPECT_EQ(count(">#1 佐藤 &amp; &lt;co&gt;</text>"), 1u);
    EXPECT_EQ(count(">#2 P02</text>"), 1u);
    // The figure type is the same in both trials, so it must not appear as a condition label; the
    // fin angle, which differs, labels its condition once.
    EXPECT_EQ(count(">figure_type=stacked"), 0u);
    EXPECT_EQ(count(">fin_angle=30</text>"), 1u);
}

} // namespace
} // namespace ml::summary
