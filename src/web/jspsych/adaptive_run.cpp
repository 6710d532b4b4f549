/*
 * Steps a timeline through its presentations, either series after series or by interleaved tracks.
 * The caller alternates current() and answer(): current() settles which series or track is due and
 * remembers it, so asking again changes nothing, and answer() feeds the judgment to that same one.
 * A refused answer leaves the presentation standing.
 */
#include "web/jspsych/adaptive_run.h"

#include "form/form_definition.h"

#include <utility>

namespace ml::web {

std::int32_t adaptiveShortest() noexcept
{
    return 1;
}

std::int32_t adaptiveLongest() noexcept
{
    return definitionOf(ControlId::Image1).width;
}

AdaptiveRun::AdaptiveRun(AdaptiveMethod method, std::vector<AdaptiveParameters> conditions,
                         std::int32_t repetitions, std::uint32_t seed)
    : method_(method)
    , conditions_(std::move(conditions))
    , repetitions_(repetitions)
    , interleave_(seed)
{
    if (method_ == AdaptiveMethod::Limits) {
        // The parameter conditions was moved from above, so the count comes from the member.
        const std::vector<std::int32_t> counts(conditions_.size(), repetitions);
        order_ = makeLimitsOrder(counts, seed);
        return;
    }
    // A track's index encodes its condition and start, and staircaseCurrent() decodes it, so both
    // must change together. With 2 repetitions, tracks 0 to 3 are condition 0's and start at
    // lengths 1, 2, 1, 2.
    for (const AdaptiveParameters& p : conditions_)
        for (std::int32_t track = 0; track < 2 * repetitions; ++track)
            tracks_.emplace_back(StaircaseSetup{track % 2 == 0 ? p.initialLength1 : p.initialLength2, p.step,
                                                adaptiveShortest(), adaptiveLongest(), p.reversals,
                                                p.maxTrials, p.discard});
}

std::optional<AdaptivePresentation> AdaptiveRun::current()
{
    return method_ == AdaptiveMethod::Limits ? limitsCurrent() : staircaseCurrent();
}

std::optional<AdaptivePresentation> AdaptiveRun::limitsCurrent()
{
    while (!series_ || series_->ended()) {
        if (nextSeries_ == order_.size())
            return std::nullopt;
        const ScheduledSeries& next = order_[nextSeries_++];
        const AdaptiveParameters& p = conditions_[next.condition];
        const bool ascending = next.direction == Series::Ascending;
        series_.emplace(LimitsSetup{next.direction, ascending ? p.initialLength1 : p.initialLength2, p.step,
                                    adaptiveShortest(), adaptiveLongest(), p.categories});
    }
    // nextSeries_ already points past the running series, hence the minus one.
    const ScheduledSeries& running = order_[nextSeries_ - 1];
    std::int32_t track = 0; // the series' number within its condition, this one counted
    for (std::size_t i = 0; i < nextSeries_; ++i)
        track += order_[i].condition == running.condition ? 1 : 0;
    return AdaptivePresentation{running.condition, track, running.direction, running.number,
                                *series_->nextLength()};
}

std::optional<AdaptivePresentation> AdaptiveRun::staircaseCurrent()
{
    if (!chosen_)
        chosen_ = interleave_.next(tracks_);
    if (!chosen_)
        return std::nullopt;
    // With 3 repetitions a condition has 6 tracks: index 8 is condition 1, track 3, ascending,
    // repetition 2.
    const auto perCondition = static_cast<std::size_t>(2 * repetitions_);
    const auto track = static_cast<std::int32_t>(*chosen_ % perCondition) + 1;
    return AdaptivePresentation{*chosen_ / perCondition, track,
                                track % 2 == 1 ? Series::Ascending : Series::Descending, (track + 1) / 2,
                                *tracks_[*chosen_].nextLength()};
}

std::optional<bool> AdaptiveRun::answer(Judgment answer)
{
    if (!current())
        return std::nullopt;
    if (method_ == AdaptiveMethod::Limits) {
        if (!series_->answer(answer))
            return std::nullopt;
        return false;
    }
    StaircaseTrack& track = tracks_[*chosen_];
    // Compared before the track takes this answer, while back() is still the previous one; a first
    // answer is no reversal.
    const bool reversal = !track.answers().empty() && track.answers().back() != answer;
    if (!track.answer(answer))
        return std::nullopt;
    // Cleared only after an accepted answer, so that the next current() picks a track afresh.
    chosen_.reset();
    return reversal;
}

} // namespace ml::web
