#pragma once

#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace ml {

/// A captioned group of mutually exclusive choices in one column. The group is
/// one tab stop: Tab enters at the selected item (the first when none is). The
/// arrow keys move the focus to the previous or next item, wrapping, and
/// select it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RadioGroup)
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    /// Replaces the items, each at its box in the group's coordinates (the
    /// window's come from the form layer's parts); none is selected
    /// afterwards. An item's whole box is its click area, its round indicator
    /// and its words alike.
    void setItems(const QStringList& items, const QList<QRect>& boxes);
    /// The items in order, for the tab chain and for tests.
    const QList<QRadioButton*>& items() const noexcept { return items_; }

    /// The selected item, 0-based; -1 when none is selected.
    int itemIndex() const;
    /// Selects an item (any index outside the items selects none). Selecting a
    /// different item emits `clicked` like a click would.
    void setItemIndex(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// A different item has become selected, by mouse, arrow key or program;
    /// itemIndex() already names it. Clicking the selected item emits nothing.
    void clicked();

private:
    /// Leaves Tab focus only on the selected item (or the first).
    void updateTabStop();

    QButtonGroup* group_ = nullptr;
    QList<QRadioButton*> items_;
};

} // namespace ml
