#include "web/browser_timer.h"

#include <emscripten/eventloop.h>

#include <utility>

namespace ml::web {

void BrowserTimer::start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
                         std::function<void()> tick)
{
    stop();
    tick_ = std::move(tick);
    interval_ = interval;
    schedule(firstDelay);
}

void BrowserTimer::stop()
{
    if (pending_ != 0)
        emscripten_clear_timeout(pending_);
    pending_ = 0;
}

void BrowserTimer::schedule(std::chrono::milliseconds delay)
{
    pending_ = emscripten_set_timeout(&BrowserTimer::fire, static_cast<double>(delay.count()), this);
}

void BrowserTimer::fire(void* self)
{
    auto& timer = *static_cast<BrowserTimer*>(self);
    // The next tick is due one interval after this one, unless the tick itself
    // stops or restarts the clock.
    timer.schedule(timer.interval_);
    // A copy: the tick may restart the clock with another function.
    const std::function<void()> tick = timer.tick_;
    tick();
}

} // namespace ml::web
