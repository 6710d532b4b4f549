// Which file a path names, on Windows: the volume and the file's index on it
// stand for POSIX's device and inode, and the canonical folder comes from
// GetFullPathNameW, as from realpath(). Paths are UTF-8, as everywhere in the
// program.
#include "render/file_identity.h"

#include "platform/win32/wide_text.h"

#include <io.h>
#include <windows.h>

namespace ml::render {

namespace {

std::optional<FileIdentity> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                        {}};
}

/// The file or folder at path, opened only to be looked at (no access
/// asked, so a file another program holds open is opened too).
HANDLE openToLookAt(const std::wstring& path)
{
    // FILE_FLAG_BACKUP_SEMANTICS opens folders too.
    return ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::wstring fullPath(const std::wstring& path)
{
    const DWORD size = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    return full;
}

} // namespace

std::optional<FileIdentity> FileIdentity::of(const std::string& path)
{
    const std::wstring wide = widenName(path);
    if (wide.empty())
        return FileIdentity{0, 0, path};
    const HANDLE file = openToLookAt(wide);
    if (file != INVALID_HANDLE_VALUE) {
        const DWORD type = ::GetFileType(file);
        std::optional<FileIdentity> identity;
        if (type == FILE_TYPE_DISK)
            identity = identityOf(file);
        ::CloseHandle(file);
        // A pipe or a device (NUL, CON) is written to, not replaced.
        if (type != FILE_TYPE_DISK)
            return std::nullopt;
        if (identity)
            return identity;
    }
    // Not there yet (or not reachable): the same full path would create the
    // same file. Names differing in case only are one file on Windows.
    const std::wstring full = fullPath(wide);
    if (full.empty())
        return FileIdentity{0, 0, path};
    std::wstring folded = full;
    ::CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return FileIdentity{0, 0, narrowName(folded)};
}

bool namesOpenFile(const std::string& path, int fd)
{
    const auto open = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (open == INVALID_HANDLE_VALUE)
        return false;
    const std::wstring wide = widenName(path);
    if (wide.empty())
        return false;
    const HANDLE named = openToLookAt(wide);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    const bool disk = ::GetFileType(named) == FILE_TYPE_DISK && ::GetFileType(open) == FILE_TYPE_DISK;
    const std::optional<FileIdentity> a = disk ? identityOf(named) : std::nullopt;
    const std::optional<FileIdentity> b = disk ? identityOf(open) : std::nullopt;
    ::CloseHandle(named);
    return a && b && *a == *b;
}

} // namespace ml::render
