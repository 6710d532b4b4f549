#include "win32/spin_edit.h"

#include <string>

namespace ml::win {

namespace {

/// The user's decimal separator, which the field accepts as typed text.
std::u16string decimalSeparator()
{
    wchar_t separator[8] = {};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 0)
        return u".";
    return std::u16string(reinterpret_cast<const char16_t*>(separator));
}

} // namespace

const wchar_t* SpinArrow::className()
{
    static const wchar_t* const name = registerClass(L"MullerLyerSpinArrow");
    return name;
}

void SpinArrow::bind(ArrowHold& hold, StepDirection direction, HWND focus)
{
    hold_ = &hold;
    direction_ = direction;
    focus_ = focus;
    hold.setOnLookChanged([this] { ::InvalidateRect(hwnd(), nullptr, FALSE); });
}

bool SpinArrow::pointerOver(LPARAM lParam) const
{
    RECT area;
    ::GetClientRect(hwnd(), &area);
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return ::PtInRect(&area, at) != FALSE;
}

LRESULT SpinArrow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Pressing an arrow puts the focus into the field, as a click would.
        ::SetFocus(focus_);
        ::SetCapture(hwnd());
        hold_->press();
        return 0;
    case WM_MOUSEMOVE:
        if (hold_->isHeld())
            hold_->moveOver(pointerOver(lParam));
        return 0;
    case WM_LBUTTONUP:
        // The release first: giving up the capture reports a capture change,
        // which would otherwise end the hold without its step.
        if (hold_->isHeld())
            hold_->release(pointerOver(lParam));
        if (::GetCapture() == hwnd())
            ::ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse (a message box, say): the release
        // will never come, so the hold ends here without a step.
        if (hold_->isHeld() && reinterpret_cast<HWND>(lParam) != hwnd())
            hold_->cancel();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = ::BeginPaint(hwnd(), &ps);
        RECT area;
        ::GetClientRect(hwnd(), &area);
        const UINT arrow = direction_ == StepDirection::Up ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
        ::DrawFrameControl(dc, &area, DFC_SCROLL, arrow | (hold_->isSunken() ? DFCS_PUSHED : 0));
        ::EndPaint(hwnd(), &ps);
        return 0;
    }
    default:
        return passOn(message, wParam, lParam);
    }
}

void SpinEditField::bind(LengthControl& model)
{
    model_ = &model;
    model.setView([this](const std::string& text) { show(text); });
    show(model.text());
}

void SpinEditField::show(const std::string& text)
{
    showing_ = true;
    setWindowText(hwnd(), text);
    showing_ = false;
}

void SpinEditField::onCommand(WORD code)
{
    if (code == EN_CHANGE && !showing_ && model_ != nullptr)
        model_->textEdited(windowText(hwnd()));
}

HBRUSH SpinEditField::onColor(HDC dc)
{
    ::SetTextColor(dc, textColor);
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    return ::GetSysColorBrush(COLOR_WINDOW);
}

LRESULT SpinEditField::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        // Enter must reach the field, which refuses it with a beep, instead
        // of the window's keyboard navigation.
        LRESULT code = passOn(message, wParam, lParam) | DLGC_WANTARROWS;
        const MSG* pending = reinterpret_cast<const MSG*>(lParam);
        if (pending != nullptr && pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN)
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            // Bit 30: the key was already down, a repeat of a held key. A
            // judgment is answered once per press: the key still held as
            // the next trial starts must not answer that one too.
            const bool repeat = (static_cast<DWORD>(lParam) & (DWORD{1} << 30)) != 0;
            if (!(repeat && model_->judging()))
                model_->step(wParam == VK_UP ? StepDirection::Up : StepDirection::Down);
            return 0;
        }
        return passOn(message, wParam, lParam);
    case WM_CHAR: {
        if (wParam == L' ' && model_ != nullptr && model_->takesSame()) {
            // Answered from the character, not the key: the key's character
            // would follow it and be refused with a beep. Once per press, as
            // the arrows answer (bit 30 marks a held key's repeat).
            if ((static_cast<DWORD>(lParam) & (DWORD{1} << 30)) == 0)
                model_->answerSame();
            return 0;
        }
        const char16_t typed[] = {static_cast<char16_t>(wParam), u'\0'};
        static const std::u16string separator = decimalSeparator();
        if (classifyTyped(std::u16string_view(typed, 1), separator) == TypedText::Refuse) {
            ::MessageBeep(MB_OK);
            return 0;
        }
        return passOn(message, wParam, lParam);
    }
    default:
        return passOn(message, wParam, lParam);
    }
}

} // namespace ml::win
