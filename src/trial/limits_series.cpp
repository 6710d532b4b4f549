#include "trial/limits_series.h"

#include <algorithm>

namespace ml {

namespace {

bool ascending(const LimitsSetup& setup) noexcept
{
    return setup.direction == Series::Ascending;
}

/// The answer that ends a series: the comparison has crossed the standard.
Judgment endAnswer(const LimitsSetup& setup) noexcept
{
    return ascending(setup) ? Judgment::Longer : Judgment::Shorter;
}

/// The answer a series starts from, on its own side of the standard.
Judgment startAnswer(const LimitsSetup& setup) noexcept
{
    return ascending(setup) ? Judgment::Shorter : Judgment::Longer;
}

} // namespace

LimitsSeries::LimitsSeries(const LimitsSetup& setup)
    : setup_(setup)
{
    setup_.step = std::max(setup_.step, std::int32_t{1});
    next_ = std::clamp(setup_.start, setup_.minimum, std::max(setup_.minimum, setup_.maximum));
}

std::optional<std::int32_t> LimitsSeries::nextLength() const
{
    if (ended())
        return std::nullopt;
    return next_;
}

bool LimitsSeries::answer(Judgment answer)
{
    if (ended() || (answer == Judgment::Same && setup_.categories != 3))
        return false;
    lengths_.push_back(next_);
    answers_.push_back(answer);
    if (answer == endAnswer(setup_)) {
        end_ = lengths_.size() == 1 ? LimitsEnd::EndAnswerFirst : LimitsEnd::Changed;
        return true;
    }
    // In 64 bits, so that a step near the int32 range cannot overflow; the
    // last step up to a limit is shortened, so that the limit itself is shown.
    const std::int64_t moved = std::int64_t{next_} + (ascending(setup_) ? setup_.step : -setup_.step);
    const auto clamped = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(moved, setup_.minimum, std::max(setup_.minimum, setup_.maximum)));
    if (clamped == next_)
        end_ = LimitsEnd::AtLimit;
    next_ = clamped;
    return true;
}

LimitsResult LimitsSeries::result() const
{
    LimitsResult result{setup_.direction, end_, std::nullopt, std::nullopt, std::nullopt};
    const std::size_t count = lengths_.size();
    const auto twiceBetween = [&](std::size_t i) { return std::int64_t{lengths_[i]} + lengths_[i + 1]; };
    if (setup_.categories != 3) {
        if (end_ == LimitsEnd::Changed)
            result.twiceTransition = twiceBetween(count - 2);
        return result;
    }
    // The limen on the start's side is left at the last start answer, even
    // when the participant went back to it after a 「同じ」; the far one is
    // crossed by the end answer.
    std::optional<std::int64_t> nearLimen;
    std::optional<std::int64_t> farLimen;
    for (std::size_t i = count; i-- > 0;) {
        if (answers_[i] == startAnswer(setup_)) {
            if (i + 1 < count)
                nearLimen = twiceBetween(i);
            break;
        }
    }
    if (end_ == LimitsEnd::Changed)
        farLimen = twiceBetween(count - 2);
    result.twiceLower = ascending(setup_) ? nearLimen : farLimen;
    result.twiceUpper = ascending(setup_) ? farLimen : nearLimen;
    return result;
}

} // namespace ml
