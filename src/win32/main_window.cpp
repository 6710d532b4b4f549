#include "win32/main_window.h"

#include "form/display_scale.h"
#include "form/error_text.h"
#include "form/event_bindings.h"
#include "form/recording_label.h"
#include "platform/win32/wide_text.h"
#include "win32/window_font.h"
#include "win32/window_timer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ml::win {

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr UINT_PTR kRepeatTimerId = 1;
// The arrow buttons take the right of the length control's area.
constexpr int kArrowWidth = 16;
// Child ids: clear of IDOK and IDCANCEL, which the window's keyboard
// navigation sends for Enter and Esc and which must press nothing.
constexpr int kFirstControlId = 100;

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

COLORREF colorOf(FontColor color)
{
    const std::int64_t rgb = fontColorRgb(color);
    if (rgb < 0)
        return ::GetSysColor(COLOR_WINDOWTEXT);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int controlId(ControlId id)
{
    return kFirstControlId + static_cast<int>(id);
}

/// The application's title, which the platform takes from the program
/// file's name: "muller-lyer" for muller-lyer.exe.
std::wstring applicationTitle()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    name = name.substr(name.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return name;
}

/// The definitions in the order their windows are made: the tab stops first,
/// in tab order (the window's keyboard navigation follows the order of
/// creation), then the rest in declared order.
std::vector<const ControlDefinition*> creationOrder()
{
    std::vector<const ControlDefinition*> order;
    for (const ControlDefinition& definition : controlDefinitions())
        order.push_back(&definition);
    std::stable_sort(order.begin(), order.end(), [](const ControlDefinition* a, const ControlDefinition* b) {
        const int ta = a->tabIndex < 0 ? 1 << 30 : a->tabIndex;
        const int tb = b->tabIndex < 0 ? 1 << 30 : b->tabIndex;
        return ta < tb;
    });
    return order;
}

void place(const Wnd& control, int left, int top, int width, int height, int scale)
{
    ::MoveWindow(control.hwnd(), left * scale, top * scale, width * scale, height * scale, FALSE);
}

/// The size of text in font, in device pixels.
SIZE textExtent(HWND window, HFONT font, std::string_view text)
{
    const std::wstring wide = widen(text);
    SIZE size{};
    const HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return size;
}

} // namespace

MainWindow::MainWindow(FormLogic::RandomSource seedRandom)
    : logic_(*this, std::move(seedRandom))
{
}

MainWindow::~MainWindow()
{
    for (const auto& [height, font] : fonts_)
        ::DeleteObject(font);
    for (const auto& [height, font] : staleFonts_)
        ::DeleteObject(font);
}

void MainWindow::record(TrialRecorder& recorder, std::string fileName)
{
    recorder_ = &recorder;
    recordFileName_ = std::move(fileName);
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

    for (const ControlDefinition* definition : creationOrder())
        if (!createControl(*definition))
            return false;

    auto timer = std::make_unique<WindowTimer>(hwnd(), kRepeatTimerId);
    repeatTimer_ = timer.get();
    LengthControl& length = logic_.lengthControl();
    length.setRepeatTimer(std::move(timer));
    spinField_.bind(length);
    upArrow_.bind(length.arrow(StepDirection::Up), StepDirection::Up, spinField_.hwnd());
    downArrow_.bind(length.arrow(StepDirection::Down), StepDirection::Down, spinField_.hwnd());
    radioGroup_.bind();
    radioGroup_.changed = [this] { logic_.dispatch(ControlId::RadioGroup1, ControlEvent::Click); };

    if (recorder_ != nullptr) {
        // The notice that nothing is saved would be untrue: the label names
        // the record file instead, in its place and colour.
        setWindowText(controls_[static_cast<std::size_t>(ControlId::Label32)]->hwnd(),
                      recordingLabel(recordFileName_));
        logic_.attachRecorder(*recorder_);
    }
    applyScale(wholeScaleFactor(static_cast<int>(::GetDpiForWindow(hwnd()))));
    // The first trial is drawn before the window is first shown.
    logic_.create();
    return true;
}

bool MainWindow::createControl(const ControlDefinition& definition)
{
    CreateControlArgs args;
    args.parent = hwnd();
    args.id = controlId(definition.id);
    args.text = std::string(definition.text);
    // Every tab stop starts a group of its own, so that the arrow keys stay
    // inside the one group that has several members: the radio items.
    const DWORD tabStop = WS_TABSTOP | WS_GROUP;
    const std::size_t index = static_cast<std::size_t>(definition.id);

    switch (definition.kind) {
    case ControlKind::Image:
        args.className = ImageView::className();
        controls_[index] = &image_;
        return image_.create(args);
    case ControlKind::CloseButton:
    case ControlKind::Button: {
        std::unique_ptr<PushButton> button = definition.kind == ControlKind::CloseButton
            ? std::make_unique<CloseButton>()
            : std::make_unique<PushButton>();
        args.className = L"BUTTON";
        args.style |= BS_PUSHBUTTON | tabStop;
        if (!button->create(args))
            return false;
        if (definition.kind == ControlKind::CloseButton) {
            // The close button closes the window, which ends the program;
            // posted, so that the button finishes its click before it goes.
            button->clicked = [this] { ::PostMessageW(hwnd(), WM_CLOSE, 0, 0); };
        } else {
            // The logic's bindings say which handler, if any, a click runs.
            button->clicked = [this, id = definition.id] { logic_.dispatch(id, ControlEvent::Click); };
        }
        controls_[index] = button.get();
        owned_[index] = std::move(button);
        return true;
    }
    case ControlKind::Edit: {
        auto edit = std::make_unique<Edit>();
        args.className = L"EDIT";
        args.style |= ES_AUTOHSCROLL | tabStop;
        args.exStyle = WS_EX_CLIENTEDGE;
        if (!edit->create(args))
            return false;
        if (definition.color != FontColor::Window)
            edit->setTextColor(colorOf(definition.color));
        controls_[index] = edit.get();
        owned_[index] = std::move(edit);
        return true;
    }
    case ControlKind::Label: {
        auto label = std::make_unique<Label>(colorOf(definition.color));
        args.style |= SS_LEFT | SS_NOPREFIX;
        if (!label->create(args))
            return false;
        controls_[index] = label.get();
        owned_[index] = std::move(label);
        return true;
    }
    case ControlKind::RadioGroup: {
        args.className = L"BUTTON";
        args.style |= BS_GROUPBOX;
        if (!radioGroup_.box().create(args))
            return false;
        for (int i = 0; i < RadioGroup::kItems && i < static_cast<int>(definition.items.size()); ++i) {
            CreateControlArgs item = args;
            item.id = args.id + 1000 * (i + 1);
            item.text = std::string(definition.items[static_cast<std::size_t>(i)]);
            // One tab stop for the group; the arrow keys move inside it.
            item.style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? tabStop : 0);
            if (!radioGroup_.item(i).create(item))
                return false;
        }
        ::SendMessageW(radioGroup_.item(kInitialFigureType).hwnd(), BM_SETCHECK, BST_CHECKED, 0);
        controls_[index] = &radioGroup_.box();
        return true;
    }
    case ControlKind::SpinEdit: {
        args.className = L"EDIT";
        args.style |= ES_AUTOHSCROLL | tabStop;
        args.exStyle = WS_EX_CLIENTEDGE;
        if (!spinField_.create(args))
            return false;
        spinField_.textColor = colorOf(definition.color);
        CreateControlArgs arrow;
        arrow.parent = hwnd();
        arrow.className = SpinArrow::className();
        if (!upArrow_.create(arrow) || !downArrow_.create(arrow))
            return false;
        controls_[index] = &spinField_;
        return true;
    }
    case ControlKind::SaveDialog:
        return true; // placed, never opened: nothing to show
    }
    return true;
}

HFONT MainWindow::font(int height)
{
    const int scaled = height * scale_;
    if (const auto found = fonts_.find(scaled); found != fonts_.end())
        return found->second;
    if (const auto kept = staleFonts_.find(scaled); kept != staleFonts_.end()) {
        fonts_.insert(staleFonts_.extract(kept));
        return fonts_[scaled];
    }
    // The defined face where installed, else a Japanese face that is: one
    // missing would leave the mapper a face without the captions' characters.
    const HFONT created = createWindowFont(windowFontFace(), -scaled);
    fonts_[scaled] = created;
    return created;
}

void MainWindow::applyScale(int scale)
{
    scale_ = scale;
    staleFonts_.merge(fonts_);
    // The client area has the defined size; the frame around it is the
    // platform's, at the display's own scale.
    RECT frame{0, 0, kFormDefinition.clientWidth * scale, kFormDefinition.clientHeight * scale};
    ::AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, ::GetDpiForWindow(hwnd()));
    ::SetWindowPos(hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    for (const ControlDefinition& definition : controlDefinitions()) {
        const HFONT controlFont
            = font(definition.fontHeight != 0 ? definition.fontHeight : kFormDefinition.fontHeight);
        const auto setFont = [&](const Wnd& control) {
            ::SendMessageW(control.hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
        };
        const int left = definition.left;
        const int top = definition.top;
        const int width = definition.width;
        const int height = definition.height;
        switch (definition.kind) {
        case ControlKind::SaveDialog:
            break;
        case ControlKind::Image:
            place(image_, left, top, width, height, scale);
            break;
        case ControlKind::Label: {
            // Labels size themselves to their captions in the font at hand,
            // which may be wider than the one the table's sizes come from.
            const Wnd& label = *controls_[static_cast<std::size_t>(definition.id)];
            setFont(label);
            // Its own text: Label32 names the record file while recording.
            const SIZE size = textExtent(label.hwnd(), controlFont, windowText(label.hwnd()));
            ::MoveWindow(label.hwnd(), left * scale, top * scale, size.cx, size.cy, FALSE);
            break;
        }
        case ControlKind::RadioGroup: {
            place(radioGroup_.box(), left, top, width, height, scale);
            setFont(radioGroup_.box());
            // The items share the height below the caption equally.
            const int captionHeight = -kFormDefinition.fontHeight + 2;
            const int itemHeight = (height - captionHeight - 4) / RadioGroup::kItems;
            for (int i = 0; i < RadioGroup::kItems; ++i) {
                place(radioGroup_.item(i), left + 8, top + captionHeight + i * itemHeight, width - 16,
                      itemHeight, scale);
                setFont(radioGroup_.item(i));
            }
            break;
        }
        case ControlKind::SpinEdit: {
            place(spinField_, left, top, width - kArrowWidth, height, scale);
            setFont(spinField_);
            const int upHeight = height / 2;
            place(upArrow_, left + width - kArrowWidth, top, kArrowWidth, upHeight, scale);
            place(downArrow_, left + width - kArrowWidth, top + upHeight, kArrowWidth, height - upHeight,
                  scale);
            break;
        }
        default: {
            const Wnd* control = controls_[static_cast<std::size_t>(definition.id)];
            place(*control, left, top, width, height, scale);
            setFont(*control);
            break;
        }
        }
    }
    if (auto* close = dynamic_cast<CloseButton*>(controls_[static_cast<std::size_t>(ControlId::BitBtn1)]))
        close->setGlyph(16 * scale);
    image_.show(&picture_.bitmap(), scale);
    ::InvalidateRect(hwnd(), nullptr, TRUE);

    // Fonts of an earlier scale are no longer used by any control.
    for (const auto& [height, stale] : staleFonts_)
        ::DeleteObject(stale);
    staleFonts_.clear();
}

std::string MainWindow::editText(ControlId edit) const
{
    return windowText(controls_[static_cast<std::size_t>(edit)]->hwnd());
}

std::int32_t MainWindow::figureType() const
{
    return radioGroup_.itemIndex();
}

void MainWindow::refreshImage()
{
    image_.show(&picture_.bitmap(), scale_);
}

void MainWindow::setFocus(ControlId control)
{
    HWND target = controls_[static_cast<std::size_t>(control)]->hwnd();
    if (control == ControlId::RadioGroup1) {
        const int selected = radioGroup_.itemIndex();
        target = radioGroup_.item(selected < 0 ? 0 : selected).hwnd();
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

void MainWindow::selectWholeText(HWND control) const
{
    const Wnd* field = Wnd::from(control);
    if (dynamic_cast<const Edit*>(field) != nullptr || field == &spinField_)
        ::SendMessageW(control, EM_SETSEL, 0, -1);
}

void MainWindow::reportError(const std::string& message)
{
    static const std::wstring title = applicationTitle();
    ::MessageBoxW(hwnd(), widen(withClosingPeriod(message)).c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
}

void MainWindow::focusNextTabStop(HWND from, bool back)
{
    const HWND next = ::GetNextDlgTabItem(hwnd(), from, back ? TRUE : FALSE);
    if (next == nullptr)
        return;
    ::SetFocus(next);
    selectWholeText(next);
}

bool MainWindow::moveFocusWithArrows(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const bool back = message.wParam == VK_UP || message.wParam == VK_LEFT;
    const bool forward = message.wParam == VK_DOWN || message.wParam == VK_RIGHT;
    if (!back && !forward)
        return false;
    const HWND focus = ::GetFocus();
    if (dynamic_cast<const PushButton*>(Wnd::from(focus)) == nullptr || ::GetParent(focus) != hwnd())
        return false;
    focusNextTabStop(focus, back);
    return true;
}

bool MainWindow::pressFocusedButtonWithEnter(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN)
        return false;
    const HWND focus = ::GetFocus();
    if (dynamic_cast<const PushButton*>(Wnd::from(focus)) == nullptr || ::GetParent(focus) != hwnd())
        return false;
    ::SendMessageW(focus, BM_CLICK, 0, 0);
    return true;
}

int MainWindow::runMessageLoop()
{
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (moveFocusWithArrows(message) || pressFocusedButtonWithEnter(message))
            continue;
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
            focusNextTabStop(::GetFocus(), wParam != 0);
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
