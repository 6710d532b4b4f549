#pragma once

#include <windows.h>

#include <string>

namespace ml::win {

/// Everything a window or control is created from. Geometry is in device
/// pixels; text is UTF-8 and becomes UTF-16 only at the Windows call.
struct CreateControlArgs {
    HWND parent = nullptr;
    /// A native class (L"EDIT", L"BUTTON", L"STATIC") or one of registerClass.
    const wchar_t* className = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    HFONT font = nullptr;
    std::string text;
    /// The child id in WM_COMMAND; never 1 or 2, which dialog navigation sends
    /// for Enter and Esc.
    int id = 0;
};

/// A window together with its C++ object. The object is stored with the
/// HWND (GWLP_USERDATA), and every message of every window, our own classes
/// and the native controls alike, goes through one window procedure to the
/// object's onMessage. The object must outlive its window.
class Wnd {
public:
    Wnd() = default;
    Wnd(const Wnd&) = delete;
    Wnd& operator=(const Wnd&) = delete;
    virtual ~Wnd();

    /// Creates the window described by args for this object. Returns false
    /// when Windows refuses.
    bool create(const CreateControlArgs& args);

    HWND hwnd() const noexcept { return hwnd_; }

    /// The object of a window made by create, or nullptr.
    static Wnd* from(HWND hwnd) noexcept;

    /// A notification that this control sent its parent (WM_COMMAND's code).
    virtual void onCommand(WORD /*code*/) { }
    /// The brush for WM_CTLCOLOR*, after setting the DC's colours; nullptr
    /// leaves the platform's defaults.
    virtual HBRUSH onColor(HDC /*dc*/) { return nullptr; }

protected:
    /// Every message of this window. The default passes it on.
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    /// The behaviour the window had without us: the native class's own
    /// procedure, or DefWindowProcW for our classes.
    LRESULT passOn(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend const wchar_t* registerClass(const wchar_t*, HBRUSH, HICON, HICON);
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void attach(HWND hwnd) noexcept;

    HWND hwnd_ = nullptr;
    WNDPROC nativeProc_ = nullptr;
};

/// Registers a window class of ours, whose windows use Wnd's window
/// procedure. Returns its name; registering twice is harmless.
const wchar_t* registerClass(const wchar_t* name, HBRUSH background = nullptr, HICON icon = nullptr,
                             HICON smallIcon = nullptr);

/// The window's text as UTF-8.
std::string windowText(HWND hwnd);
/// Sets the window's text from UTF-8.
void setWindowText(HWND hwnd, const std::string& text);

} // namespace ml::win
