/*
 * Keeps a length as text and derives the number from it at each read, so no second copy can drift.
 * A user's step reports itself, computes a new value and goes through setValue; typed text goes
 * straight to takeText. Both paths meet there: store, compare, show if asked, report the change.
 * While an answer callback is set, steps go to it and typing is discarded, and neither touches the
 * stored text.
 */
#include "form/length_control.h"

#include "form/repeat_timer.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/text_to_int.h"
#include "platform/rtl/wrap32.h"

#include <algorithm>
#include <utility>

namespace ml {

std::int32_t lengthValue(std::string_view text) noexcept
{
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return 0;
    } catch (...) {
        return 0; // only out of memory for the message; still no failure of the control
    }
}

std::int32_t steppedLength(std::int32_t value, StepDirection direction) noexcept
{
    // 2147483647 steps up to -2147483648, and -2147483648 steps down to 2147483647.
    return direction == StepDirection::Up ? wrapAdd(value, 1) : wrapSub(value, 1);
}

TypedText classifyTyped(std::u16string_view typed, std::u16string_view decimalSeparator) noexcept
{
    if (typed.empty())
        return TypedText::Command;
    const char16_t first = typed.front();
    if (first == u'\r' || first == u'\n')
        return TypedText::Refuse;
    if (first < 0x20 || first == 0x7F)
        return TypedText::Command;
    // The separator passes only when typed alone: with "." as separator, "." is inserted but "1.5"
    // arriving in one piece is refused.
    if (!decimalSeparator.empty() && typed == decimalSeparator)
        return TypedText::Insert;
    const bool accepted = std::all_of(typed.begin(), typed.end(), [](char16_t c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-';
    });
    return accepted ? TypedText::Insert : TypedText::Refuse;
}

LengthControl::LengthControl(std::string text)
    : text_(std::move(text))
    , up_([this] { step(StepDirection::Up); })
    , down_([this] { step(StepDirection::Down); })
{
}

// timer_ is declared after the arrows, so it is destroyed before them.
LengthControl::~LengthControl()
{
    // The arrows must not keep the clock that dies with us.
    up_.setRepeatTimer(nullptr);
    down_.setRepeatTimer(nullptr);
}

std::int32_t LengthControl::value() const noexcept
{
    return lengthValue(text_);
}

void LengthControl::setValue(std::int32_t value)
{
    takeText(std::to_string(value), true);
}

void LengthControl::textEdited(std::string text)
{
    if (judging()) {
        if (show_)
            show_({});
        return;
    }
    if (edited_)
        edited_(UserEdit::Typed);
    takeText(std::move(text), false);
}

void LengthControl::step(StepDirection direction)
{
    if (judging()) {
        // A copy: the answer may end the mode, which replaces answer_.
        const std::function<void(StepDirection)> answer = answer_;
        answer(direction);
        return;
    }
    if (edited_)
        edited_(direction == StepDirection::Up ? UserEdit::StepUp : UserEdit::StepDown);
    // edited_ has already run, so the step starts from whatever text it left; unreadable text
    // counts as 0, so "abc" steps up to "1".
    setValue(steppedLength(value(), direction));
}

ArrowHold& LengthControl::arrow(StepDirection direction) noexcept
{
    return direction == StepDirection::Up ? up_ : down_;
}

void LengthControl::cancelHolds()
{
    up_.cancel();
    down_.cancel();
}

void LengthControl::setRepeatTimer(std::unique_ptr<RepeatTimer> timer)
{
    // Both arrows get the new clock before the move destroys the old one, so neither is left
    // pointing at a dead timer.
    up_.setRepeatTimer(timer.get());
    down_.setRepeatTimer(timer.get());
    timer_ = std::move(timer);
}

void LengthControl::setView(std::function<void(const std::string&)> show)
{
    show_ = std::move(show);
}

void LengthControl::setOnChange(std::function<void()> changed)
{
    changed_ = std::move(changed);
}

void LengthControl::setOnUserEdit(std::function<void(UserEdit)> edited)
{
    edited_ = std::move(edited);
}

void LengthControl::setJudging(std::function<void(StepDirection)> answer)
{
    const bool was = judging();
    answer_ = std::move(answer);
    if (!judging())
        same_ = {};
    // Swapping one answer for another leaves the field alone; only entering or leaving the mode
    // redraws it.
    if (was != judging() && show_)
        show_(judging() ? std::string() : text_);
}

void LengthControl::setSameAnswer(std::function<void()> same)
{
    same_ = std::move(same);
}

void LengthControl::answerSame()
{
    if (!takesSame())
        return;
    // A copy: the answer may end the mode, which replaces same_.
    const std::function<void()> same = same_;
    same();
}

void LengthControl::takeText(std::string text, bool show)
{
    // Swapped in before comparing, rather than compared and then moved: the
    // latter trips a false "may be used uninitialized" in GCC 12 at -O3.
    text_.swap(text);
    // text now holds the previous text. Characters are compared, not values: "05" replaced by "5"
    // is a change although both read as 5.
    if (text_ == text)
        return;
    if (show && show_)
        show_(judging() ? std::string() : text_);
    if (changed_)
        changed_();
}

} // namespace ml
