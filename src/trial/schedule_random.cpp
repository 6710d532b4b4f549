#include "trial/schedule_random.h"

namespace ml {

ScheduleRandom::ScheduleRandom(std::uint64_t seed, std::uint64_t stream) noexcept
    : increment_((stream << 1U) | 1U)
{
    // The published seeding: one step from zero, the seed added, one more step.
    next();
    state_ += seed;
    next();
}

std::uint32_t ScheduleRandom::next() noexcept
{
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<std::uint32_t>(old >> 59U);
    return (shifted >> rotation) | (shifted << ((32U - rotation) & 31U));
}

std::uint32_t ScheduleRandom::below(std::uint32_t bound) noexcept
{
    // The values under 2^32 mod bound are the surplus of a remainder that
    // does not divide evenly: drawn again, so each result is equally likely.
    const std::uint32_t threshold = (0U - bound) % bound;
    for (;;) {
        const std::uint32_t value = next();
        if (value >= threshold)
            return value % bound;
    }
}

} // namespace ml
