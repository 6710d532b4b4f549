// The one-up one-down staircase: its lengths, reversals, stop and estimate as
// literals, and the random interleaving of its tracks.
#include "support/judgment_text.h"
#include "trial/staircase_interleave.h"
#include "trial/staircase_track.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ml {
namespace {

using enum StaircaseStop;

struct TrackCase {
    const char* name;
    StaircaseSetup setup; // start, step, minimum, maximum, reversals, maxTrials, discard
    const char* answers;
    const char* lengths;
    const char* reversals; // R where a presentation is one
    StaircaseStop stop;
    std::int64_t estimateSum, estimateCount; // count 0: no estimate
};

// The worked track: reversals at 104, 106, 104, 108 and 104; the mean of the
// last four 105.5, of all five 105.2.
// clang-format off
const TrackCase kTrackCases[] = {
    {"stopped by its reversals",          {110, 2, 10, 200, 5, 20, 1}, "LLLSLSSLLS", "110 108 106 104 106 104 106 108 106 104", "---RRR-R-R", Reversals, 422, 4},
    {"none discarded",                    {110, 2, 10, 200, 5, 20, 0}, "LLLSLSSLLS", "110 108 106 104 106 104 106 108 106 104", "---RRR-R-R", Reversals, 526, 5},
    {"stopped by its trials",             {110, 2, 10, 200, 6, 10, 1}, "LLLSLSSLLS", "110 108 106 104 106 104 106 108 106 104", "---RRR-R-R", MaxTrials, 422, 4},
    {"both at once: the reversals count", {110, 2, 10, 200, 5, 10, 1}, "LLLSLSSLLS", "110 108 106 104 106 104 106 108 106 104", "---RRR-R-R", Reversals, 422, 4},
    {"held at the limits",                {104, 3, 100, 110, 3, 9, 0}, "LLLSSSSSS",  "104 101 100 100 103 106 109 110 110",     "---R-----",  MaxTrials, 100, 1},
    {"no reversal after the discarded",   {110, 2, 10, 200, 5, 3, 1},  "LLS",        "110 108 106",                             "--R",        MaxTrials, 0, 0},
};
// clang-format on

TEST(StaircaseTrack, StepsAgainstEachAnswerAndStopsAtWhicheverLimitComesFirst)
{
    for (const TrackCase& c : kTrackCases) {
        SCOPED_TRACE(c.name);
        StaircaseTrack track(c.setup);
        for (const Judgment answer : answersOf(c.answers)) {
            ASSERT_FALSE(track.stopped());
            ASSERT_TRUE(track.nextLength().has_value());
            ASSERT_TRUE(track.answer(answer));
        }
        EXPECT_EQ(lengthsText(track.lengths()), c.lengths);
        std::string flags;
        for (const bool reversal : reversalFlags(track.answers()))
            flags += reversal ? 'R' : '-';
        EXPECT_EQ(flags, c.reversals);
        EXPECT_EQ(track.stop(), c.stop);
        EXPECT_EQ(track.nextLength(), std::nullopt);
        EXPECT_FALSE(track.answer(Judgment::Longer));
        const std::optional<LengthMean> estimate = track.estimate();
        EXPECT_EQ(estimate.has_value(), c.estimateCount != 0);
        if (estimate) {
            EXPECT_EQ(estimate->sum, c.estimateSum);
            EXPECT_EQ(estimate->count, c.estimateCount);
        }
    }
}

TEST(StaircaseTrack, TakesOnlyLongerOrShorter)
{
    StaircaseTrack track({90, 2, 10, 200, 5, 20, 1});
    EXPECT_FALSE(track.answer(Judgment::Same));
    EXPECT_TRUE(track.lengths().empty());
    ASSERT_TRUE(track.answer(Judgment::Shorter));
    EXPECT_EQ(track.nextLength(), 92);
    EXPECT_EQ(track.stop(), Running);
    EXPECT_EQ(track.estimate(), std::nullopt);
}

TEST(StaircaseInterleave, DrawsAmongTheRunningTracksFromTheSeed)
{
    // Seed 42 gives ScheduleRandom's published sequence, whose parities are
    // 1 1 0 1 1 0: with two tracks running each picks that track; once the
    // second has its three trials the first is left and is taken undrawn.
    const StaircaseSetup setup{110, 2, 10, 200, 5, 3, 1};
    for (int run = 0; run < 2; ++run) {
        std::vector<StaircaseTrack> tracks{StaircaseTrack(setup), StaircaseTrack(setup)};
        StaircaseInterleave interleave(42);
        std::string order;
        while (const std::optional<std::size_t> next = interleave.next(tracks)) {
            order += std::to_string(*next);
            ASSERT_TRUE(tracks[*next].answer(Judgment::Longer));
        }
        EXPECT_EQ(order, "110100");
    }

    // Many tracks: each presents exactly its trials, and no stopped one is picked.
    std::vector<StaircaseTrack> tracks;
    for (std::int32_t trials = 1; trials <= 6; ++trials)
        tracks.emplace_back(StaircaseSetup{110, 2, 10, 200, 50, trials, 0});
    StaircaseInterleave interleave(20261216);
    while (const std::optional<std::size_t> next = interleave.next(tracks))
        ASSERT_TRUE(tracks[*next].answer(Judgment::Longer));
    for (std::size_t i = 0; i < tracks.size(); ++i)
        EXPECT_EQ(tracks[i].lengths().size(), i + 1);
}

} // namespace
} // namespace ml
