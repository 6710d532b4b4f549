#include "platform/widgets/spin_arrow.h"

#include "platform/widgets/repeat_timer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace ml {

SpinArrow::SpinArrow(Direction direction, QWidget* parent)
    : QWidget(parent)
    , direction_(direction)
{
    // Pressing an arrow hands the focus to the edit, never to the arrow itself.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    // A right click here is not a click into the text: no edit menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void SpinArrow::setRepeatTimer(RepeatTimer* timer)
{
    cancelHold();
    timer_ = timer;
}

void SpinArrow::mousePressEvent(QMouseEvent* event)
{
    // Accepted whatever the button, so that no press falls through to the edit
    // below and moves its cursor.
    event->accept();
    if (event->button() != Qt::LeftButton || held_)
        return;
    held_ = true;
    over_ = true;
    repeated_ = false;
    update();
    emit pressed();
    if (held_ && timer_)
        timer_->start(firstRepeatDelay, repeatInterval, [this] { onTick(); });
}

void SpinArrow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!held_)
        return;
    const bool over = rect().contains(event->position().toPoint());
    if (over != over_) {
        over_ = over;
        update();
    }
}

void SpinArrow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !held_)
        return;
    const bool click = rect().contains(event->position().toPoint()) && !repeated_;
    cancelHold();
    if (click)
        emit stepped();
}

void SpinArrow::onTick()
{
    // The timer keeps its beat while the pointer is off the arrow, so coming
    // back resumes at the next tick. A step that runs a nested event loop must
    // not see the next tick step again inside it.
    if (!held_ || !over_ || stepping_)
        return;
    repeated_ = true;
    const QScopedValueRollback<bool> guard(stepping_, true);
    emit stepped();
}

void SpinArrow::cancelHold()
{
    // The timer is shared with the other arrow: only the held one may stop it.
    if (!held_)
        return;
    if (timer_)
        timer_->stop();
    held_ = false;
    over_ = false;
    update();
}

bool SpinArrow::event(QEvent* event)
{
    // The window passes its deactivation down to its visible children.
    if (event->type() == QEvent::WindowDeactivate)
        cancelHold();
    return QWidget::event(event);
}

void SpinArrow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        cancelHold();
    QWidget::changeEvent(event);
}

void SpinArrow::hideEvent(QHideEvent* event)
{
    cancelHold();
    QWidget::hideEvent(event);
}

void SpinArrow::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.state |= (held_ && over_) ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, panel);

    QStyleOption arrow;
    arrow.initFrom(this);
    // The arrow keeps the system's colour when the control's text is coloured.
    arrow.palette = QApplication::palette(this);
    arrow.palette.setCurrentColorGroup(panel.palette.currentColorGroup());
    const int side = std::max(1, std::min(width(), height()) - 6);
    arrow.rect = QRect(0, 0, side, side);
    arrow.rect.moveCenter(rect().center());
    if (held_ && over_)
        arrow.rect.translate(1, 1);
    painter.drawPrimitive(
        direction_ == Direction::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, arrow);
}

} // namespace ml
