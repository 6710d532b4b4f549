/*
 * Covers one monitor with a borderless popup that shows the stimulus and two text lines, and
 * passes key presses to the main window's logic. create() measures the monitor and the font, lays
 * the parts out and fills them from the main window, which keeps the picture and the texts. Later
 * changes arrive through refreshImage() and showLines(), which fetch the current state from there
 * again. Leaving by key or by closing destroys the main window, and this popup goes with it as its
 * owned window.
 */
#include "win32/participant_screen.h"

#include "form/display_scale.h"
#include "form/experiment_mode.h"
#include "form/form_definition.h"
#include "win32/main_window.h"
#include "win32/question_box.h"
#include "win32/window_font.h"

#include <optional>

namespace ml::win {
namespace {

const wchar_t* screenClass()
{
    static const wchar_t* const name
        = registerClass(L"MullerLyerParticipant", static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return name;
}

// A key without a meaning here gives nullopt, which onKey() drops.
std::optional<ParticipantKey> participantKey(WPARAM key)
{
    switch (key) {
    case VK_UP:
        return ParticipantKey::Up;
    case VK_DOWN:
        return ParticipantKey::Down;
    case VK_SPACE:
        return ParticipantKey::Space;
    case VK_RETURN:
        return ParticipantKey::Enter;
    case VK_ESCAPE:
        return ParticipantKey::Escape;
    default:
        return std::nullopt;
    }
}

RECT monitorOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcMonitor;
}

/// The height of a line of text in font, in device pixels.
int lineHeight(HWND window, HFONT font)
{
    const HDC dc = ::GetDC(window);
    // The metrics are those of the font selected into the DC, so font must go in before they are
    // read; the previous one goes back before the DC is released.
    const HGDIOBJ previous = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return metrics.tmHeight;
}

} // namespace

ParticipantScreen::~ParticipantScreen()
{
    // Still null when create() never ran or failed before making the font.
    if (font_ != nullptr)
        ::DeleteObject(font_);
}

bool ParticipantScreen::create()
{
    const RECT monitor = monitorOf(window_.hwnd());
    // The rectangle is in virtual-screen coordinates, so the size must be a difference: a monitor
    // spanning 1920 to 3840 has left 1920 and width 1920.
    const int width = monitor.right - monitor.left;
    const int height = monitor.bottom - monitor.top;
    CreateControlArgs args;
    args.parent = window_.hwnd(); // the owner: the screen goes with the window
    args.className = screenClass();
    args.style = WS_POPUP | WS_CLIPCHILDREN;
    args.left = monitor.left;
    args.top = monitor.top;
    args.width = width;
    args.height = height;
    // The window's caption, though no frame shows it: the task bar and the
    // test drivers know the program's window by it.
    args.text = std::string(kFormDefinition.caption);
    if (!Wnd::create(args))
        return false;

    // The lines are text in the window's face at the display's whole
    // factor; the image is not enlarged.
    const int scale = wholeScaleFactor(static_cast<int>(::GetDpiForWindow(hwnd())));
    font_ = createWindowFont(windowFontFace(), -kFormDefinition.fontHeight * scale);
    const Bitmap& image = window_.picture().bitmap();
    // The font must exist by now, because its measured line height decides where the lines go.
    const ParticipantLayout parts
        = participantLayout(width, height, image.width(), image.height(), lineHeight(hwnd(), font_));

    CreateControlArgs view;
    view.parent = hwnd();
    view.className = ImageView::className();
    view.left = parts.imageLeft;
    view.top = parts.imageTop;
    view.width = image.width();
    view.height = image.height();
    CreateControlArgs line;
    line.parent = hwnd();
    line.style = WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX;
    line.width = width;
    line.height = parts.lineHeight;
    line.font = font_;
    line.top = parts.instructionTop;
    // Copied once style, width, height and font are set, so the two lines differ only in their
    // top.
    CreateControlArgs second = line;
    second.top = parts.progressTop;
    if (!image_.create(view) || !instruction_.create(line) || !progress_.create(second))
        return false;
    // The first trial was drawn while the main window was being created, before this screen could
    // be told of it, so the picture and lines are fetched here once.
    image_.show(&image, 1);
    showLines();

    ::ShowWindow(hwnd(), SW_SHOW);
    ::SetForegroundWindow(hwnd());
    ::SetFocus(hwnd());
    return true;
}

void ParticipantScreen::refreshImage()
{
    // The main window may know this screen before create() has made its controls; a change
    // arriving then is skipped, and create() picks up the latest picture itself.
    if (image_.hwnd() != nullptr)
        image_.show(&window_.picture().bitmap(), 1);
}

void ParticipantScreen::showLines()
{
    if (instruction_.hwnd() == nullptr)
        return;
    setWindowText(instruction_.hwnd(), window_.participantInstruction());
    setWindowText(progress_.hwnd(), window_.participantProgress());
}

DisplayInfo ParticipantScreen::display() const
{
    // Before create() has made the popup, the main window tells which monitor is meant. The factor
    // is 1 because the image is shown unenlarged.
    const RECT monitor = monitorOf(hwnd() != nullptr ? hwnd() : window_.hwnd());
    return {1, monitor.right - monitor.left, monitor.bottom - monitor.top};
}

void ParticipantScreen::onKey(WPARAM key, LPARAM flags)
{
    const std::optional<ParticipantKey> pressed = participantKey(key);
    if (!pressed)
        return;
    // Bit 30: the key was down already, a repeat of a held key.
    const bool repeat = (static_cast<DWORD>(flags) & (DWORD{1} << 30)) != 0;
    // AskToStop destroys the window only after a yes, Close at once. It is the main window that
    // must go: its WM_DESTROY closes the logic and posts the quit that ends the message loop.
    switch (pressParticipantKey(window_.logic(), *pressed, repeat)) {
    case ParticipantAction::None:
        return;
    case ParticipantAction::AskToStop:
        if (askYesNo(hwnd(), std::string(kStopExperimentQuestion)))
            ::DestroyWindow(window_.hwnd());
        return;
    case ParticipantAction::Close:
        ::DestroyWindow(window_.hwnd());
        return;
    }
}

LRESULT ParticipantScreen::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Keys arrive here because create() gives the focus to the popup itself, not to a child.
    case WM_KEYDOWN:
        onKey(wParam, lParam);
        return 0;
    case WM_SETCURSOR:
        // Nothing to point at: the participant answers with keys.
        if (LOWORD(lParam) == HTCLIENT) {
            ::SetCursor(nullptr);
            return TRUE;
        }
        return passOn(message, wParam, lParam);
    case WM_CTLCOLORSTATIC:
        ::SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        ::SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(::GetStockObject(WHITE_BRUSH));
    case WM_CLOSE:
        // Closing the screen (Alt+F4) closes the window: the running trial
        // ends as closed, and the program with it.
        ::DestroyWindow(window_.hwnd());
        return 0;
    default:
        return passOn(message, wParam, lParam);
    }
}

} // namespace ml::win
