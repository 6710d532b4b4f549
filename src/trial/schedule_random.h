#pragma once

#include <cstdint>

namespace ml {

/// The generator that shuffles an experiment's schedule: PCG32 (a 64-bit
/// linear congruential state, its output permuted to 32 bits), all in
/// unsigned integers that wrap by definition. Written out here rather than
/// taken from <random>, whose distributions differ between standard
/// libraries: the same seed must give the same order on Linux, Windows,
/// arm64 and in the browser, so that a schedule can be run again from the
/// seed its records give.
class ScheduleRandom {
public:
    /// stream picks one of 2^63 independent sequences; the schedule uses the
    /// default.
    explicit ScheduleRandom(std::uint64_t seed, std::uint64_t stream = 54) noexcept;

    /// The next 32 bits.
    std::uint32_t next() noexcept;
    /// Uniform in 0 … bound − 1, without the bias of a plain remainder;
    /// bound must be at least 1.
    std::uint32_t below(std::uint32_t bound) noexcept;

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

} // namespace ml
