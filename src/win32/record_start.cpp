/*
 * Supplies what a run needs from Windows before any window exists: the command line as narrow
 * strings, and a host with version, Documents folder and error box.
 */
#include "win32/record_start.h"

#include "form/error_text.h"
#include "form/version_text.h"
#include "platform/win32/wide_text.h"
#include "win32/application_title.h"

#include <windows.h>

#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

namespace ml::win {
namespace {

void showError(const std::string& message)
{
    // The message may name a file whose name is no Unicode text (narrowName).
    ::MessageBoxW(nullptr, widenName(withClosingPeriod(message)).c_str(), applicationTitle().c_str(),
                  MB_OK | MB_ICONSTOP);
}

std::string documentsFolder()
{
    // Freed below whether or not the call succeeds; CoTaskMemFree accepts null. On failure the
    // returned path is empty.
    PWSTR folder = nullptr;
    std::string path;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder)))
        path = narrow(folder);
    ::CoTaskMemFree(folder);
    return path;
}

} // namespace

std::vector<std::string> commandArguments()
{
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> out;
    // Index 0 is the program's name. If splitting fails, args is null and the list stays empty.
    for (int i = 1; args != nullptr && i < count; ++i)
        out.push_back(narrowName(args[i])); // a file name, kept whole
    ::LocalFree(args);
    return out;
}

RecordHost win32RecordHost()
{
    return {programVersion(), "windows", documentsFolder(), showError};
}

} // namespace ml::win
