#pragma once

#include <QWidget>

#include <chrono>

namespace ml {

class RepeatTimer;

/// One of the spin edit's two arrow buttons. A click steps once, on release
/// over the arrow. Held down, it steps 400 ms after the press and then every
/// 100 ms while the pointer is over it; off the arrow the repeat pauses, and a
/// release there does nothing. Once a repeat step has happened the release adds
/// none. Only the left button counts.
class SpinArrow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinArrow)
public:
    enum class Direction { Up, Down };

    static constexpr std::chrono::milliseconds firstRepeatDelay{400};
    static constexpr std::chrono::milliseconds repeatInterval{100};

    SpinArrow(Direction direction, QWidget* parent);

    Direction direction() const { return direction_; }
    /// The clock for the repeat (not owned; may be null, then holding never
    /// repeats). Replacing it ends a hold in progress.
    void setRepeatTimer(RepeatTimer* timer);
    /// True from a left press until its release or a cancelled hold.
    bool isHeld() const { return held_; }

signals:
    /// The left button went down on the arrow (before any step).
    void pressed();
    /// One step in this arrow's direction.
    void stepped();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onTick();
    /// Ends a hold without a step: the release may never reach us once the
    /// window has lost activation (a message box opened by a step, say).
    void cancelHold();

    Direction direction_;
    RepeatTimer* timer_ = nullptr;
    bool held_ = false;
    bool over_ = false;
    bool repeated_ = false;
    bool stepping_ = false;
};

} // namespace ml
