#include "win32/main_window.h"

#include "win32/display_scale.h"

namespace ml::win {

namespace {

constexpr const char* kCaption = "基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）";
constexpr int kLeft = 4;
constexpr int kTop = 13;
constexpr int kClientWidth = 1008;
constexpr int kClientHeight = 698;
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

HICON loadIcon(int metricX, int metricY)
{
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                           ::GetSystemMetrics(metricX), ::GetSystemMetrics(metricY),
                                           LR_DEFAULTCOLOR));
}

const wchar_t* mainWindowClass()
{
    static const wchar_t* const name
        = registerClass(L"MullerLyerMain", ::GetSysColorBrush(COLOR_BTNFACE), loadIcon(SM_CXICON, SM_CYICON),
                        loadIcon(SM_CXSMICON, SM_CYSMICON));
    return name;
}

} // namespace

bool MainWindow::create()
{
    CreateControlArgs args;
    args.className = mainWindowClass();
    args.style = kStyle;
    args.left = kLeft;
    args.top = kTop;
    args.width = kClientWidth;
    args.height = kClientHeight;
    args.text = kCaption;
    if (!Wnd::create(args))
        return false;

    CreateControlArgs imageArgs;
    imageArgs.parent = hwnd();
    imageArgs.className = ImageView::className();
    if (!image_.create(imageArgs))
        return false;
    image_.show(&picture_.bitmap(), 1);

    applyScale(wholeScaleFactor(static_cast<int>(::GetDpiForWindow(hwnd()))));
    return true;
}

void MainWindow::applyScale(int scale)
{
    scale_ = scale;
    // The client area is what has the defined size; the frame around it is
    // the platform's, at the display's own scale.
    RECT frame{0, 0, kClientWidth * scale, kClientHeight * scale};
    ::AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, ::GetDpiForWindow(hwnd()));
    ::SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::MoveWindow(image_.hwnd(), 168 * scale, 8 * scale, 600 * scale, 400 * scale, TRUE);
    image_.show(&picture_.bitmap(), scale);
}

int MainWindow::runMessageLoop()
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (::IsDialogMessageW(hwnd(), &message))
            continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (Wnd* control = Wnd::from(reinterpret_cast<HWND>(lParam)))
            control->onCommand(HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (Wnd* control = Wnd::from(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = control->onColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        return passOn(message, wParam, lParam);
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        applyScale(wholeScaleFactor(LOWORD(wParam)));
        return 0;
    }
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return passOn(message, wParam, lParam);
    }
}

} // namespace ml::win
