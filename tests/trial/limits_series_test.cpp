// A series of the method of limits: where it goes, where it stops and the
// points it finds, all as literals (points as twice their length: 213 is
// 106.5).
#include "support/judgment_text.h"
#include "trial/limits_order.h"
#include "trial/limits_series.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ml {
namespace {

using enum LimitsEnd;
constexpr Series kUp = Series::Ascending;
constexpr Series kDown = Series::Descending;
// An empty optional stands for a point the series did not find.
constexpr std::optional<std::int64_t> kNone;

// One scripted series and all it must yield. The answers are given in order, one per presented
// length, so both strings describe the same number of trials.
struct SeriesCase {
    const char* name;
    LimitsSetup setup; // direction, start, step, minimum, maximum, categories
    const char* answers;
    const char* lengths;
    LimitsEnd end;
    // Each point is the sum of the two neighbouring lengths where the answer changed, which keeps
    // halves exact: S at 100 and L at 103 give 203, meaning 101.5. The sum of two int32 lengths
    // can pass the int32 range, hence int64. Two categories fill twiceTransition; three fill
    // twiceLower (between S and E) and twiceUpper (between E and L), whichever way the series
    // runs.
    std::optional<std::int64_t> twiceTransition, twiceLower, twiceUpper;
};

// clang-format off
const SeriesCase kSeriesCases[] = {
    {"ascending, two categories",       {kUp,   100, 2, 10, 200, 2}, "SSSSL",   "100 102 104 106 108",     Changed, 214, kNone, kNone},
    {"descending, two categories",      {kDown, 120, 2, 10, 200, 2}, "LLLLLLS", "120 118 116 114 112 110 108", Changed, 218, kNone, kNone},
    {"ascending, three categories",     {kUp,   100, 2, 10, 200, 3}, "SSEEEL",  "100 102 104 106 108 110", Changed, kNone, 206, 218},
    {"descending, three categories",    {kDown, 116, 2, 10, 200, 3}, "LLLEEES", "116 114 112 110 108 106 104", Changed, kNone, 210, 222},
    {"three categories, no 「同じ」",     {kUp,   100, 2, 10, 200, 3}, "SSL",     "100 102 104",             Changed, kNone, 206, 206},
    {"back to 「短い」 after 「同じ」",   {kUp,   100, 2, 10, 200, 3}, "SESEL",   "100 102 104 106 108",     Changed, kNone, 210, 214},
    {"「同じ」 from the start",           {kUp,   100, 2, 10, 200, 3}, "EEL",     "100 102 104",             Changed, kNone, kNone, 206},
    {"halves",                          {kUp,   100, 3, 10, 200, 2}, "SL",      "100 103",                 Changed, 203, kNone, kNone},
    {"the end answer first",            {kUp,   100, 2, 10, 200, 2}, "L",       "100",                     EndAnswerFirst, kNone, kNone, kNone},
    {"the end answer first, three",     {kDown, 120, 2, 10, 200, 3}, "S",       "120",                     EndAnswerFirst, kNone, kNone, kNone},
    {"up to the maximum",               {kUp,   104, 4, 10, 110, 2}, "SSS",     "104 108 110",             AtLimit, kNone, kNone, kNone},
    {"down to the minimum in 「同じ」",   {kDown,  20, 4, 10, 200, 3}, "LLEE",    "20 16 12 10",             AtLimit, kNone, kNone, 28},
    {"a start below the minimum",       {kUp,     5, 2, 10, 200, 2}, "SL",      "10 12",                   Changed, 22, kNone, kNone},
    {"a step past the int32 range",     {kUp,   100, INT_MAX, 10, INT_MAX, 2}, "SS", "100 2147483647",     AtLimit, kNone, kNone, kNone},
};
// clang-format on

TEST(LimitsSeries, StepsUntilTheAnswerChangesAndFindsItsPoints)
{
    // The trace names the failing row. A failed ASSERT leaves the whole test, so the rows after it
    // do not run.
    for (const SeriesCase& c : kSeriesCases) {
        SCOPED_TRACE(c.name);
        LimitsSeries series(c.setup);
        // The series must still be open before each answer, so a row fails if it ends earlier than
        // its last letter.
        for (const Judgment answer : answersOf(c.answers)) {
            ASSERT_FALSE(series.ended());
            ASSERT_TRUE(series.nextLength().has_value());
            ASSERT_TRUE(series.answer(answer));
        }
        // The lengths include the clamped ones: from 104 in steps of 4 with maximum 110, the third
        // is 110 rather than 112, and an unchanged answer there ends the series AtLimit.
        EXPECT_EQ(lengthsText(series.lengths()), c.lengths);
        EXPECT_EQ(series.end(), c.end);
        EXPECT_TRUE(series.ended());
        EXPECT_EQ(series.nextLength(), std::nullopt);
        const LimitsResult result = series.result();
        EXPECT_EQ(result.direction, c.setup.direction);
        EXPECT_EQ(result.end, c.end);
        EXPECT_EQ(result.twiceTransition, c.twiceTransition);
        EXPECT_EQ(result.twiceLower, c.twiceLower);
        EXPECT_EQ(result.twiceUpper, c.twiceUpper);
    }
}

TEST(LimitsSeries, RefusesAnswersItCannotTake)
{
    LimitsSeries series({kUp, 100, 2, 10, 200, 2});
    // A refused answer must leave no trace: no length is recorded and the same 100 is still due.
    EXPECT_FALSE(series.answer(Judgment::Same)); // two categories
    EXPECT_TRUE(series.lengths().empty());
    EXPECT_EQ(series.nextLength(), 100);
    ASSERT_TRUE(series.answer(Judgment::Shorter));
    ASSERT_TRUE(series.answer(Judgment::Longer));
    // Refusal after the end likewise keeps the recorded lengths at two.
    EXPECT_FALSE(series.answer(Judgment::Longer)); // ended
    EXPECT_EQ(lengthsText(series.lengths()), "100 102");

    // A result can be asked for while the series runs; it then says Running and holds no point,
    // since a single 「長い」 marks no change yet.
    LimitsSeries running({kDown, 120, 2, 10, 200, 3});
    ASSERT_TRUE(running.answer(Judgment::Longer));
    EXPECT_EQ(running.nextLength(), 118);
    EXPECT_EQ(running.result().end, Running);
    EXPECT_EQ(running.result().twiceUpper, kNone);
}

/// An order as text: each series as its condition (from 1), a or d, and its
/// number ("2d3").
std::string written(const std::vector<ScheduledSeries>& order)
{
    // Conditions count from 0 in the schedule but from 1 in the text, so condition 1, descending,
    // number 3 becomes "2d3".
    std::string text;
    for (const ScheduledSeries& s : order)
        text += (text.empty() ? "" : " ") + std::to_string(s.condition + 1)
            + (s.direction == Series::Ascending ? 'a' : 'd') + std::to_string(s.number);
    return text;
}

TEST(LimitsOrder, EachSeedShufflesEverySeriesOnce)
{
    // The order of the random trial schedule of the same conditions and seed
    // (TrialSchedule's "unequal repetitions"), each trial a whole series.
    // clang-format off
    const struct { std::vector<std::int32_t> repetitions; std::uint32_t seed; const char* expected; } cases[] = {
        {{1, 3}, 0, "2a2 1a1 1d1 2a3 2d2 2a1 2d3 2d1"},
        {{1},    1, "1a1 1d1"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each repetition stands for one ascending and one descending series, so {1, 3} gives 2 ×
        // (1 + 3) = 8 entries.
        const std::vector<ScheduledSeries> order = makeLimitsOrder(c.repetitions, c.seed);
        EXPECT_EQ(written(order), c.expected);
        // A second call with the same arguments must give the same order, so no random state may
        // carry over between calls.
        EXPECT_EQ(written(makeLimitsOrder(c.repetitions, c.seed)), c.expected);
    }
    // Every series of every condition once, as many ascending as descending.
    const std::vector<std::int32_t> repetitions = {3, 1, 4};
    // Counts how often each condition, direction and number occurs, whatever the order.
    std::map<std::tuple<std::size_t, Series, std::int32_t>, int> seen;
    for (const ScheduledSeries& s : makeLimitsOrder(repetitions, 77))
        ++seen[{s.condition, s.direction, s.number}];
    // 2 × (3 + 1 + 4) = 16 distinct series. This has to come before the loop below, because
    // operator[] adds missing keys and would change the size.
    EXPECT_EQ(seen.size(), 16U);
    // With 16 keys in all, finding each of the 16 expected ones exactly once also rules out extras
    // and duplicates. The inner parentheses keep the macro from splitting its argument at the
    // commas in the braces.
    for (std::size_t condition = 0; condition < repetitions.size(); ++condition)
        for (std::int32_t number = 1; number <= repetitions[condition]; ++number)
            for (const Series direction : {Series::Ascending, Series::Descending})
                EXPECT_EQ((seen[{condition, direction, number}]), 1);
}

} // namespace
} // namespace ml
