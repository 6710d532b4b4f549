#include "platform/widgets/spin_edit.h"

#include "platform/rtl/exception.h"
#include "platform/rtl/text_to_int.h"
#include "platform/rtl/wrap32.h"
#include "platform/widgets/repeat_timer.h"
#include "platform/widgets/spin_arrow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace ml {
namespace {

constexpr int arrowWidth = 15;

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isStepKey(const QKeyEvent& event)
{
    const auto extra = event.modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier);
    return (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && extra == Qt::NoModifier;
}

/// Whether the line edit would insert the key's text as typed characters, the
/// toolkit's own test: control characters and Ctrl (+Shift) chords are commands
/// (Backspace, Ctrl+A, Ctrl+V), not text.
bool isTypedText(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return text.front().category() != QChar::Other_Control;
}

bool isAcceptedText(const QString& text)
{
    if (text == QLocale().decimalPoint())
        return true;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-'; });
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent)
    , up_(new SpinArrow(SpinArrow::Direction::Up, this))
    , down_(new SpinArrow(SpinArrow::Direction::Down, this))
    , beep_([] { QApplication::beep(); })
{
    connect(this, &QLineEdit::textChanged, this, &SpinEdit::changed);
    connect(up_, &SpinArrow::stepped, this, &SpinEdit::stepUp);
    connect(down_, &SpinArrow::stepped, this, &SpinEdit::stepDown);
    for (SpinArrow* arrow : {up_, down_}) {
        // The application normally does this already, before the press reaches
        // the arrow; this covers a focus policy that would stop it.
        connect(arrow, &SpinArrow::pressed, this, [this] {
            if (!hasFocus())
                setFocus(Qt::MouseFocusReason);
        });
    }
    setTextMargins(0, 0, arrowWidth, 0);
    setRepeatTimer(makeQtRepeatTimer());
    layoutArrows();
}

SpinEdit::~SpinEdit()
{
    // The arrows are deleted after our members; they must not keep the clock.
    up_->setRepeatTimer(nullptr);
    down_->setRepeatTimer(nullptr);
}

std::int32_t SpinEdit::value() const
{
    try {
        return StrToInt(text().toStdString());
    } catch (const EConvertError&) {
        return 0;
    }
}

void SpinEdit::setValue(std::int32_t value)
{
    setText(QString::number(value));
}

void SpinEdit::stepUp()
{
    setValue(wrapAdd(value(), 1));
}

void SpinEdit::stepDown()
{
    setValue(wrapSub(value(), 1));
}

void SpinEdit::setRepeatTimer(std::unique_ptr<RepeatTimer> timer)
{
    up_->setRepeatTimer(timer.get());
    down_->setRepeatTimer(timer.get());
    repeatTimer_ = std::move(timer);
}

void SpinEdit::setBeep(std::function<void()> beep)
{
    beep_ = std::move(beep);
}

bool SpinEdit::event(QEvent* event)
{
    // Claim the keys we handle before any window shortcut or default button can.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (isEnter(key) || isStepKey(key)) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (isStepKey(*event)) {
        event->key() == Qt::Key_Up ? stepUp() : stepDown();
        event->accept();
        return;
    }
    // Accepted, not ignored: a refused key, Enter included, stops here.
    if (isEnter(*event) || (isTypedText(*event) && !isAcceptedText(event->text()))) {
        if (beep_)
            beep_();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::focusInEvent(QFocusEvent* event)
{
    const bool returning = std::exchange(focusKeptWhileInactive_, false);
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::OtherFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        selectAll();
        break;
    case Qt::ActiveWindowFocusReason:
        // The window's first activation delivers the focus given while it was
        // hidden; a later reactivation only gives it back.
        if (!returning)
            selectAll();
        break;
    default:
        break;
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    focusKeptWhileInactive_
        = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    layoutArrows();
}

void SpinEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        layoutArrows();
}

void SpinEdit::layoutArrows()
{
    // Inside the frame at the right, the upper arrow above the lower one.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int left = inside.right() + 1 - arrowWidth;
    const int upperHeight = inside.height() / 2;
    up_->setGeometry(left, inside.top(), arrowWidth, upperHeight);
    down_->setGeometry(left, inside.top() + upperHeight, arrowWidth, inside.height() - upperHeight);
}

} // namespace ml
