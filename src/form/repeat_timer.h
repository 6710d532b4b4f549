#pragma once

#include <chrono>
#include <functional>

namespace ml {

/// The clock behind a held arrow button: one tick after a first delay, then one
/// every interval. An interface so that each toolkit brings its own timer and
/// tests advance time by hand.
class RepeatTimer {
public:
    virtual ~RepeatTimer() = default;

    /// Calls `tick` once `firstDelay` from now and then every `interval`, until
    /// stop() or the next start(). `tick` may call stop() or start().
    virtual void start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
                       std::function<void()> tick)
        = 0;
    /// No tick after this until the next start(); harmless when not running.
    virtual void stop() = 0;
};

} // namespace ml
