#include "trial/trial_random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace ml {
namespace {

using namespace std::chrono;

// 4000 fair flips have a standard deviation of sqrt(4000) / 2 ≈ 31.6 ones, so a
// bound of 400 is more than 12 standard deviations: it cannot fail by chance.
// Seeded from the clock as a run is; the seed is printed so that a failure can
// be replayed with makeSeededRandom.
TEST(TrialRandom, OverManyTrialsBothInitialLengthsOccurAboutEquallyOften)
{
    const std::uint32_t seed = timeOfDaySeed(std::chrono::system_clock::now());
    SCOPED_TRACE("seed " + std::to_string(seed));
    RecordProperty("seed", std::to_string(seed));
    const auto random = makeSeededRandom(seed);
    constexpr int flips = 4000;
    int ones = 0;
    for (int i = 0; i < flips; ++i) {
        const int r = random->next();
        ASSERT_TRUE(r == 0 || r == 1) << "flip " << i << " gave " << r;
        ones += r;
    }
    EXPECT_GT(ones, 0);
    EXPECT_LT(ones, flips);
    EXPECT_LT(std::abs(ones - flips / 2), 400) << ones << " ones";
}

// The first trial of a run takes the first flip after seeding, so across runs
// its fairness rests on how the seeds of nearby or spread-out moments mix.
TEST(TrialRandom, TheFirstFlipOfARunIsFairAcrossSeeds)
{
    const struct {
        const char* seeds;
        std::uint32_t first;
        std::uint32_t step;
    } cases[] = {
        // clang-format off
        { "runs started a millisecond apart", 0, 1 },
        { "runs spread over the day", 0, 21600 },
        { "runs around noon", 43200000, 7 },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seeds);
        constexpr int runs = 4000;
        int ones = 0;
        for (int i = 0; i < runs; ++i)
            ones += makeSeededRandom(c.first + static_cast<std::uint32_t>(i) * c.step)->next();
        EXPECT_LT(std::abs(ones - runs / 2), 400) << ones << " ones";
    }
}

TEST(TrialRandom, EqualSeedsGiveEqualSequences)
{
    const auto a = makeSeededRandom(12345);
    const auto b = makeSeededRandom(12345);
    std::vector<int> fromA;
    std::vector<int> fromB;
    for (int i = 0; i < 64; ++i) {
        fromA.push_back(a->next());
        fromB.push_back(b->next());
    }
    EXPECT_EQ(fromA, fromB);
}

TEST(TrialRandom, TheSeedIsTheMillisecondOfTheDay)
{
    const sys_days day = year{2024} / March / 15;
    const struct {
        const char* moment;
        system_clock::time_point at;
        std::uint32_t seed;
    } cases[] = {
        // clang-format off
        { "midnight", day, 0 },
        { "one millisecond later", day + 1ms, 1 },
        { "12:34:56.789", day + 12h + 34min + 56s + 789ms, 45296789 },
        { "the day's last millisecond", day + 23h + 59min + 59s + 999ms, 86399999 },
        { "the next midnight", day + 24h, 0 },
        { "the epoch", system_clock::time_point {}, 0 },
        { "just before the epoch", system_clock::time_point {} - 1ms, 86399999 },
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        EXPECT_EQ(timeOfDaySeed(c.at), c.seed);
    }
}

} // namespace
} // namespace ml
