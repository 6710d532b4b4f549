#include "win32/window_timer.h"

namespace ml::win {

void WindowTimer::start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
                        std::function<void()> tick)
{
    interval_ = interval;
    tick_ = std::move(tick);
    first_ = true;
    running_ = true;
    // Setting the same id again replaces the timer, so a restart begins afresh.
    ::SetTimer(hwnd_, id_, static_cast<UINT>(firstDelay.count()), nullptr);
}

void WindowTimer::stop()
{
    if (!running_)
        return;
    running_ = false;
    ::KillTimer(hwnd_, id_);
}

void WindowTimer::fire()
{
    if (!running_)
        return;
    if (first_) {
        first_ = false;
        ::SetTimer(hwnd_, id_, static_cast<UINT>(interval_.count()), nullptr);
    }
    // The tick may stop or restart the clock; it runs on a copy.
    const std::function<void()> tick = tick_;
    tick();
}

} // namespace ml::win
