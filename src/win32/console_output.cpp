/*
 * Tries up to three places for the text in turn: the standard output, the parent's console, a
 * message box. Each is used only when the one before it could not take the whole text.
 */
#include "win32/console_output.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace ml::win {
namespace {

bool writeAll(HANDLE out, const std::string& text)
{
    if (out == nullptr || out == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console handle, so a file or pipe falls through to
    // WriteFile and gets the UTF-8 bytes unchanged.
    if (::GetConsoleMode(out, &mode)) {
        // A console shows UTF-16 as it is, whatever its code page.
        const std::wstring wide = widen(text);
        DWORD written = 0;
        return ::WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)
            && written == wide.size();
    }
    DWORD written = 0;
    return ::WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == text.size();
}

} // namespace

void printForUser(const std::string& text, const std::string& caption)
{
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (::GetFileType(out) != FILE_TYPE_UNKNOWN && writeAll(out, text))
        return;
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, 0, nullptr);
        // If CONOUT$ could not be opened, writeAll returns false for the invalid handle; the
        // console is still released and the message box follows.
        const bool written = writeAll(console, text);
        if (console != INVALID_HANDLE_VALUE)
            ::CloseHandle(console);
        ::FreeConsole();
        if (written)
            return;
    }
    ::MessageBoxW(nullptr, widen(text).c_str(), widen(caption).c_str(), MB_OK | MB_ICONINFORMATION);
}

} // namespace ml::win
