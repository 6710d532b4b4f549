/*
 * Ties each window to a C++ object and routes its messages there. create makes the window,
 * windowProc finds the object through from and calls its onMessage, and the default onMessage
 * hands the message on by passOn. nativeProc_ tells the two kinds of window apart: it is set only
 * where a control's own procedure was replaced, and stays null for classes from registerClass.
 */
#include "win32/win_gui.h"

#include "platform/win32/wide_text.h"

namespace ml::win {

Wnd::~Wnd()
{
    if (hwnd_ != nullptr) {
        // The window may still send messages while it goes; none may reach
        // an object that is half destroyed.
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        // The control gets its own procedure back so that it can still clean up during
        // DestroyWindow; windowProc, finding no object, would give those messages to
        // DefWindowProcW instead.
        if (nativeProc_ != nullptr)
            ::SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(nativeProc_));
        ::DestroyWindow(hwnd_);
    }
}

bool Wnd::create(const CreateControlArgs& args)
{
    const std::wstring text = widen(args.text);
    // Our own classes meet the object at WM_NCCREATE, through the creation
    // parameter; a native control gets it right after, and our procedure.
    const HWND hwnd = ::CreateWindowExW(args.exStyle, args.className, text.c_str(), args.style, args.left,
                                        args.top, args.width, args.height, args.parent,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id)),
                                        ::GetModuleHandleW(nullptr), this);
    if (hwnd == nullptr)
        return false;
    // Still null here means that WM_NCCREATE did not pass through windowProc, so the class is a
    // native one. Replacing the procedure of a class of ours would store windowProc as
    // nativeProc_, and passOn would call it without end. The test relies on the object having no
    // window when create is called.
    if (hwnd_ == nullptr) {
        attach(hwnd);
        nativeProc_ = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Wnd::windowProc)));
    }
    if (args.font != nullptr)
        ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(args.font), FALSE);
    return true;
}

Wnd* Wnd::from(HWND hwnd) noexcept
{
    return hwnd == nullptr ? nullptr : reinterpret_cast<Wnd*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

void Wnd::attach(HWND hwnd) noexcept
{
    hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT Wnd::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return passOn(message, wParam, lParam);
}

LRESULT Wnd::passOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    return nativeProc_ != nullptr ? ::CallWindowProcW(nativeProc_, hwnd_, message, wParam, lParam)
                                  : ::DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Wnd::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        if (auto* self = static_cast<Wnd*>(create->lpCreateParams))
            self->attach(hwnd);
    }
    Wnd* self = from(hwnd);
    // Messages before WM_NCCREATE (WM_GETMINMAXINFO) have no object yet.
    if (self == nullptr)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = self->onMessage(message, wParam, lParam);
    // The last message a window gets. hwnd_ is cleared only after onMessage, because passOn still
    // needs it, and the destructor then has nothing left to destroy. The object must therefore
    // survive its own onMessage.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

const wchar_t* registerClass(const wchar_t* name, HBRUSH background, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Wnd::windowProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
    return name;
}

std::string windowText(HWND hwnd)
{
    const int length = ::GetWindowTextLengthW(hwnd);
    // One character more for the terminator that GetWindowTextW writes: "abc" needs 4, 3 are
    // reported as copied, and the resize drops the rest.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return narrow(text);
}

void setWindowText(HWND hwnd, const std::string& text)
{
    ::SetWindowTextW(hwnd, widen(text).c_str());
}

} // namespace ml::win
