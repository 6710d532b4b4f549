#pragma once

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

} // namespace ml
