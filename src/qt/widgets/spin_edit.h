#pragma once

#include "qt/widgets/key_repeat.h"

#include <QLineEdit>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ml {

class LengthControl;
class PanelCopyStyle;
class RepeatTimer;
class SpinArrow;

/// The length control: a 32-bit integer edit with no bounds, stepped by 1 with
/// ↑/↓ (Shift or Ctrl make no difference) and with its two arrow buttons.
///
/// - Stepping wraps: 2147483647 + 1 is -2147483648 and back.
/// - Typed characters other than the digits, "+", "-" and the locale's decimal
///   separator are dropped with a beep, and so is Enter, which never reaches the
///   window. Other control keys (Backspace, Ctrl+A, …) work as usual; pasted
///   text is not filtered.
/// - In a judgment of three categories Space answers 「同じ」, once per press.
/// - Focus arriving by program (setFocus()), by Tab/Backtab, or with the
///   window's first activation selects the whole text; a mouse click into the
///   text, or focus coming back after the window was inactive, does not.
///   Pressing an arrow focuses the control as a click into it does (the step
///   that follows replaces the text anyway).
///
/// The value, the stepping and the arrows' click and repeat rules are those
/// of a LengthControl: the control's own, or the window's once attached.
class SpinEdit : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpinEdit)
public:
    explicit SpinEdit(QWidget* parent = nullptr);
    ~SpinEdit() override;

    /// The text as an integer; a text that is not one ("", "-", "1.5", "abc")
    /// reads as 0, silently.
    std::int32_t value() const;
    /// Writes the value's decimal text; `changed` fires, from inside this call,
    /// only if the text differs.
    void setValue(std::int32_t value);
    /// value() + 1, wrapping at the top; what ↑ and the upper arrow do.
    void stepUp();
    /// value() - 1, wrapping at the bottom; what ↓ and the lower arrow do.
    void stepDown();

    /// Shows and edits `model` from now on (the window's logic owns it), until
    /// detach(); the model's text replaces the control's. The model gets the
    /// Qt repeat clock unless it has a clock already.
    void attach(LengthControl& model);
    /// Back to a model of the control's own, with the current text; call before
    /// the attached model dies.
    void detach();
    LengthControl& model() const noexcept { return *model_; }

    SpinArrow* upArrow() const { return up_; }
    SpinArrow* downArrow() const { return down_; }
    /// Puts the arrows at these boxes, in the control's coordinates, from now
    /// on (the window's come from the form layer's parts), the text stopping
    /// short of them. Until then they sit inside the frame at the right.
    void placeArrows(const QRect& up, const QRect& down);

    /// Replaces the model's repeat clock (a QTimer by default); null disables
    /// the repeat.
    void setRepeatTimer(std::unique_ptr<RepeatTimer> timer);
    /// Replaces what a refused key does (QApplication::beep() by default).
    void setBeep(std::function<void()> beep);

signals:
    /// Every actual change of the text, by key, arrow, typing, paste or program;
    /// never when the same text is set again. Emitted synchronously.
    void changed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    /// Repaints the part of the control that shows the text.
    void updateTextArea();

private:
    /// Makes a new text repaint only the text area, not the whole control.
    void narrowTextUpdates();
    /// Where the line edit draws its text, cursor and selection: everything it
    /// paints there is clipped to this rectangle.
    QRect textArea() const;
    void layoutArrows();
    /// Binds the arrows and the shown text to `model`.
    void bindModel(LengthControl& model);
    /// Shows a text the model set by program.
    void showModelText(const std::string& text);

    SpinArrow* up_ = nullptr;
    SpinArrow* down_ = nullptr;
    QRect upBox_, downBox_; // empty: inside the frame
    std::unique_ptr<LengthControl> ownModel_;
    LengthControl* model_ = nullptr;
    bool showingModelText_ = false;
    std::function<void()> beep_;
    KeyRepeat repeat_;
    /// Set while the focus is only away with the window's activation (or a
    /// popup), so that its return is not taken for an arrival.
    bool focusKeptWhileInactive_ = false;
    /// The control's style: the application's, its panel copied for paints
    /// inside the text area.
    std::unique_ptr<PanelCopyStyle> style_;
};

} // namespace ml
