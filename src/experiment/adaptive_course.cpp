/*
 * Lays out every series or track of an adaptive run at construction, then moves through them one
 * answer at a time. names_ is filled in step with limits_ or tracks_, so a single index finds both
 * the entry and its labels. findNext puts that index in running_ and the presentation in next_;
 * answer passes the judgment to the same entry and calls findNext again.
 */
#include "experiment/adaptive_course.h"

#include "platform/rtl/text_to_int.h"

#include <algorithm>
#include <tuple>

namespace ml {
namespace {

std::int32_t settingOf(const Condition& condition, Setting setting)
{
    return StrToInt(condition.texts[static_cast<std::size_t>(setting)]);
}

// With initial lengths 50 and 250, an ascending series starts at 50 and a descending one at 250.
std::int32_t startOf(const Condition& condition, Series direction)
{
    return settingOf(condition,
                     direction == Series::Ascending ? Setting::InitialLength1 : Setting::InitialLength2);
}

} // namespace

AdaptiveCourse::AdaptiveCourse(std::span<const Condition> conditions, ScheduleOrder order, std::uint32_t seed)
    : interleave_(seed)
{
    // next_ stays empty, so a course without conditions counts as ended from the start.
    if (conditions.empty())
        return;
    // The first condition decides for all of them, and whatever is not Limits takes the staircase
    // branch, so the caller has to pass conditions of one adaptive method.
    method_ = conditions.front().method;
    if (method_ == TrialMethod::Limits) {
        std::vector<std::int32_t> repetitions;
        for (const Condition& condition : conditions)
            repetitions.push_back(condition.repetitions);
        // File order keeps each condition's series together, alternating
        // the directions as the adjustment schedule alternates its starts.
        std::vector<ScheduledSeries> run;
        if (order == ScheduleOrder::Random) {
            run = makeLimitsOrder(repetitions, seed);
        } else {
            for (const ScheduledTrial& trial : makeSchedule(repetitions, ScheduleOrder::File, seed))
                run.push_back({trial.condition, trial.fromSecond ? Series::Descending : Series::Ascending,
                               trial.repetition});
        }
        // Numbered in the order run, so that a condition's first descending
        // series is number 1 whichever the shuffle drew first.
        std::vector<std::int32_t> numbered(conditions.size(), 0);
        // Each direction is counted apart from the overall number: a condition run as descending,
        // ascending, descending, ascending gets tracks 1, 2, 3, 4 and repetitions 1, 1, 2, 2.
        std::vector<std::int32_t> ascending(conditions.size(), 0);
        std::vector<std::int32_t> descending(conditions.size(), 0);
        for (const ScheduledSeries& series : run) {
            const Condition& condition = conditions[series.condition];
            LimitsSetup setup;
            setup.direction = series.direction;
            setup.start = startOf(condition, series.direction);
            setup.step = condition.step;
            setup.minimum = kAdaptiveMinimumLength;
            setup.maximum = kAdaptiveMaximumLength;
            setup.categories = condition.categories;
            limits_.emplace_back(setup);
            std::int32_t& repetition
                = (series.direction == Series::Ascending ? ascending : descending)[series.condition];
            names_.push_back(
                {series.condition, 0, ++numbered[series.condition], series.direction, ++repetition});
        }
    } else {
        for (std::size_t c = 0; c < conditions.size(); ++c) {
            const Condition& condition = conditions[c];
            for (std::int32_t pair = 1; pair <= condition.repetitions; ++pair) {
                for (const Series direction : {Series::Ascending, Series::Descending}) {
                    StaircaseSetup setup;
                    setup.start = startOf(condition, direction);
                    setup.step = condition.step;
                    setup.minimum = kAdaptiveMinimumLength;
                    setup.maximum = kAdaptiveMaximumLength;
                    setup.reversals = condition.reversals;
                    setup.maxTrials = condition.maxTrials;
                    setup.discard = condition.discard;
                    tracks_.emplace_back(setup);
                    // Pair 2 gives track 3 ascending and track 4 descending.
                    const std::int32_t track = 2 * pair - (direction == Series::Ascending ? 1 : 0);
                    names_.push_back({c, 0, track, direction, pair});
                }
            }
        }
    }
    findNext();
}

void AdaptiveCourse::findNext()
{
    // Cleared first, so that finding nothing to present leaves the course ended.
    next_.reset();
    std::optional<std::int32_t> length;
    if (method_ == TrialMethod::Limits) {
        // running_ only moves forward: a series is finished before the following one begins, and
        // after the last one running_ equals limits_.size().
        while (running_ < limits_.size() && limits_[running_].ended())
            ++running_;
        if (running_ < limits_.size())
            length = limits_[running_].nextLength();
    } else if (const std::optional<std::size_t> track = interleave_.next(tracks_)) {
        running_ = *track;
        length = tracks_[running_].nextLength();
    }
    if (!length)
        return;
    // The length goes into the copy only; the entry in names_ keeps its 0.
    next_ = names_[running_];
    next_->length = *length;
}

// A refusal returns before the count and findNext, so next() still offers the same presentation.
AdaptiveAnswer AdaptiveCourse::answer(Judgment judgment)
{
    if (!next_)
        return {};
    AdaptiveAnswer taken;
    if (method_ == TrialMethod::Limits) {
        if (!limits_[running_].answer(judgment))
            return {};
    } else {
        StaircaseTrack& track = tracks_[running_];
        // Read before the answer, which may raise it; the comparison afterwards tells whether this
        // answer made a reversal.
        const std::int32_t before = track.reversalCount();
        if (!track.answer(judgment))
            return {};
        taken.reversal = track.reversalCount() > before;
    }
    taken.taken = true;
    ++presentations_;
    findNext();
    return taken;
}

std::size_t AdaptiveCourse::seriesStarted() const noexcept
{
    if (method_ == TrialMethod::Staircase)
        return tracks_.size();
    // running_ counts from 0: with four series and the second running it is 1, giving 2. At the
    // end it is already 4, and adding one would give 5.
    return ended() ? limits_.size() : running_ + 1;
}

std::size_t AdaptiveCourse::seriesPlanned() const noexcept
{
    return method_ == TrialMethod::Staircase ? tracks_.size() : limits_.size();
}

std::vector<AdaptiveEnding> AdaptiveCourse::endings() const
{
    std::vector<AdaptiveEnding> endings;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        AdaptiveEnding ending;
        ending.condition = names_[i].condition;
        ending.track = names_[i].track;
        if (method_ == TrialMethod::Limits) {
            // A series still running has no ending to report and is left out.
            if (!limits_[i].ended())
                continue;
            ending.limits = limits_[i].end();
            ending.presentations = static_cast<std::int32_t>(limits_[i].answers().size());
        } else {
            if (!tracks_[i].stopped())
                continue;
            ending.staircase = tracks_[i].stop();
            ending.reversals = tracks_[i].reversalCount();
            ending.presentations = static_cast<std::int32_t>(tracks_[i].answers().size());
        }
        endings.push_back(ending);
    }
    // The limits series stand in the order run, which may mix conditions. Track numbers are unique
    // within a condition, so the order is fully determined.
    std::sort(endings.begin(), endings.end(), [](const AdaptiveEnding& a, const AdaptiveEnding& b) {
        return std::tie(a.condition, a.track) < std::tie(b.condition, b.track);
    });
    return endings;
}

} // namespace ml
