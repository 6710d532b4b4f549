#include "qt/widgets/radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStringList>

#include <algorithm>

namespace ml {
namespace {

/// A radio item chosen by a click anywhere in its box, as the other front
/// ends' are, rather than only on its indicator and the words' own width.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , group_(new QButtonGroup(this))
{
    // Only the newly checked button reports: the one losing its check is
    // toggled first, so the new selection is complete when `clicked` fires.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (!checked)
            return;
        updateTabStop();
        emit clicked();
    });
}

void RadioGroup::setItems(const QStringList& items, const QList<QRect>& boxes)
{
    qDeleteAll(items_);
    items_.clear();

    const int count = static_cast<int>(std::min(items.size(), boxes.size()));
    for (int i = 0; i < count; ++i) {
        auto* button = new RadioItem(items[i], this);
        button->setGeometry(boxes[i]);
        group_->addButton(button, i);
        button->installEventFilter(this);
        items_.append(button);
    }
    updateTabStop();
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < items_.size()) {
        items_[index]->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last button.
    if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    updateTabStop();
}

void RadioGroup::updateTabStop()
{
    const int stop = std::max(itemIndex(), 0);
    for (int i = 0; i < items_.size(); ++i)
        items_[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    const auto* item = qobject_cast<QRadioButton*>(watched);
    if (event->type() != QEvent::KeyPress || !item || items_.isEmpty())
        return QGroupBox::eventFilter(watched, event);

    int step = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    // Focus first, then select: whatever the selection's handler does with
    // the focus has the last word.
    const int count = static_cast<int>(items_.size());
    QRadioButton* target = items_[(items_.indexOf(item) + step + count) % count];
    target->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    target->setChecked(true);
    return true;
}

} // namespace ml
