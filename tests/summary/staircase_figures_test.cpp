// The staircase's figures, from tracks run through StaircaseTrack; the
// expected figures are worked out by hand (standard 100).
#include "summary/staircase_figures.h"
#include "support/judgment_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ml::summary {
namespace {

using enum StaircaseStop;

// A track to run and what it must report. The answers are letters, L for longer and S for shorter,
// one for each presentation, and the estimate is the printed text or NA.
struct TrackRun {
    StaircaseSetup setup; // start, step, minimum, maximum, reversals, maxTrials, discard
    const char* answers;
    const char* estimate;
    StaircaseStop stop;
};

// Figures over all tracks of a case: the PSE is the mean of the estimates that exist, and a track
// without one is counted in the note instead. For 105.5 and 96 the PSE is 201.5 / 2 = 100.75.
struct FiguresCase {
    const char* name;
    std::vector<TrackRun> tracks;
    const char *pse, *constantError, *magnitude, *note;
};

// The first track is the worked one (reversals at 104, 106, 104, 108, 104);
// the second from below reverses at 98, 96, 98, 94, 96.
// clang-format off
const FiguresCase kFiguresCases[] = {
    {"one reversal discarded",
     {{{110, 2, 10, 200, 5, 20, 1}, "LLLSLSSLLS", "105.5000", Reversals}, {{90, 2, 10, 200, 5, 20, 1}, "SSSSLSLLSL", "96.0000", Reversals}},
     "100.7500", "+0.7500", "-0.7500", ""},
    {"none discarded",
     {{{110, 2, 10, 200, 5, 20, 0}, "LLLSLSSLLS", "105.2000", Reversals}, {{90, 2, 10, 200, 5, 20, 0}, "SSSSLSLLSL", "96.4000", Reversals}},
     "100.8000", "+0.8000", "-0.8000", ""},
    {"thirds meeting at the standard",
     {{{110, 2, 10, 200, 3, 20, 0}, "LSLS", "108.6667", Reversals}, {{90, 2, 10, 200, 3, 20, 0}, "SLSL", "91.3333", Reversals}},
     "100.0000", "0.0000", "0.0000", ""},
    {"a track without an estimate",
     {{{110, 2, 10, 200, 5, 20, 1}, "LLLSLSSLLS", "105.5000", Reversals}, {{90, 2, 10, 200, 5, 3, 1}, "SSS", "NA", MaxTrials}},
     "105.5000", "+5.5000", "-5.5000",
     "1 of 2 tracks left out without an estimate (no reversal after the discarded ones)"},
    {"no estimate at all",
     {{{110, 2, 10, 200, 5, 2, 1}, "LS", "NA", MaxTrials}},
     "NA", "NA", "NA",
     "1 of 1 tracks left out without an estimate (no reversal after the discarded ones)"},
};
// clang-format on

TEST(StaircaseFigures, PrintsEachTracksEstimateAndTheirMean)
{
    // An estimate is the mean of the reversals left after discarding. The first track gives (106 +
    // 104 + 108 + 104) / 4 = 105.5 without its first reversal and 526 / 5 = 105.2 with it. LS
    // reverses once, at 108, and that one is discarded, so nothing remains to average.
    for (const FiguresCase& c : kFiguresCases) {
        SCOPED_TRACE(c.name);
        std::vector<StaircaseTrack> tracks;
        for (const TrackRun& run : c.tracks) {
            tracks.emplace_back(run.setup);
            // A refused answer ends the test, since the letters must fit the track exactly: one
            // too many would mean it had stopped earlier than the case says.
            for (const Judgment answer : answersOf(run.answers))
                ASSERT_TRUE(tracks.back().answer(answer));
        }
        const StaircaseFigures figures = staircaseFigures(tracks, 100);
        // Results come back in the order of the runs, one for each; checking the number first
        // keeps the indexing below in range.
        ASSERT_EQ(figures.tracks.size(), c.tracks.size());
        for (std::size_t i = 0; i < c.tracks.size(); ++i) {
            EXPECT_EQ(figures.tracks[i].estimate, c.tracks[i].estimate) << "track " << i;
            // Tells a track that completed its reversals from one cut off by its maximum number of
            // trials.
            EXPECT_EQ(figures.tracks[i].stop, c.tracks[i].stop) << "track " << i;
        }
        EXPECT_EQ(figures.pse, c.pse);
        EXPECT_EQ(figures.constantError, c.constantError);
        EXPECT_EQ(figures.magnitude, c.magnitude);
        EXPECT_EQ(figures.note, c.note);
    }
}

TEST(StaircaseFigures, ShowEachPresentationAndItsReversal)
{
    // The same setup and answers as the worked track in the cases above, here followed
    // presentation by presentation.
    StaircaseTrack track({110, 2, 10, 200, 5, 20, 1});
    for (const Judgment answer : answersOf("LLLSLSSLLS"))
        ASSERT_TRUE(track.answer(answer));
    const StaircaseTrack tracks[] = {track};
    const StaircaseFigures figures = staircaseFigures(tracks, 100);
    ASSERT_EQ(figures.tracks.size(), 1U);
    // Longer lowers the next length by 2 and Shorter raises it by 2, so three times L leads from
    // 110 to 104, and the S there leads back to 106.
    EXPECT_EQ(lengthsText(figures.tracks[0].lengths), "110 108 106 104 106 104 106 108 106 104");
    // A reversal is marked at the presentation whose answer differs from the one before: the
    // fourth, fifth, sixth, eighth and tenth, with lengths 104, 106, 104, 108 and 104.
    const std::vector<bool> reversals = {false, false, false, true, true, true, false, true, false, true};
    EXPECT_EQ(figures.tracks[0].reversals, reversals);
}

} // namespace
} // namespace ml::summary
