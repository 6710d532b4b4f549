#include "trial/schedule_random.h"
#include "trial/trial_schedule.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ml {
namespace {

// The generator's published reference (the PCG demo, seed 42, stream 54):
// every build, whatever its processor or library, must give these bits.
TEST(ScheduleRandom, GivesThePublishedSequence)
{
    ScheduleRandom random(42, 54);
    const std::array<std::uint32_t, 6> expected
        = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t value : expected)
        EXPECT_EQ(random.next(), value);
}

TEST(ScheduleRandom, BelowStaysInItsRangeAndReachesEachValue)
{
    ScheduleRandom random(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const std::uint32_t value = random.below(3);
        ASSERT_LT(value, 3U);
        ++seen[value];
    }
    for (const int count : seen)
        EXPECT_GT(count, 50);
    EXPECT_EQ(random.below(1), 0U);
}

/// A schedule as text: each trial as its condition (from 1), its repetition
/// and a or b for the first or the second initial length ("2.1b").
std::string written(const std::vector<ScheduledTrial>& trials)
{
    std::string text;
    for (const ScheduledTrial& trial : trials) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(trial.condition + 1) + '.' + std::to_string(trial.repetition)
            + (trial.fromSecond ? 'b' : 'a');
    }
    return text;
}

struct ScheduleCase {
    const char* name;
    std::vector<std::int32_t> repetitions;
    ScheduleOrder order;
    std::uint32_t seed;
    const char* expected;
};

// The orders are pinned as literals: the same file and seed must run the same
// trials in the same order in every build (this program runs under Wine, qemu
// and Node.js too), and a record's seed must replay its session.
// clang-format off
const ScheduleCase kScheduleCases[] = {
    {"one condition, once", {1}, ScheduleOrder::Random, 1, 
     "1.1a 1.1b"},
    {"four conditions twice", {2, 2, 2, 2}, ScheduleOrder::Random, 20261216, 
     "1.2a 3.1b 2.2b 2.2a 3.2a 4.1b 2.1b 4.2a 1.1b 3.2b 4.1a 4.2b 1.1a 2.1a 1.2b 3.1a"},
    {"same file, other seed", {2, 2, 2, 2}, ScheduleOrder::Random, 20261217, 
     "2.1a 2.1b 1.2b 4.1b 4.2a 2.2a 3.2b 3.2a 3.1b 1.2a 3.1a 2.2b 4.2b 1.1a 1.1b 4.1a"},
    {"unequal repetitions", {1, 3}, ScheduleOrder::Random, 0, 
     "2.2a 1.1a 1.1b 2.3a 2.2b 2.1a 2.3b 2.1b"},
    {"file order", {2, 1, 3}, ScheduleOrder::File, 5, 
     "1.1b 1.1a 1.2b 1.2a 2.1b 2.1a 3.1b 3.1a 3.2b 3.2a 3.3b 3.3a"},
    {"file order, other seed", {2, 1, 3}, ScheduleOrder::File, 6, 
     "1.1a 1.1b 1.2a 1.2b 2.1b 2.1a 3.1b 3.1a 3.2b 3.2a 3.3b 3.3a"},
};
// clang-format on

TEST(TrialSchedule, EachSeedGivesItsOwnBalancedOrder)
{
    for (const ScheduleCase& c : kScheduleCases) {
        SCOPED_TRACE(c.name);
        const std::vector<ScheduledTrial> trials = makeSchedule(c.repetitions, c.order, c.seed);
        EXPECT_EQ(written(trials), c.expected);
        // Balance: each condition's every repetition once from each initial length.
        std::map<std::string, int> seen;
        for (const ScheduledTrial& trial : trials)
            ++seen[std::to_string(trial.condition) + '.' + std::to_string(trial.repetition)
                   + (trial.fromSecond ? 'b' : 'a')];
        std::size_t total = 0;
        for (std::size_t condition = 0; condition < c.repetitions.size(); ++condition) {
            total += 2 * static_cast<std::size_t>(c.repetitions[condition]);
            for (std::int32_t r = 1; r <= c.repetitions[condition]; ++r) {
                EXPECT_EQ((seen[std::to_string(condition) + '.' + std::to_string(r) + 'a']), 1);
                EXPECT_EQ((seen[std::to_string(condition) + '.' + std::to_string(r) + 'b']), 1);
            }
        }
        EXPECT_EQ(trials.size(), total);
    }
}

// A judgment row's repetitions are single trials (all "a"), shuffled in with
// the adjustment rows' pairs; a file of adjustment rows alone keeps its order.
TEST(TrialSchedule, JudgmentRowsAddOneTrialPerRepetition)
{
    const ScheduleRow rows[] = {{1, true}, {3, false}, {2, false}};
    EXPECT_EQ(written(makeSchedule(rows, ScheduleOrder::Random, 20261218)), "2.3a 2.1a 3.1a 1.1a 1.1b 3.2a 2.2a");
    EXPECT_EQ(written(makeSchedule(rows, ScheduleOrder::File, 20261218)), "1.1a 1.1b 2.1a 2.2a 2.3a 3.1a 3.2a");
    const ScheduleRow pairs[] = {{2, true}, {2, true}, {2, true}, {2, true}};
    EXPECT_EQ(written(makeSchedule(pairs, ScheduleOrder::Random, 20261216)), kScheduleCases[1].expected);
}

TEST(TrialSchedule, TheLargestScheduleIsWhole)
{
    const std::vector<std::int32_t> repetitions(50, 100); // 50 conditions × 100 × 2 = 10 000 trials
    const std::vector<ScheduledTrial> trials = makeSchedule(repetitions, ScheduleOrder::Random, 99);
    ASSERT_EQ(trials.size(), 10000U);
    std::vector<int> perCondition(50);
    int fromSecond = 0;
    for (const ScheduledTrial& trial : trials) {
        ++perCondition[trial.condition];
        fromSecond += trial.fromSecond ? 1 : 0;
    }
    EXPECT_EQ(fromSecond, 5000);
    for (const int count : perCondition)
        EXPECT_EQ(count, 200);
}

} // namespace
} // namespace ml
