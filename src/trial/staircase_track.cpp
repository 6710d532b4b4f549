#include "trial/staircase_track.h"

#include <algorithm>

namespace ml {

std::vector<bool> reversalFlags(const std::vector<Judgment>& answers)
{
    std::vector<bool> flags(answers.size(), false);
    for (std::size_t i = 1; i < answers.size(); ++i)
        flags[i] = answers[i] != answers[i - 1];
    return flags;
}

StaircaseTrack::StaircaseTrack(const StaircaseSetup& setup)
    : setup_(setup)
{
    setup_.step = std::max(setup_.step, std::int32_t{1});
    setup_.reversals = std::max(setup_.reversals, std::int32_t{1});
    setup_.maxTrials = std::max(setup_.maxTrials, std::int32_t{1});
    setup_.discard = std::max(setup_.discard, std::int32_t{0});
    setup_.maximum = std::max(setup_.minimum, setup_.maximum);
    next_ = std::clamp(setup_.start, setup_.minimum, setup_.maximum);
}

std::optional<std::int32_t> StaircaseTrack::nextLength() const
{
    if (stopped())
        return std::nullopt;
    return next_;
}

bool StaircaseTrack::answer(Judgment answer)
{
    if (stopped() || answer == Judgment::Same)
        return false;
    if (!answers_.empty() && answers_.back() != answer)
        ++reversalCount_;
    lengths_.push_back(next_);
    answers_.push_back(answer);
    if (reversalCount_ >= setup_.reversals)
        stop_ = StaircaseStop::Reversals;
    else if (static_cast<std::int64_t>(lengths_.size()) >= setup_.maxTrials)
        stop_ = StaircaseStop::MaxTrials;
    // A step that would leave the drawable range stays at its limit: the
    // track shows the limit again rather than a length the window cannot
    // draw, and the next opposite answer turns it back from there. In 64
    // bits, so that a step near the int32 range cannot overflow.
    const std::int64_t moved
        = std::int64_t{next_} + (answer == Judgment::Longer ? -setup_.step : setup_.step);
    next_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(moved, setup_.minimum, setup_.maximum));
    return true;
}

std::optional<LengthMean> StaircaseTrack::estimate() const
{
    const std::vector<bool> flags = reversalFlags(answers_);
    LengthMean mean;
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (!flags[i] || seen++ < setup_.discard)
            continue;
        mean.sum += lengths_[i];
        ++mean.count;
    }
    if (mean.count == 0)
        return std::nullopt;
    return mean;
}

} // namespace ml
