#include "export/replace_file.h"

#include "export/file_sink.h"
#include "export/write_all.h"
#include "platform/win32/wide_text.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace ml {

namespace {

/// The folder part of path with its separator ("C:\a\" for "C:\a\b.bmp",
/// "C:" for "C:b.bmp"), empty for a bare name.
std::wstring folderOf(const std::wstring& path)
{
    const std::size_t cut = path.find_last_of(L"\\/:");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

/// path made absolute in the "\\?\" form, which lifts the MAX_PATH limit from
/// every call below: "\\?\C:\a\b.bmp", "\\?\UNC\server\share\b.bmp". Making it
/// absolute applies the usual rules first ("/" as "\", "." and "..", trailing
/// dots and spaces), which the prefix would turn off. Device names ("\\.\",
/// "nul") and paths already in that form stay as they are. Empty on failure.
std::wstring longForm(const std::wstring& path)
{
    if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\"))
        return path;
    std::wstring full(::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
    if (full.empty())
        return {};
    const DWORD length
        = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size())
        return {};
    full.resize(length);
    if (full.starts_with(L"\\\\.\\"))
        return full;
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

/// The file a symbolic link (or a chain of them) at path leads to, so that
/// saving writes it and keeps the link; path itself when it is no link or
/// leads nowhere that exists.
std::wstring followLinks(const std::wstring& path, DWORD attributes)
{
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE file = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    ::CloseHandle(file);
    if (length == 0 || length >= final.size())
        return path;
    final.resize(length);
    return final;
}

/// A descriptor for the sink over a handle it now owns; -1 (and the handle
/// closed) on failure.
int descriptorOf(HANDLE file)
{
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd < 0)
        ::CloseHandle(file);
    return fd;
}

/// Creates a new, uniquely named file in folder, kept to ourselves while it
/// is written. GetTempFileNameW would do, but stops at MAX_PATH.
int createTemporary(const std::wstring& folder, std::wstring& tempPath)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t unique[32];
        ::swprintf(unique, 32, L"~ml%08lx%04x.tmp", ::GetCurrentProcessId(),
                   (++counter + ::GetTickCount()) & 0xFFFF);
        tempPath = folder + unique;
        const HANDLE file = ::CreateFileW(tempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            return descriptorOf(file);
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return -1;
    }
    return -1;
}

/// Truncates and overwrites the existing file at path, as a plain
/// create-and-truncate would: for a file that may be written but not
/// replaced. Others may go on reading it, not writing; a program that holds
/// it open against that makes this fail before anything is changed.
ReplaceResult writeInPlace(const std::wstring& path, std::span<const std::uint8_t> bytes, FileSink& sink)
{
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ReplaceResult::CannotCreate;
    const int fd = descriptorOf(file);
    if (fd < 0)
        return ReplaceResult::CannotCreate;
    bool complete = writeAll(sink, fd, bytes) && sink.sync(fd) == 0;
    if (sink.close(fd) != 0)
        complete = false;
    return complete ? ReplaceResult::Replaced : ReplaceResult::WriteFailed;
}

} // namespace

ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink,
                          std::chrono::milliseconds)
{
    const std::wstring typed = widen(path);
    // An empty path, one ending in a separator or text that is not UTF-8 names no file.
    if (typed.empty() || folderOf(typed).size() == typed.size())
        return ReplaceResult::CannotCreate;
    std::wstring target = longForm(typed);
    if (target.empty())
        return ReplaceResult::CannotCreate;

    // Refuse what a plain create-and-truncate would refuse before writing
    // anything: a folder, a read-only file, or a folder on the way that is
    // missing.
    DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        target = followLinks(target, attributes);
        attributes = ::GetFileAttributesW(target.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            attributes = 0; // a link that leads nowhere: it is replaced by the file
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
            return ReplaceResult::CannotCreate;
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return ReplaceResult::CannotCreate;
    }

    // A new file in the same folder, so that the move below stays on one
    // volume and replaces the old file in one step.
    std::wstring temporary;
    const int fd = createTemporary(folderOf(target), temporary);
    if (fd < 0) {
        // The folder takes no new files, yet the file itself may be writable.
        return exists ? writeInPlace(target, bytes, sink) : ReplaceResult::CannotCreate;
    }

    bool complete = writeAll(sink, fd, bytes) && sink.sync(fd) == 0;
    if (sink.close(fd) != 0)
        complete = false;
    if (!complete) {
        ::DeleteFileW(temporary.c_str());
        return ReplaceResult::WriteFailed;
    }
    if (!::MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temporary.c_str());
        // The file may be written but not deleted, or another program holds
        // it open without letting it be replaced: overwrite it where that is
        // allowed. Otherwise the target changed under us.
        return exists ? writeInPlace(target, bytes, sink) : ReplaceResult::CannotCreate;
    }
    return ReplaceResult::Replaced;
}

} // namespace ml
