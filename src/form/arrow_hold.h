#pragma once

#include <chrono>
#include <functional>

namespace ml {

class RepeatTimer;

/// What one of the length control's arrow buttons does with the mouse, apart
/// from drawing itself. A click steps once, on release over the arrow. Held
/// down, it steps 400 ms after the press and then every 100 ms while the
/// pointer is over it; off the arrow the repeat pauses (on the same beat), and
/// a release there does nothing. Once a repeat step has happened the release
/// adds none. The front end passes only the left button's press and release.
class ArrowHold {
public:
    static constexpr std::chrono::milliseconds firstRepeatDelay{400};
    static constexpr std::chrono::milliseconds repeatInterval{100};

    /// step: one step in this arrow's direction; it may throw, which ends the
    /// step but not the hold.
    explicit ArrowHold(std::function<void()> step);
    ArrowHold(const ArrowHold&) = delete;
    ArrowHold& operator=(const ArrowHold&) = delete;

    /// The clock for the repeat (not owned; null: holding never repeats).
    /// Replacing it ends a hold in progress.
    void setRepeatTimer(RepeatTimer* timer);
    /// Called whenever isSunken() may have changed (the front end repaints).
    void setOnLookChanged(std::function<void()> changed);

    /// The left button went down over the arrow.
    void press();
    /// The pointer moved while held: over the arrow or off it.
    void moveOver(bool over);
    /// The left button came up, over the arrow or off it.
    void release(bool over);
    /// Ends a hold without a step: the window lost its activation, the control
    /// was hidden or disabled, or a step failed and its message is shown.
    void cancel();

    /// From a press until its release or a cancelled hold.
    bool isHeld() const noexcept { return held_; }
    /// Held with the pointer over the arrow: drawn pressed in.
    bool isSunken() const noexcept { return held_ && over_; }

private:
    void onTick();
    void lookChanged() const;

    std::function<void()> step_;
    std::function<void()> lookChanged_;
    RepeatTimer* timer_ = nullptr;
    bool held_ = false;
    bool over_ = false;
    bool repeated_ = false;
    bool stepping_ = false;
};

} // namespace ml
