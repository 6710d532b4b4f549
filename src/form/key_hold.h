#pragma once

#include "form/length_control.h"

#include <optional>

namespace ml {

class RepeatTimer;

/// ↑ or ↓ held on the keyboard where the length control is the only thing
/// the user adjusts (a trial in someone else's page, no arrow buttons): the
/// key steps once as it goes down, then as a held arrow button does, 400 ms
/// later and every 100 ms after, until it comes up. The keyboard's own
/// repeat, whose rate each computer sets differently, is not used: every
/// participant's held key runs on the same beat. A second key pressed while
/// one is held takes over from it.
class KeyHold {
public:
    /// length and timer must outlive the hold.
    KeyHold(LengthControl& length, RepeatTimer& timer);
    KeyHold(const KeyHold&) = delete;
    KeyHold& operator=(const KeyHold&) = delete;
    ~KeyHold();

    /// The key went down; a press of the key already held (the keyboard's
    /// repeat) does nothing.
    void press(StepDirection direction);
    /// The key came up; another key's release does nothing.
    void release(StepDirection direction);
    /// Ends any hold without a step (the trial ends, the page loses the keyboard).
    void cancel();

    std::optional<StepDirection> held() const noexcept { return held_; }

private:
    LengthControl& length_;
    RepeatTimer& timer_;
    std::optional<StepDirection> held_;
};

} // namespace ml
