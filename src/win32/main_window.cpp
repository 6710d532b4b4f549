#include "win32/main_window.h"

#include "form/display_scale.h"
#include "form/error_text.h"
#include "form/event_bindings.h"
#include "platform/win32/wide_text.h"
#include "win32/application_title.h"
#include "win32/build_controls.h"
#include "win32/participant_screen.h"
#include "win32/window_keys.h"
#include "win32/window_timer.h"

#include <utility>

namespace ml::win {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr UINT_PTR kRepeatTimerId = 1;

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

MainWindow::MainWindow(FormLogic::RandomSource seedRandom)
    : logic_(*this, std::move(seedRandom))
    , layout_(kStyle)
{
}

DisplayInfo MainWindow::display() const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(hwnd(), MONITOR_DEFAULTTONEAREST), &monitor);
    return {scale_, monitor.rcMonitor.right - monitor.rcMonitor.left,
            monitor.rcMonitor.bottom - monitor.rcMonitor.top};
}

bool MainWindow::create()
{
    CreateControlArgs args;
    args.className = mainWindowClass();
    args.style = kStyle;
    args.left = kFormDefinition.left;
    args.top = kFormDefinition.top;
    args.width = kFormDefinition.clientWidth;
    args.height = kFormDefinition.clientHeight;
    args.text = std::string(kFormDefinition.caption);
    if (!Wnd::create(args))
        return false;

    // The logic's bindings say which handler, if any, a click runs.
    if (!buildControls(hwnd(), controls_, [this](ControlId id) { logic_.dispatch(id, ControlEvent::Click); }))
        return false;

    auto timer = std::make_unique<WindowTimer>(hwnd(), kRepeatTimerId);
    repeatTimer_ = timer.get();
    LengthControl& length = logic_.lengthControl();
    length.setRepeatTimer(std::move(timer));
    controls_.spinField.bind(length);
    controls_.upArrow.bind(length.arrow(StepDirection::Up), StepDirection::Up, controls_.spinField.hwnd());
    controls_.downArrow.bind(length.arrow(StepDirection::Down), StepDirection::Down,
                             controls_.spinField.hwnd());
    controls_.radioGroup.bind();
    controls_.radioGroup.changed = [this] { logic_.dispatch(ControlId::RadioGroup1, ControlEvent::Click); };

    logic_.attachRun(run_);
    applyScale(wholeScaleFactor(static_cast<int>(::GetDpiForWindow(hwnd()))));
    // The first trial is drawn before the window is first shown.
    logic_.create();
    return true;
}

void MainWindow::applyScale(int scale)
{
    scale_ = scale;
    layout_.apply(hwnd(), controls_, picture_.bitmap(), scale);
}

std::string MainWindow::editText(ControlId edit) const
{
    return windowText(controls_[edit].hwnd());
}

std::int32_t MainWindow::figureType() const
{
    return controls_.radioGroup.itemIndex();
}

void MainWindow::refreshImage()
{
    controls_.image.show(&picture_.bitmap(), scale_);
    if (screen_ != nullptr)
        screen_->refreshImage();
}

void MainWindow::showOn(ParticipantScreen* screen)
{
    screen_ = screen;
}

HWND MainWindow::boxOwner() const noexcept
{
    return screen_ != nullptr && screen_->hwnd() != nullptr ? screen_->hwnd() : hwnd();
}

void MainWindow::showParticipantLines(const std::string& instruction, const std::string& progress)
{
    instruction_ = instruction;
    progress_ = progress;
    if (screen_ != nullptr)
        screen_->showLines();
}

void MainWindow::setFocus(ControlId control)
{
    HWND target = controls_[control].hwnd();
    if (control == ControlId::RadioGroup1) {
        const int selected = controls_.radioGroup.itemIndex();
        target = controls_.radioGroup.item(selected < 0 ? 0 : selected).hwnd();
    }
    lastFocus_ = target;
    // Before the window is first shown the focus is only remembered; the
    // window's activation puts it there, and it arrives then.
    const bool shown = ::IsWindowVisible(hwnd()) != FALSE;
    if (shown && ::GetFocus() == target)
        return; // already there: typing goes on where the caret is
    if (shown)
        ::SetFocus(target);
    // Focus arriving by program selects an edit's whole text.
    selectWholeText(target);
}

void MainWindow::reportError(const std::string& message)
{
    static const std::wstring title = applicationTitle();
    // A record file's message may name a file whose name is no Unicode text.
    ::MessageBoxW(boxOwner(), widenName(withClosingPeriod(message)).c_str(), title.c_str(),
                  MB_OK | MB_ICONSTOP);
}

void MainWindow::setEditText(ControlId edit, const std::string& text)
{
    setWindowText(controls_[edit].hwnd(), text);
}

void MainWindow::selectFigureType(std::int32_t index)
{
    controls_.radioGroup.select(index);
}

void MainWindow::enableInput(ControlId control, bool enabled)
{
    if (control == ControlId::RadioGroup1) {
        controls_.radioGroup.enable(enabled);
        return;
    }
    ::EnableWindow(controls_[control].hwnd(), enabled ? TRUE : FALSE);
    // The length control's arrows go with it.
    if (control == ControlId::SpinEdit1) {
        ::EnableWindow(controls_.upArrow.hwnd(), enabled ? TRUE : FALSE);
        ::EnableWindow(controls_.downArrow.hwnd(), enabled ? TRUE : FALSE);
    }
}

void MainWindow::setLabelText(ControlId label, const std::string& text)
{
    setWindowText(controls_[label].hwnd(), text);
}

void MainWindow::showNotice(const std::string& message)
{
    static const std::wstring title = applicationTitle();
    ::MessageBoxW(boxOwner(), widen(message).c_str(), title.c_str(), MB_OK | MB_ICONINFORMATION);
}

LRESULT MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Enter and Esc outside a button arrive as IDOK and IDCANCEL with no
        // control behind them: they press nothing.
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
    case WM_TIMER:
        if (wParam == kRepeatTimerId && repeatTimer_ != nullptr) {
            repeatTimer_->fire();
            return 0;
        }
        return passOn(message, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // Keep where the focus was, to put it back on return; a held
            // arrow will not see its release any more.
            const HWND focus = ::GetFocus();
            if (focus != nullptr && ::IsChild(hwnd(), focus))
                lastFocus_ = focus;
            logic_.lengthControl().cancelHolds();
        } else if (lastFocus_ != nullptr) {
            ::SetFocus(lastFocus_);
        }
        return 0;
    case WM_SETFOCUS:
        if (lastFocus_ != nullptr)
            ::SetFocus(lastFocus_);
        return 0;
    case WM_NEXTDLGCTL:
        // Tab and Shift+Tab, as the keyboard navigation asks for them.
        if (LOWORD(lParam) == 0)
            focusNextTabStop(hwnd(), ::GetFocus(), wParam != 0);
        else
            ::SetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        ::SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        applyScale(wholeScaleFactor(LOWORD(wParam)));
        return 0;
    }
    case WM_ENDSESSION:
        // Logging off or shutting down ends the program without WM_DESTROY:
        // the trial in progress ends as closed, as closing the window ends it.
        if (wParam)
            logic_.close();
        return 0;
    case WM_DESTROY:
        // The controls still hold their texts here: a recorded trial ends
        // with them, as closed.
        logic_.close();
        ::PostQuitMessage(0);
        return 0;
    default:
        return passOn(message, wParam, lParam);
    }
}

} // namespace ml::win
