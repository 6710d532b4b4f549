#pragma once

#include "form/repeat_timer.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace ml {

/// A repeat clock that only moves when the test says so.
class ManualRepeatTimer final : public RepeatTimer {
public:
    void start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
               std::function<void()> tick) override
    {
        running_ = true;
        due_ = now_ + firstDelay;
        interval_ = interval;
        tick_ = std::move(tick);
    }

    void stop() override { running_ = false; }

    bool running() const { return running_; }

    /// Moves time on, running every tick that falls due on the way. A tick may
    /// itself advance time, as a nested event loop would.
    void advance(std::chrono::milliseconds by)
    {
        const auto end = now_ + by;
        while (running_ && due_ <= end) {
            now_ = due_;
            due_ += interval_;
            const auto tick = tick_;
            tick();
        }
        now_ = std::max(now_, end);
    }

private:
    bool running_ = false;
    std::chrono::milliseconds now_{0};
    std::chrono::milliseconds due_{0};
    std::chrono::milliseconds interval_{0};
    std::function<void()> tick_;
};

} // namespace ml
