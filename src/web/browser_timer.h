#pragma once

#include "form/repeat_timer.h"

namespace ml::web {

/// The arrows' repeat clock on the browser's timers (setTimeout), which call
/// back on the page's one thread between events, as a desktop timer does.
class BrowserTimer final : public RepeatTimer {
public:
    BrowserTimer() = default;
    BrowserTimer(const BrowserTimer&) = delete;
    BrowserTimer& operator=(const BrowserTimer&) = delete;
    ~BrowserTimer() override { stop(); }

    void start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
               std::function<void()> tick) override;
    void stop() override;

private:
    static void fire(void* self);
    void schedule(std::chrono::milliseconds delay);

    std::function<void()> tick_;
    std::chrono::milliseconds interval_{0};
    long pending_ = 0; // the browser's timeout id; 0: none
};

} // namespace ml::web
