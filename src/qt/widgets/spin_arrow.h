#pragma once

#include <QWidget>

namespace ml {

class ArrowHold;

/// One of the spin edit's two arrow buttons: draws itself and passes the left
/// button's press, moves and release to its ArrowHold, which decides when to
/// step (a click steps on release over the arrow; a hold repeats). Other
/// buttons do nothing.
class SpinArrow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinArrow)
public:
    enum class Direction { Up, Down };

    SpinArrow(Direction direction, QWidget* parent);

    Direction direction() const { return direction_; }
    /// The rules this arrow follows (not owned; null: the arrow does nothing).
    /// Replacing them ends a hold in progress.
    void setHold(ArrowHold* hold);
    /// True from a left press until its release or a cancelled hold.
    bool isHeld() const;

signals:
    /// The left button went down on the arrow (before any step).
    void pressed();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Ends a hold without a step: the release may never reach us once the
    /// window has lost activation (a message box opened by a step, say).
    void cancelHold();

    Direction direction_;
    ArrowHold* hold_ = nullptr;
};

} // namespace ml
