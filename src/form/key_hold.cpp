#include "form/key_hold.h"

#include "form/arrow_hold.h"
#include "form/repeat_timer.h"

namespace ml {

KeyHold::KeyHold(LengthControl& length, RepeatTimer& timer)
    : length_(length)
    , timer_(timer)
{
}

KeyHold::~KeyHold()
{
    cancel();
}

void KeyHold::press(StepDirection direction)
{
    if (held_ == direction)
        return;
    timer_.stop();
    held_ = direction;
    // The clock starts before the step: a step that throws leaves the key
    // held, as a failed step of an arrow button leaves its hold.
    timer_.start(ArrowHold::firstRepeatDelay, ArrowHold::repeatInterval, [this, direction] { length_.step(direction); });
    length_.step(direction);
}

void KeyHold::release(StepDirection direction)
{
    if (held_ == direction)
        cancel();
}

void KeyHold::cancel()
{
    timer_.stop();
    held_.reset();
}

} // namespace ml
