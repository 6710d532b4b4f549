#include "record/record_handle.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

namespace ml {

RecordHandle::Opened RecordHandle::open(const std::string& path)
{
    close();
    const HANDLE file = ::CreateFileW(widen(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Opened::Failed;
    handle_ = file;
    return ::GetFileType(file) == FILE_TYPE_DISK ? Opened::Ok : Opened::NotAFile;
}

void RecordHandle::close() noexcept
{
    if (handle_ != nullptr)
        ::CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

std::int64_t RecordHandle::size() const
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(static_cast<HANDLE>(handle_), &size))
        return -1;
    return size.QuadPart;
}

bool RecordHandle::readAt(char* data, std::size_t size, std::int64_t at) const
{
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFF);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD read = 0;
    return ::ReadFile(static_cast<HANDLE>(handle_), data, static_cast<DWORD>(size), &read, &where)
        && read == size;
}

// One write at the end for the whole line.
bool RecordHandle::appendWhole(std::string_view line)
{
    const HANDLE file = static_cast<HANDLE>(handle_);
    LARGE_INTEGER before{};
    if (!::GetFileSizeEx(file, &before))
        return false;
    OVERLAPPED atEnd{};
    atEnd.Offset = before.LowPart;
    atEnd.OffsetHigh = static_cast<DWORD>(before.HighPart);
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(line.size());
    if (::WriteFile(file, line.data(), size, &written, &atEnd) && written == size && ::FlushFileBuffers(file))
        return true;
    ::SetFilePointerEx(file, before, nullptr, FILE_BEGIN);
    ::SetEndOfFile(file);
    ::FlushFileBuffers(file);
    return false;
}

// NTFS journals a new file's name with the file itself: nothing to sync.
void RecordHandle::makeNameDurable(const std::string&)
{
}

void RecordHandle::makeFolder(const std::string& path)
{
    ::CreateDirectoryW(widen(path).c_str(), nullptr);
}

} // namespace ml
