#include "qt/widgets/qt_timer.h"

#include <QTimer>

namespace ml {
namespace {

class QtRepeatTimer final : public RepeatTimer {
public:
    QtRepeatTimer()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            // Switch to the repeat interval before the tick runs, so that a tick
            // that stops or restarts the timer has the last word.
            if (timer_.interval() != interval_)
                timer_.setInterval(interval_);
            // A copy: the tick may call start(), which replaces tick_.
            const auto tick = tick_;
            tick();
        });
    }

    void start(std::chrono::milliseconds firstDelay, std::chrono::milliseconds interval,
               std::function<void()> tick) override
    {
        interval_ = static_cast<int>(interval.count());
        tick_ = std::move(tick);
        timer_.start(static_cast<int>(firstDelay.count()));
    }

    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
    int interval_ = 0;
    std::function<void()> tick_;
};

} // namespace

std::unique_ptr<RepeatTimer> makeQtRepeatTimer()
{
    return std::make_unique<QtRepeatTimer>();
}

} // namespace ml
