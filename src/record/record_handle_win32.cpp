#include "record/record_handle.h"

#include "platform/win32/wide_text.h"

#include <windows.h>

#include <string>

namespace ml {
namespace {

// A byte far past any record file's end, locked by the one program that
// appends at a time: it is never read or written, so a lock on it holds back
// only the other appenders, as O_APPEND does on Linux.
constexpr DWORD kAppendLockHigh = 0x7FFFFFFF;
// About ten seconds of 1 ms sleeps (more where the system's timer is coarser).
constexpr int kAppendLockTries = 10000;

class AppendLock {
public:
    explicit AppendLock(HANDLE file)
        : file_(file)
    {
        where_.OffsetHigh = kAppendLockHigh;
        // Tried again while the other program writes its row, which takes a
        // moment, rather than left waiting inside the system: a wait that is
        // never woken would hang the window. After kAppendLockTries the row
        // counts as not written, and is kept for the next try.
        for (int tried = 0; tried < kAppendLockTries; ++tried) {
            locked_ = ::LockFileEx(file_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &where_);
            if (locked_ || ::GetLastError() != ERROR_LOCK_VIOLATION)
                return;
            ::Sleep(1);
        }
    }
    ~AppendLock()
    {
        if (locked_)
            ::UnlockFileEx(file_, 0, 1, 0, &where_);
    }
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;
    bool locked() const noexcept { return locked_; }

private:
    HANDLE file_;
    OVERLAPPED where_{};
    BOOL locked_ = FALSE;
};

} // namespace

void RecordHandle::noteFailure() const
{
    const DWORD code = ::GetLastError();
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                              | FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    std::wstring reason(text, length);
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.'))
        reason.pop_back();
    failure_ = reason.empty() ? "error " + std::to_string(code) : narrow(reason);
}

RecordHandle::Opened RecordHandle::open(const std::string& path)
{
    close();
    failure_.clear();
    // Shared for writing, so that a second program can append to the same
    // file: appendWhole takes turns with it.
    const HANDLE file = ::CreateFileW(widenName(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        noteFailure();
        return Opened::Failed;
    }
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
    if (!::GetFileSizeEx(static_cast<HANDLE>(handle_), &size)) {
        noteFailure();
        return -1;
    }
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

bool RecordHandle::appendWhole(std::string_view line)
{
    const AppendLock turn(static_cast<HANDLE>(handle_));
    if (!turn.locked()) {
        noteFailure();
        return false;
    }
    return appendInTurn(line);
}

RecordHandle::FirstLine RecordHandle::appendIfEmpty(std::string_view line)
{
    const AppendLock turn(static_cast<HANDLE>(handle_));
    if (!turn.locked()) {
        noteFailure();
        return FirstLine::Failed;
    }
    const std::int64_t before = size();
    if (before < 0)
        return FirstLine::Failed;
    if (before > 0)
        return FirstLine::NotEmpty;
    return appendInTurn(line) ? FirstLine::Written : FirstLine::Failed;
}

// One write at the end for the whole line, while this program holds the
// append lock and so no other program appends to the file.
bool RecordHandle::appendInTurn(std::string_view line)
{
    const HANDLE file = static_cast<HANDLE>(handle_);
    LARGE_INTEGER before{};
    if (!::GetFileSizeEx(file, &before)) {
        noteFailure();
        return false;
    }
    OVERLAPPED atEnd{};
    atEnd.Offset = before.LowPart;
    atEnd.OffsetHigh = static_cast<DWORD>(before.HighPart);
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(line.size());
    if (::WriteFile(file, line.data(), size, &written, &atEnd) && written == size && ::FlushFileBuffers(file))
        return true;
    noteFailure();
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
    ::CreateDirectoryW(widenName(path).c_str(), nullptr);
}

} // namespace ml
