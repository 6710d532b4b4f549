#include "qt/widgets/spin_edit.h"

#include "form/control_parts.h"
#include "form/length_control.h"
#include "qt/widgets/panel_copy_style.h"
#include "qt/widgets/qt_timer.h"
#include "qt/widgets/spin_arrow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <string_view>
#include <utility>

namespace ml {
namespace {

bool isEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isSpace(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Space && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
    const QString separator = QLocale().decimalPoint();
    return classifyTyped(
               std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()),
               std::u16string_view(reinterpret_cast<const char16_t*>(separator.utf16()), separator.size()))
        == TypedText::Insert;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QLineEdit(parent)
    , up_(new SpinArrow(SpinArrow::Direction::Up, this))
    , down_(new SpinArrow(SpinArrow::Direction::Down, this))
    , ownModel_(std::make_unique<LengthControl>())
    , beep_([] { QApplication::beep(); })
    , style_(std::make_unique<PanelCopyStyle>())
{
    setStyle(style_.get());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A text the model set is the model's already; anything else is the
        // user's edit (typing, paste, undo) or a direct setText().
        if (!showingModelText_)
            model_->textEdited(text.toStdString());
    });
    connect(this, &QLineEdit::textChanged, this, &SpinEdit::changed);
    for (SpinArrow* arrow : {up_, down_}) {
        // The application normally does this already, before the press reaches
        // the arrow; this covers a focus policy that would stop it.
        connect(arrow, &SpinArrow::pressed, this, [this] {
            if (!hasFocus())
                setFocus(Qt::MouseFocusReason);
        });
    }
    setTextMargins(0, 0, kSpinArrowWidth, 0);
    narrowTextUpdates();
    ownModel_->setRepeatTimer(makeQtRepeatTimer());
    bindModel(*ownModel_);
    layoutArrows();
}

SpinEdit::~SpinEdit()
{
    // The arrows are deleted after our members; they must let go of the model.
    up_->setHold(nullptr);
    down_->setHold(nullptr);
    if (model_ != ownModel_.get())
        model_->setView(nullptr);
    // The style dies with our members, before the line edit's destructor.
    setStyle(nullptr);
}

void SpinEdit::attach(LengthControl& model)
{
    if (!model.repeatTimer())
        model.setRepeatTimer(makeQtRepeatTimer());
    bindModel(model);
}

void SpinEdit::detach()
{
    if (model_ == ownModel_.get())
        return;
    model_->setView(nullptr);
    ownModel_->textEdited(model_->text());
    bindModel(*ownModel_);
}

void SpinEdit::bindModel(LengthControl& model)
{
    model_ = &model;
    up_->setHold(&model.arrow(StepDirection::Up));
    down_->setHold(&model.arrow(StepDirection::Down));
    model.setView([this](const std::string& text) { showModelText(text); });
    showModelText(model.text());
}

void SpinEdit::showModelText(const std::string& text)
{
    const QScopedValueRollback<bool> guard(showingModelText_, true);
    setText(QString::fromStdString(text));
}

std::int32_t SpinEdit::value() const
{
    return model_->value();
}

void SpinEdit::setValue(std::int32_t value)
{
    model_->setValue(value);
}

void SpinEdit::stepUp()
{
    model_->step(StepDirection::Up);
}

void SpinEdit::stepDown()
{
    model_->step(StepDirection::Down);
}

void SpinEdit::setRepeatTimer(std::unique_ptr<RepeatTimer> timer)
{
    model_->setRepeatTimer(std::move(timer));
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
        if (isEnter(key) || isStepKey(key) || (isSpace(key) && model_->takesSame())) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (isStepKey(*event)) {
        // A judgment is answered once per press: the key still held as the
        // next trial starts must not answer that one too.
        if (!(model_->judging() && repeat_.isRepeat(*event)))
            event->key() == Qt::Key_Up ? stepUp() : stepDown();
        event->accept();
        return;
    }
    if (isSpace(*event) && model_->takesSame()) {
        // Once per press, as the arrows answer: a held Space must not answer
        // the next trial too. Outside such a judgment Space is refused below.
        if (!repeat_.isRepeat(*event))
            model_->answerSame();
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

void SpinEdit::keyReleaseEvent(QKeyEvent* event)
{
    repeat_.released(*event);
    QLineEdit::keyReleaseEvent(event);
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

void SpinEdit::narrowTextUpdates()
{
    // The line edit repaints its whole self, frame and arrows included, for
    // every new text, though only the text area can change: every step would
    // redraw the frame, both arrows and the window behind the frame's rounded
    // corners. The text's part of the line edit is its inner object's; take
    // over its display-text signal, if it has one, and repaint only the text
    // area. Any other change (focus, palette, size) still repaints it all.
    const auto children = this->children();
    for (QObject* child : children) {
        if (!child->inherits("QWidgetLineControl"))
            continue;
        if (QObject::disconnect(child, SIGNAL(displayTextChanged(QString)), this, nullptr))
            connect(child, SIGNAL(displayTextChanged(QString)), this, SLOT(updateTextArea()));
        return;
    }
}

QRect SpinEdit::textArea() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}

void SpinEdit::updateTextArea()
{
    update(textArea());
}

void SpinEdit::paintEvent(QPaintEvent* event)
{
    // A paint that stays inside the text area (a new text, the cursor's blink)
    // changes nothing of the frame around it: the panel behind the text may
    // come from the style's copy rather than be drawn afresh.
    const QRect area = textArea();
    style_->setPaintInside(area.contains(event->region().boundingRect()) ? area : QRect());
    QLineEdit::paintEvent(event);
    style_->setPaintInside(QRect());
}

void SpinEdit::placeArrows(const QRect& up, const QRect& down)
{
    upBox_ = up;
    downBox_ = down;
    setTextMargins(0, 0, width() - std::min(up.left(), down.left()), 0);
    layoutArrows();
}

void SpinEdit::layoutArrows()
{
    if (!upBox_.isEmpty()) {
        up_->setGeometry(upBox_);
        down_->setGeometry(downBox_);
        return;
    }
    // Inside the frame at the right, the upper arrow above the lower one.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int left = inside.right() + 1 - kSpinArrowWidth;
    const int upperHeight = inside.height() / 2;
    up_->setGeometry(left, inside.top(), kSpinArrowWidth, upperHeight);
    down_->setGeometry(left, inside.top() + upperHeight, kSpinArrowWidth, inside.height() - upperHeight);
}

} // namespace ml
