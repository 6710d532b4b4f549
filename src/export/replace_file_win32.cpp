#include "export/replace_file.h"

#include "export/file_sink.h"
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

} // namespace

ReplaceResult replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, FileSink& sink,
                          std::chrono::milliseconds)
{
    const std::wstring target = widen(path);
    const std::wstring folder = folderOf(target);
    // An empty path, one ending in a separator or text that is not UTF-8 names no file.
    if (target.empty() || folder.size() == target.size())
        return ReplaceResult::CannotCreate;

    // Refuse what a plain create-and-truncate would refuse before writing
    // anything: a folder, a read-only file, or a folder on the way that is
    // missing.
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))
            return ReplaceResult::CannotCreate;
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return ReplaceResult::CannotCreate;
    }

    // A new, uniquely named file in the same folder, so that the move below
    // stays on one volume and replaces the old file in one step.
    wchar_t temporary[MAX_PATH + 1] = {};
    if (::GetTempFileNameW(folder.empty() ? L"." : folder.c_str(), L"ml", 0, temporary) == 0)
        return ReplaceResult::CannotCreate;
    const int fd = ::_wopen(temporary, _O_WRONLY | _O_BINARY | _O_TRUNC);
    if (fd < 0) {
        ::DeleteFileW(temporary);
        return ReplaceResult::CannotCreate;
    }

    bool complete = writeAll(sink, fd, bytes) && sink.sync(fd) == 0;
    if (sink.close(fd) != 0)
        complete = false;
    if (!complete) {
        ::DeleteFileW(temporary);
        return ReplaceResult::WriteFailed;
    }
    // Fails when the target is held open by another program or changed under
    // us: the old file stays as it was.
    if (!::MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temporary);
        return ReplaceResult::CannotCreate;
    }
    return ReplaceResult::Replaced;
}

} // namespace ml
