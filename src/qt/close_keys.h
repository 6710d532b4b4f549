#pragma once

#include <QObject>

class QAbstractButton;

namespace ml {

/// Lets plain C (with or without Shift) press the close button while the
/// focus is on a button or a radio item, which take no typed characters. Alt+C
/// needs no help: the close button's "&C" caption makes it a shortcut for the
/// whole window. Install on each push button and radio item.
class CloseKeyFilter : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CloseKeyFilter)
public:
    /// closeButton must outlive the filter (a sibling child of the window).
    explicit CloseKeyFilter(QAbstractButton& closeButton, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton& closeButton_;
};

} // namespace ml
