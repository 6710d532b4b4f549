#include "qt/widgets/spin_arrow.h"

#include "form/arrow_hold.h"

#include <QApplication>
#include <QMouseEvent>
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

void SpinArrow::setHold(ArrowHold* hold)
{
    if (hold_) {
        hold_->cancel();
        hold_->setOnLookChanged(nullptr);
    }
    hold_ = hold;
    if (hold_)
        hold_->setOnLookChanged([this] { update(); });
    update();
}

bool SpinArrow::isHeld() const
{
    return hold_ && hold_->isHeld();
}

void SpinArrow::mousePressEvent(QMouseEvent* event)
{
    // Accepted whatever the button, so that no press falls through to the edit
    // below and moves its cursor.
    event->accept();
    if (event->button() != Qt::LeftButton || isHeld())
        return;
    emit pressed();
    if (hold_)
        hold_->press();
}

void SpinArrow::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (hold_)
        hold_->moveOver(rect().contains(event->position().toPoint()));
}

void SpinArrow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && hold_)
        hold_->release(rect().contains(event->position().toPoint()));
}

void SpinArrow::cancelHold()
{
    if (hold_)
        hold_->cancel();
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
    const bool sunken = hold_ && hold_->isSunken();
    QStylePainter painter(this);
    QStyleOptionButton panel;
    panel.initFrom(this);
    panel.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, panel);

    QStyleOption arrow;
    arrow.initFrom(this);
    // The arrow keeps the system's colour when the control's text is coloured.
    arrow.palette = QApplication::palette(this);
    arrow.palette.setCurrentColorGroup(panel.palette.currentColorGroup());
    const int side = std::max(1, std::min(width(), height()) - 6);
    arrow.rect = QRect(0, 0, side, side);
    arrow.rect.moveCenter(rect().center());
    if (sunken)
        arrow.rect.translate(1, 1);
    painter.drawPrimitive(
        direction_ == Direction::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, arrow);
}

} // namespace ml
