#include "win32/application_title.h"

#include "form/program_name.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

namespace ml::win {

std::wstring applicationTitle()
{
    // Left empty when Windows cannot tell: the title is then the program's name.
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return widen(programTitle(narrow(path)));
}

} // namespace ml::win
