// Reads the Windows window's state from outside, for the scenario driver:
// which control has the keyboard focus, a control's text, the error box's
// message and the window's show state. Controls are named by the window
// definition: the window gives each the child id 100 + its place in the
// table, and a radio group's items that id + 1000 × (item + 1).
//
// One request a line on standard input, one answer a line on standard output:
//   focus        the focused control's name (RadioGroup1.0 for an item), or "-"
//   text NAME    that control's text
//   box          the message of the error box shown, its line breaks as "\n", or
//                "-" when there is none
//   state        normal, maximized or minimized, and the client size: "normal 1008x698"
//   close        closes the window, as its close box would
//   line N       the participant screen's Nth line from the top (1 the
//                instruction, 2 the progress): "LEFT TOP WIDTH HEIGHT TEXT",
//                its box on the screen in device pixels; "-" when none
//   press TEXT   presses the shown box's button captioned TEXT: "pressed", or "-"
#include "form/form_definition.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstControlId = 100;
constexpr int kItemIdStep = 1000;

HWND mainWindow()
{
    return ::FindWindowW(L"MullerLyerMain", nullptr);
}

// WM_GETTEXT itself: GetWindowTextW does not ask a control of another process.
std::string textOf(HWND window)
{
    wchar_t text[1024] = {};
    ::SendMessageW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return ml::narrow(text);
}

std::string nameOfId(int id)
{
    const auto controls = ml::controlDefinitions();
    const int index = id - kFirstControlId;
    if (index >= 0 && index < static_cast<int>(controls.size()))
        return std::string(controls[static_cast<std::size_t>(index)].name);
    const int item = id / kItemIdStep - 1;
    const int base = id % kItemIdStep - kFirstControlId;
    if (item >= 0 && base >= 0 && base < static_cast<int>(controls.size()))
        return std::string(controls[static_cast<std::size_t>(base)].name) + "." + std::to_string(item);
    return "?" + std::to_string(id);
}

std::string focus()
{
    const HWND main = mainWindow();
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (main == nullptr || !::GetGUIThreadInfo(::GetWindowThreadProcessId(main, nullptr), &info)
        || info.hwndFocus == nullptr)
        return "-";
    if (info.hwndFocus == main)
        return "Form1";
    if (::GetParent(info.hwndFocus) != main)
        return "-"; // in another window, as the error box
    return nameOfId(::GetDlgCtrlID(info.hwndFocus));
}

std::string text(const std::string& name)
{
    const ml::ControlDefinition* control = ml::findControl(name);
    const HWND main = mainWindow();
    if (control == nullptr || main == nullptr)
        return "-";
    return textOf(::GetDlgItem(main, kFirstControlId + static_cast<int>(control->id)));
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> childrenOf(HWND window)
{
    std::vector<HWND> found;
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

struct BoxSearch {
    DWORD process = 0;
    HWND box = nullptr;
};

/// The program's box shown (an error, a notice or a question), or null.
HWND shownBox()
{
    BoxSearch search;
    const HWND main = mainWindow();
    if (main == nullptr)
        return nullptr;
    ::GetWindowThreadProcessId(main, &search.process);
    ::EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            auto& search = *reinterpret_cast<BoxSearch*>(found);
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            if (process != search.process || classOf(window) != L"#32770" || !::IsWindowVisible(window))
                return TRUE;
            search.box = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

std::string box()
{
    const HWND shown = shownBox();
    if (shown == nullptr)
        return "-";
    // The message is the box's one static control with text.
    for (const HWND child : childrenOf(shown))
        if (classOf(child) == L"Static")
            if (const std::string text = textOf(child); !text.empty()) {
                // One answer a line: a break of the message, CR LF or LF, as \n.
                std::string answer;
                for (const char c : text) {
                    if (c == '\n')
                        answer += "\\n";
                    else if (c != '\r')
                        answer += c;
                }
                return answer;
            }
    return "-";
}

std::string press(const std::string& caption)
{
    const HWND shown = shownBox();
    if (shown == nullptr)
        return "-";
    for (const HWND child : childrenOf(shown)) {
        if (classOf(child) != L"Button" || textOf(child) != caption)
            continue;
        // As the button's click tells the box.
        ::PostMessageW(shown, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(child), BN_CLICKED),
                       reinterpret_cast<LPARAM>(child));
        return "pressed";
    }
    return "-";
}

std::string line(int number)
{
    const HWND screen = ::FindWindowW(L"MullerLyerParticipant", nullptr);
    if (screen == nullptr)
        return "-";
    std::vector<std::pair<RECT, HWND>> lines;
    for (const HWND child : childrenOf(screen)) {
        RECT box{};
        if (classOf(child) == L"Static" && ::GetWindowRect(child, &box))
            lines.emplace_back(box, child);
    }
    std::sort(lines.begin(), lines.end(),
              [](const auto& a, const auto& b) { return a.first.top < b.first.top; });
    if (number < 1 || number > static_cast<int>(lines.size()))
        return "-";
    const auto& [box, child] = lines[static_cast<std::size_t>(number - 1)];
    return std::to_string(box.left) + " " + std::to_string(box.top) + " "
        + std::to_string(box.right - box.left) + " " + std::to_string(box.bottom - box.top) + " "
        + textOf(child);
}

std::string state()
{
    const HWND main = mainWindow();
    if (main == nullptr)
        return "-";
    RECT client{};
    ::GetClientRect(main, &client);
    const char* shown = ::IsIconic(main) ? "minimized" : ::IsZoomed(main) ? "maximized" : "normal";
    return std::string(shown) + " " + std::to_string(client.right) + "x" + std::to_string(client.bottom);
}

} // namespace

int main()
{
    std::string request;
    while (std::getline(std::cin, request)) {
        if (!request.empty() && request.back() == '\r')
            request.pop_back();
        std::string answer;
        if (request == "focus")
            answer = focus();
        else if (request.rfind("text ", 0) == 0)
            answer = text(request.substr(5));
        else if (request == "box")
            answer = box();
        else if (request.rfind("line ", 0) == 0)
            answer = line(std::atoi(request.c_str() + 5));
        else if (request.rfind("press ", 0) == 0)
            answer = press(request.substr(6));
        else if (request == "state")
            answer = state();
        else if (request == "close")
            answer = ::PostMessageW(mainWindow(), WM_CLOSE, 0, 0) ? "closed" : "-";
        else
            answer = "? " + request;
        std::fputs((answer + "\n").c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
