#pragma once

#include "form/repeat_timer.h"

#include <windows.h>

namespace ml::win {

/// The arrow buttons' repeat clock on a window's timer: the window passes its
/// WM_TIMER for `id` to fire().
class WindowTimer final : public RepeatTimer {
public:
    WindowTimer(HWND hwnd, UINT_PTR id) noexcept
        : hwnd_(hwnd)
        , id_(id)
    {
    }
    ~WindowTimer() override { stop(); }

    void start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
               std::function<void()> tick) override;
    void stop() override;

    /// The window's WM_TIMER for this clock's id.
    void fire();

private:
    HWND hwnd_;
    UINT_PTR id_;
    std::chrono::milliseconds interval_{};
    bool first_ = false;
    bool running_ = false;
    std::function<void()> tick_;
};

} // namespace ml::win
