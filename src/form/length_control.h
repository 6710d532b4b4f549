#pragma once

#include "form/arrow_hold.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ml {

class RepeatTimer;

enum class StepDirection { Up, Down };

/// What the user did to the length control, as a trial record counts it.
enum class UserEdit { StepUp, StepDown, Typed };

/// The length control's text read as its value: a text that is not a 32-bit
/// integer ("", "-", "1.5", "abc") reads as 0, silently.
std::int32_t lengthValue(std::string_view text) noexcept;

/// One step from a value: +1 or -1, wrapping at both ends of the 32-bit range.
std::int32_t steppedLength(std::int32_t value, StepDirection direction) noexcept;

/// What the length control does with characters the user types (UTF-16, as
/// both toolkits deliver them).
enum class TypedText {
    Insert,  // digits, "+", "-", or the locale's decimal separator
    Command, // a control character other than Enter (Backspace, Ctrl+A, …): the edit's own
    Refuse,  // anything else, Enter included: dropped with a beep
};
TypedText classifyTyped(std::u16string_view typed, std::u16string_view decimalSeparator) noexcept;

/// The length control's model: its text (the outward length as the user sees
/// it), its two arrow buttons and their repeat clock. The front end shows the
/// text and passes the user's edits in; the window's logic sets the value.
///
/// Every actual change of the text, by program, key, arrow or edit, calls the
/// change callback synchronously, from inside the call that made it; setting
/// the same text again calls nothing. The callback may throw: the exception
/// leaves the call that made the change, with the text already changed.
class LengthControl {
public:
    explicit LengthControl(std::string text = {});
    LengthControl(const LengthControl&) = delete;
    LengthControl& operator=(const LengthControl&) = delete;
    ~LengthControl();

    const std::string& text() const noexcept { return text_; }
    /// lengthValue(text()).
    std::int32_t value() const noexcept;

    /// By program: writes the value's decimal text, shows it, then reports the change.
    void setValue(std::int32_t value);
    /// The user's edit has left the front end's field with this text (typing,
    /// paste, undo, …): takes it, then reports the change. Not shown back.
    void textEdited(std::string text);
    /// ↑/↓ or an arrow button: setValue(steppedLength(value(), direction)).
    void step(StepDirection direction);

    ArrowHold& arrow(StepDirection direction) noexcept;
    /// Ends a hold of either arrow.
    void cancelHolds();

    /// The repeat clock the arrows share (null: holding never repeats).
    void setRepeatTimer(std::unique_ptr<RepeatTimer> timer);
    RepeatTimer* repeatTimer() const noexcept { return timer_.get(); }

    /// Where a text set by program is shown (the front end's field).
    void setView(std::function<void(const std::string&)> show);
    /// What runs on every change of the text.
    void setOnChange(std::function<void()> changed);
    /// What runs on every step and edit by the user, before the change it
    /// makes (a change that fails still counts).
    void setOnUserEdit(std::function<void(UserEdit)> edited);

    /// A judgment trial (answer not empty): the field shows no digits, so the
    /// participant cannot read the length drawn, yet value() holds it; ↑/↓
    /// and the arrows call answer instead of stepping, and typing changes
    /// nothing (the field is shown empty again). An empty answer ends the
    /// mode and shows the text again.
    void setJudging(std::function<void(StepDirection)> answer);
    bool judging() const noexcept { return static_cast<bool>(answer_); }
    /// A judgment in three categories: the Space key answers 「同じ」 by calling
    /// same. Empty, or outside a judgment, Space does nothing; ending the
    /// judging mode ends this too.
    void setSameAnswer(std::function<void()> same);
    bool takesSame() const noexcept { return judging() && static_cast<bool>(same_); }
    /// The Space key in the field (or on the participant screen).
    void answerSame();

private:
    void takeText(std::string text, bool show);

    std::string text_;
    ArrowHold up_;
    ArrowHold down_;
    std::unique_ptr<RepeatTimer> timer_;
    std::function<void(const std::string&)> show_;
    std::function<void()> changed_;
    std::function<void(UserEdit)> edited_;
    std::function<void(StepDirection)> answer_;
    std::function<void()> same_;
};

} // namespace ml
