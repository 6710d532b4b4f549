#include "form/arrow_hold.h"

#include "form/repeat_timer.h"

#include <utility>

namespace ml {

ArrowHold::ArrowHold(std::function<void()> step)
    : step_(std::move(step))
{
}

void ArrowHold::setRepeatTimer(RepeatTimer* timer)
{
    cancel();
    timer_ = timer;
}

void ArrowHold::setOnLookChanged(std::function<void()> changed)
{
    lookChanged_ = std::move(changed);
}

void ArrowHold::press()
{
    if (held_)
        return;
    held_ = true;
    over_ = true;
    repeated_ = false;
    lookChanged();
    if (timer_)
        timer_->start(firstRepeatDelay, repeatInterval, [this] { onTick(); });
}

void ArrowHold::moveOver(bool over)
{
    if (!held_ || over == over_)
        return;
    over_ = over;
    lookChanged();
}

void ArrowHold::release(bool over)
{
    if (!held_)
        return;
    const bool click = over && !repeated_;
    cancel();
    if (click)
        step_();
}

void ArrowHold::cancel()
{
    // The timer is shared with the other arrow: only the held one may stop it.
    if (!held_)
        return;
    if (timer_)
        timer_->stop();
    held_ = false;
    over_ = false;
    lookChanged();
}

void ArrowHold::onTick()
{
    // The timer keeps its beat while the pointer is off the arrow, so coming
    // back resumes at the next tick. A step that runs a nested event loop must
    // not see the next tick step again inside it.
    if (!held_ || !over_ || stepping_)
        return;
    repeated_ = true;
    stepping_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{stepping_};
    step_();
}

void ArrowHold::lookChanged() const
{
    if (lookChanged_)
        lookChanged_();
}

} // namespace ml
