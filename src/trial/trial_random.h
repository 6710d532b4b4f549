#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace ml {

/// The source of each trial's coin flip: 0 (first initial length) or 1
/// (second), equally likely. Injected so tests can pin the sequence.
class TrialRandom {
public:
    virtual ~TrialRandom() = default;
    virtual int next() = 0;
};

/// The production source: a uniform generator seeded once from the time of day
/// in milliseconds.
std::unique_ptr<TrialRandom> makeClockSeededRandom();

/// The same generator with a given seed: equal seeds give equal sequences.
std::unique_ptr<TrialRandom> makeSeededRandom(std::uint32_t seed);

/// The seed for a moment: milliseconds since midnight (UTC), 0 … 86399999.
std::uint32_t timeOfDaySeed(std::chrono::system_clock::time_point now);

} // namespace ml
