/*
 * Runs whole adaptive courses with scripted answers and checks which lengths are shown, in what
 * order the tracks and series take turns, and how each one ends. Conditions come from CSV text
 * through readConditions, so the defaults for columns left out take part in the expected values.
 * runCourse carries the tests: it takes next(), asks a callback for the judgment, hands that to
 * answer() and records both sides in a Shown. The lengths helpers then flatten a record into one
 * string, so a failure prints the whole path of a track. The orders expected for a seed are
 * literals, so any change in how the course draws its random numbers fails here.
 */
#include "experiment/adaptive_course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ml {
namespace {

using Answer = std::function<Judgment(const AdaptivePresentation&, std::size_t nth)>;

// The two vectors run in parallel: index i in both belongs to the i-th accepted answer. An empty
// reversal means the course reported none for that answer, as limits series do, which differs from
// a staircase's false.
struct Shown {
    std::vector<AdaptivePresentation> presentations;
    std::vector<std::optional<bool>> reversals;
};

/// Runs a course to its end, answering each presentation as answer says.
Shown runCourse(AdaptiveCourse& course, const Answer& answer)
{
    Shown shown;
    // The course decides when to stop: the loop ends when next() has nothing more to present.
    while (const std::optional<AdaptivePresentation> next = course.next()) {
        // The size is read before this presentation is stored, so the callback's nth counts from
        // 0.
        const AdaptiveAnswer taken = course.answer(answer(*next, shown.presentations.size()));
        EXPECT_TRUE(taken.taken);
        // EXPECT_TRUE only records the failure and goes on. A refused answer leaves the same
        // presentation pending, so without this break the loop could repeat it for ever.
        if (!taken.taken)
            break;
        // Stored only once the answer is accepted, so both vectors keep the same length.
        shown.presentations.push_back(*next);
        shown.reversals.push_back(taken.reversal);
    }
    return shown;
}

/// The lengths of the presentations keep takes, in the order shown.
template <typename Keep> std::string lengthsWhere(const Shown& shown, Keep keep)
{
    // The separator goes before each length but the first, so the result has no space at either
    // end, and no match gives an empty string.
    std::string text;
    for (const AdaptivePresentation& p : shown.presentations)
        if (keep(p))
            text += (text.empty() ? "" : " ") + std::to_string(p.length);
    return text;
}

// Track numbers start again at 1 in each condition, so a track is identified only together with
// its condition. The default of 0 serves the courses with a single condition.
std::string lengthsOf(const Shown& shown, std::int32_t track, std::size_t condition = 0)
{
    return lengthsWhere(
        shown, [&](const AdaptivePresentation& p) { return p.track == track && p.condition == condition; });
}

// Joins the lengths of this direction whatever their track or condition, so the result is one
// series only where the course has one series in that direction.
std::string lengthsOf(const Shown& shown, Series direction)
{
    return lengthsWhere(shown, [&](const AdaptivePresentation& p) { return p.direction == direction; });
}

// Any character other than L and S gives Same; the scripts write it as E.
Judgment judged(char c)
{
    return c == 'L' ? Judgment::Longer : c == 'S' ? Judgment::Shorter : Judgment::Same;
}

// The second track goes down 2 after Longer and up 2 after Shorter, and a reversal is an answer
// that differs from the track's previous one. In LLLSLSSLLS the answers at indexes 3, 4, 5, 7 and
// 9 differ, which makes the five reversals that stop it. The tenth answer also reaches max-trials
// of 10, so the expected ending shows that Reversals is reported when both limits are met at once.
TEST(AdaptiveCourse, AStaircaseTrackStepsReversesAndStops)
{
    // The second track starts at initial-length-2: 110 step 2 against 100.
    const std::vector<Condition> conditions = readConditions(
        "method,step,shaft-length,initial-length-1,initial-length-2,reversals,max-trials,discard\n"
        "staircase,2,100,90,110,5,10,1\n",
        "s.csv");
    AdaptiveCourse course(conditions, ScheduleOrder::Random, 7);
    ASSERT_EQ(course.method(), TrialMethod::Staircase);
    const std::string second = "LLLSLSSLLS";
    // The callback's nth counts both tracks, so the second track needs its own position in its
    // script.
    std::size_t answered = 0;
    std::vector<bool> reversedSecond;
    std::string order;
    Shown shown = runCourse(course, [&](const AdaptivePresentation& p, std::size_t) {
        order += std::to_string(p.track);
        // The first track hears 「短い」 throughout and climbs to its maxTrials.
        return p.track == 2 ? judged(second[answered++]) : Judgment::Shorter;
    });
    // Picks out the second track's reversals by the shared index. value() throws on an empty
    // optional, so this also requires a staircase to report a reversal, true or false, for each of
    // these answers.
    for (std::size_t i = 0; i < shown.presentations.size(); ++i)
        if (shown.presentations[i].track == 2)
            reversedSecond.push_back(shown.reversals[i].value());
    EXPECT_EQ(lengthsOf(shown, 2), "110 108 106 104 106 104 106 108 106 104");
    EXPECT_EQ(reversedSecond,
              (std::vector<bool>{false, false, false, true, true, true, false, true, false, true}));
    // Ten presentations from 90 in steps of 2 end at 108. Passing the standard of 100 changes
    // nothing: the steps follow the answers alone, and since these never change the track has 0
    // reversals.
    EXPECT_EQ(lengthsOf(shown, 1), "90 92 94 96 98 100 102 104 106 108");
    // The seed's interleaving, the same in every build.
    EXPECT_EQ(order, "21211212221111122122");
    EXPECT_EQ(course.presentations(), 20U);
    // A staircase's tracks are counted as series here, one from each initial length.
    EXPECT_EQ(course.seriesStarted(), 2U);
    EXPECT_EQ(course.seriesPlanned(), 2U);
    const std::vector<AdaptiveEnding> endings = course.endings();
    ASSERT_EQ(endings.size(), 2U);
    EXPECT_EQ(endings[0].track, 1);
    EXPECT_EQ(endings[0].staircase, StaircaseStop::MaxTrials);
    EXPECT_EQ(endings[0].reversals, 0);
    EXPECT_EQ(endings[1].track, 2);
    EXPECT_EQ(endings[1].staircase, StaircaseStop::Reversals);
    EXPECT_EQ(endings[1].reversals, 5);
    // The first presentation belongs to track 2, which starts above the standard and therefore
    // counts as descending.
    EXPECT_EQ(shown.presentations.front().direction, Series::Descending);
    EXPECT_EQ(shown.presentations.front().repetition, 1);
}

// A series moves by one step per answer and includes the presentation whose answer ends it: six S
// from 96 in steps of 2, then L at 108. With three categories the first Same does not end it: the
// ascending series hears E at 104, 106 and 108 and stops only at L, at 110.
TEST(AdaptiveCourse, LimitsSeriesRunWholeUntilTheAnswerChanges)
{
    const struct {
        const char* name;
        const char* file;
        const char* ascending;  // answers of the series from initial-length-1
        const char* descending; // and from initial-length-2
        const char* ascendingLengths;
        const char* descendingLengths;
    } cases[] = {
        {"two categories",
         "method,step,shaft-length,initial-length-1,initial-length-2\nlimits,2,100,96,116\n", "SSSSSSL",
         "LLLLS", "96 98 100 102 104 106 108", "116 114 112 110 108"},
        {"three categories",
         "method,step,categories,shaft-length,initial-length-1,initial-length-2\nlimits,2,3,100,96,118\n",
         "SSSSEEEL", "LLLLEEES", "96 98 100 102 104 106 108 110", "118 116 114 112 110 108 106 104"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdaptiveCourse course(readConditions(c.file, "l.csv"), ScheduleOrder::Random, 1);
        // Each direction has its own position in its script, because the seed decides which series
        // runs first.
        std::size_t up = 0;
        std::size_t down = 0;
        const Shown shown = runCourse(course, [&](const AdaptivePresentation& p, std::size_t) {
            return judged(p.direction == Series::Ascending ? c.ascending[up++] : c.descending[down++]);
        });
        // Limits tracks are numbered in the order they start, so the direction shown first is
        // track 1 and 3 minus that number is the other one.
        const std::int32_t ascendingTrack
            = shown.presentations.front().direction == Series::Ascending ? 1 : 2;
        EXPECT_EQ(lengthsOf(shown, ascendingTrack), c.ascendingLengths);
        EXPECT_EQ(lengthsOf(shown, 3 - ascendingTrack), c.descendingLengths);
        // Each series runs whole: the direction changes once.
        std::size_t changes = 0;
        // Two series that run one after the other change direction exactly once; interleaved ones
        // would change more often.
        for (std::size_t i = 1; i < shown.presentations.size(); ++i)
            changes += shown.presentations[i].direction != shown.presentations[i - 1].direction ? 1U : 0U;
        EXPECT_EQ(changes, 1U);
        for (const std::optional<bool>& reversal : shown.reversals)
            EXPECT_FALSE(reversal.has_value());
        const std::vector<AdaptiveEnding> endings = course.endings();
        ASSERT_EQ(endings.size(), 2U);
        EXPECT_EQ(endings[0].limits, LimitsEnd::Changed);
        EXPECT_EQ(endings[1].limits, LimitsEnd::Changed);
    }
}

// With only the method and step given, the series start at the defaults 50 and 250. Same is no
// answer when there are two categories, so it must be refused without using up the presentation:
// next() still offers the same length and the count stays 0.
TEST(AdaptiveCourse, RefusesSameFromTwoCategoriesAndEverythingAfterTheEnd)
{
    AdaptiveCourse course(readConditions("method,step\nlimits,100\n", "l.csv"), ScheduleOrder::Random, 3);
    const AdaptivePresentation first = course.next().value();
    EXPECT_FALSE(course.answer(Judgment::Same).taken);
    EXPECT_EQ(course.next()->length, first.length);
    EXPECT_EQ(course.presentations(), 0U);
    // Answers each series at once with the judgment that ends it, Longer when ascending and
    // Shorter when descending, so each has a single presentation and no change of answer to
    // measure.
    runCourse(course, [](const AdaptivePresentation& p, std::size_t) {
        return p.direction == Series::Ascending ? Judgment::Longer : Judgment::Shorter;
    });
    EXPECT_TRUE(course.ended());
    EXPECT_FALSE(course.answer(Judgment::Longer).taken);
    EXPECT_EQ(course.seriesStarted(), 2U);
    // The end answer at the start: no transition.
    for (const AdaptiveEnding& ending : course.endings())
        EXPECT_EQ(ending.limits, LimitsEnd::EndAnswerFirst);
}

// Writes one entry for each series, such as 2a1#1: the second condition, ascending, repetition 1,
// track 1 of that condition. Two repetitions of the first condition and one of the second, each in
// both directions, make six entries.
TEST(AdaptiveCourse, TheSeedOrdersTheSeriesAlikeInEveryBuild)
{
    const std::vector<Condition> conditions
        = readConditions("method,step,repetitions,fin-angle\nlimits,50,2,15\nlimits,50,1,30\n", "l.csv");
    const auto orderOf = [&](ScheduleOrder order, std::uint32_t seed) {
        AdaptiveCourse course(conditions, order, seed);
        std::string text;
        std::size_t started = 0;
        // The answers keep each series to two presentations. Ascending from 50 by 50 hears Shorter
        // at 50 and Longer at 100; descending from 250 hears Longer at 250 and Shorter at 200.
        runCourse(course, [&](const AdaptivePresentation& p, std::size_t) {
            // seriesStarted() already counts the current series when the callback runs, so a
            // changed count marks a series' first presentation.
            if (course.seriesStarted() != started) {
                started = course.seriesStarted();
                text += (text.empty() ? "" : " ") + std::to_string(p.condition + 1)
                    + (p.direction == Series::Ascending ? "a" : "d") + std::to_string(p.repetition) + "#"
                    + std::to_string(p.track);
            }
            // The answer changes at the second presentation of every series.
            return (p.direction == Series::Ascending) == (p.length == 50 || p.length == 250)
                ? Judgment::Shorter
                : Judgment::Longer;
        });
        EXPECT_EQ(course.seriesStarted(), course.seriesPlanned());
        return text;
    };
    // Seeds 7 and 8 agree on the first series and part at the second, so both literals are needed
    // to show that the seed matters.
    EXPECT_EQ(orderOf(ScheduleOrder::Random, 7), "2a1#1 1a1#1 1a2#2 2d1#2 1d1#3 1d2#4");
    EXPECT_EQ(orderOf(ScheduleOrder::Random, 8), "2a1#1 1d1#1 1a1#2 2d1#2 1a2#3 1d2#4");
    // File: condition by condition, the directions alternating.
    EXPECT_EQ(orderOf(ScheduleOrder::File, 7), "1d1#1 1a1#2 1d2#3 1a2#4 2a1#1 2d1#2");
}

TEST(AdaptiveCourse, SeriesAndTracksStopAtTheDrawableLengths)
{
    // Descending towards 0 and ascending towards the 32-bit limit with no
    // change of answer: the series stand at the limit and end there.
    AdaptiveCourse low(
        readConditions("method,step,shaft-length,initial-length-1,initial-length-2\nlimits,5,10,4,12\n",
                       "l.csv"),
        ScheduleOrder::File, 0);
    // Longer ends the ascending series at its first presentation, so the descending one is the one
    // that runs on. From 2 a step of 5 would give -3; the course shows 0 instead and ends there.
    const Shown lowShown
        = runCourse(low, [](const AdaptivePresentation&, std::size_t) { return Judgment::Longer; });
    EXPECT_EQ(lengthsOf(lowShown, Series::Descending), "12 7 2 0");

    AdaptiveCourse high(readConditions("method,step,shaft-length,initial-length-1,initial-length-2\n"
                                       "limits,5,2147483640,2147483630,2147483645\n",
                                       "l.csv"),
                        ScheduleOrder::File, 0);
    // The mirror case: from 2147483645 a step of 5 would pass the largest 32-bit value, so the
    // last length shown is 2147483647 rather than an overflowed sum.
    const Shown highShown
        = runCourse(high, [](const AdaptivePresentation&, std::size_t) { return Judgment::Shorter; });
    EXPECT_EQ(lengthsOf(highShown, Series::Ascending),
              "2147483630 2147483635 2147483640 2147483645 2147483647");
    // Only one of the two series reaches the limit, the other ends on its first answer, so the
    // check looks for AtLimit among the endings without fixing its place.
    for (AdaptiveCourse* course : {&low, &high}) {
        std::vector<LimitsEnd> ends;
        for (const AdaptiveEnding& ending : course->endings())
            ends.push_back(ending.limits);
        EXPECT_NE(std::find(ends.begin(), ends.end(), LimitsEnd::AtLimit), ends.end());
    }

    // A staircase track at 0 keeps presenting 0 until its maxTrials.
    AdaptiveCourse track(
        readConditions("method,step,shaft-length,initial-length-1,initial-length-2,max-trials\n"
                       "staircase,4,10,2,12,4\n",
                       "s.csv"),
        ScheduleOrder::Random, 0);
    const Shown trackShown
        = runCourse(track, [](const AdaptivePresentation&, std::size_t) { return Judgment::Longer; });
    // From 2 a step of 4 down stops at 0. Unlike a limits series, the track stays there and uses
    // up its four presentations.
    EXPECT_EQ(lengthsOf(trackShown, 1), "2 0 0 0");
    EXPECT_EQ(lengthsOf(trackShown, 2), "12 8 4 0");
}

} // namespace
} // namespace ml
