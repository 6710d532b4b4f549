#include "render/process_setup.h"

#include "platform/win32/wide_text.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace ml::render {

namespace {

UINT consoleCodePageBefore = 0;

void restoreConsoleCodePage()
{
    ::SetConsoleOutputCP(consoleCodePageBefore);
}

} // namespace

std::vector<std::string> programArguments(int, char**)
{
    std::vector<std::string> args;
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return args;
    // Names kept whole (narrowName), so that any file Windows can name is
    // found again.
    for (int i = 1; i < count; ++i)
        args.push_back(narrowName(wide[i]));
    ::LocalFree(wide);
    return args;
}

void prepareStandardStreams()
{
    // Text mode would turn each "\n" of an image into "\r\n".
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // A console shows the messages' Japanese only in the UTF-8 code page;
    // the user's console gets its own back when the program ends.
    consoleCodePageBefore = ::GetConsoleOutputCP();
    if (consoleCodePageBefore != 0 && consoleCodePageBefore != CP_UTF8) {
        ::SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleCodePage);
    }
}

bool errorIsTerminal()
{
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace ml::render
