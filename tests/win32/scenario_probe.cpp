// Reads the Windows window's state from outside, for the scenario driver:
// which control has the keyboard focus, a control's text, the error box's
// message and the window's show state. Controls are named by the window
// definition: the window gives each the child id 100 + its place in the
// table, and a radio group's items that id + 1000 × (item + 1).
//
// One request a line on standard input, one answer a line on standard output:
//   focus        the focused control's name (RadioGroup1.0 for an item), or "-"
//   text NAME    that control's text
//   box          the message of the error box shown, or "-" when there is none
//   state        normal, maximized or minimized, and the client size: "normal 1008x698"
//   close        closes the window, as its close box would
#include "form/form_definition.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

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

struct BoxSearch {
    DWORD process = 0;
    std::string message = "-";
};

std::string box()
{
    BoxSearch search;
    const HWND main = mainWindow();
    if (main == nullptr)
        return "-";
    ::GetWindowThreadProcessId(main, &search.process);
    ::EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            auto& search = *reinterpret_cast<BoxSearch*>(found);
            DWORD process = 0;
            ::GetWindowThreadProcessId(window, &process);
            wchar_t className[64] = {};
            ::GetClassNameW(window, className, 64);
            if (process != search.process || std::wstring(className) != L"#32770"
                || !::IsWindowVisible(window))
                return TRUE;
            // The message is the box's one static control with text.
            ::EnumChildWindows(
                window,
                [](HWND child, LPARAM found) -> BOOL {
                    wchar_t childClass[64] = {};
                    ::GetClassNameW(child, childClass, 64);
                    const std::string text = textOf(child);
                    if (std::wstring(childClass) != L"Static" || text.empty())
                        return TRUE;
                    reinterpret_cast<BoxSearch*>(found)->message = text;
                    return FALSE;
                },
                found);
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.message;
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
