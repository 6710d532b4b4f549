#include "win32/record_start.h"

#include "form/error_text.h"
#include "form/version_text.h"
#include "platform/win32/wide_text.h"
#include "record/record_name.h"
#include "win32/main_window.h"

#include <windows.h>

#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>

namespace ml::win {
namespace {

void showError(const std::string& message)
{
    wchar_t name[MAX_PATH] = L"muller-lyer";
    ::GetModuleFileNameW(nullptr, name, MAX_PATH);
    std::wstring title = name;
    title = title.substr(title.find_last_of(L'\\') + 1);
    if (const std::size_t dot = title.find_last_of(L'.'); dot != std::wstring::npos)
        title.resize(dot);
    ::MessageBoxW(nullptr, widen(withClosingPeriod(message)).c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
}

std::string documentsFolder()
{
    PWSTR folder = nullptr;
    std::string path;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder)))
        path = narrow(folder);
    ::CoTaskMemFree(folder);
    return path;
}

std::string recordPath(const RecordOptions& options, const WallTime& now)
{
    if (options.file)
        return *options.file;
    const std::string folder = documentsFolder() + "\\muller-lyer";
    ::CreateDirectoryW(widen(folder).c_str(), nullptr); // a failure shows when the file cannot be opened
    return folder + "\\" + defaultRecordName(options.participant, now);
}

} // namespace

std::vector<std::string> commandArguments()
{
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> out;
    for (int i = 1; args != nullptr && i < count; ++i)
        out.push_back(narrow(args[i]));
    ::LocalFree(args);
    return out;
}

Win32Recording::Win32Recording(const RecordOptions& options)
    : path_(recordPath(options, clock_.now()))
    , file_(std::make_unique<RecordFile>(path_))
{
    const RecordFile::Status status = file_->open();
    if (status == RecordFile::Status::Refused) {
        showError(file_->message());
        return;
    }
    recorder_ = std::make_unique<TrialRecorder>(
        RunInfo{options.participant, programVersion(), "windows"}, *file_, clock_,
        [this] { return window_ != nullptr ? window_->display() : DisplayInfo{}; },
        unwritableRecordMessage(path_));
    if (status == RecordFile::Status::Unwritable) {
        showError(file_->message());
        recorder_->markFailureShown();
    }
    ready_ = true;
}

void Win32Recording::attach(MainWindow& window)
{
    window_ = &window;
    window.record(*recorder_, path_.substr(path_.find_last_of("\\/") + 1));
}

} // namespace ml::win
