/*
 * Keeps a record file made of whole rows: open() writes the header into an empty file or checks
 * the header and last line end of an existing one, and append() adds a line through appendWhole.
 * status_ steers the calls: a failed append closes the handle, so the next one opens and checks
 * the file again, while a refused file gets no more appends unless a later open() succeeds.
 */
#include "record/record_file.h"

#include "platform/win32/wide_text.h"
#include "record/record_row.h"

#include <windows.h>

#include <string>
#include <utility>

namespace ml {
namespace {

HANDLE asHandle(void* handle)
{
    // Null means closed here, while Win32 reports a failed open as INVALID_HANDLE_VALUE; mapping
    // one to the other leaves a single value to test.
    return handle == nullptr ? INVALID_HANDLE_VALUE : static_cast<HANDLE>(handle);
}

bool readAt(HANDLE file, char* data, DWORD size, LONGLONG at)
{
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at & 0xFFFFFFFF);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    DWORD read = 0;
    // A short read counts as failure, so callers never compare a partly filled buffer.
    return ::ReadFile(file, data, size, &read, &where) && read == size;
}

// One write at the end for the whole line; a short or failed write, or a
// failed flush, is cut off again so the file ends with a whole row.
bool appendWhole(HANDLE file, std::string_view line)
{
    // The old size serves twice: as the offset to write at, and as the length to cut back to on
    // failure.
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

} // namespace

std::string unwritableRecordMessage(const std::string& path)
{
    return "試行の記録を '" + path + "' に書き込めません";
}

RecordFile::RecordFile(std::string path)
    : path_(std::move(path))
{
}

RecordFile::~RecordFile()
{
    closeHandle();
}

void RecordFile::closeHandle() noexcept
{
    if (asHandle(handle_) != INVALID_HANDLE_VALUE)
        ::CloseHandle(asHandle(handle_));
    handle_ = nullptr;
}

RecordFile::Status RecordFile::fail(Status status, std::string message)
{
    closeHandle();
    status_ = status;
    message_ = std::move(message);
    return status;
}

RecordFile::Status RecordFile::open()
{
    closeHandle();
    // Other programs may read the file while it is open here, but opening it for writing fails for
    // them.
    const HANDLE file = ::CreateFileW(widen(path_).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return fail(Status::Unwritable, unwritableRecordMessage(path_));
    // Stored before the checks below, so that fail() closes it on each early return.
    handle_ = file;
    const std::string refused = "'" + path_ + "' は試行の記録ファイルではありません";
    if (::GetFileType(file) != FILE_TYPE_DISK)
        return fail(Status::Refused, refused);
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size))
        return fail(Status::Unwritable, unwritableRecordMessage(path_));

    const std::string& header = recordHeader();
    if (size.QuadPart == 0) {
        if (!appendWhole(file, header))
            return fail(Status::Unwritable, unwritableRecordMessage(path_));
    } else {
        std::string start(header.size(), '\0');
        char tail[2] = {};
        // The size is tested first, so a file shorter than the header is refused without being
        // read.
        if (size.QuadPart < static_cast<LONGLONG>(header.size())
            || !readAt(file, start.data(), static_cast<DWORD>(start.size()), 0) || start != header)
            return fail(Status::Refused, refused);
        if (!readAt(file, tail, 2, size.QuadPart - 2) || tail[0] != '\r' || tail[1] != '\n')
            return fail(Status::Refused, "'" + path_ + "' の最後の行が途中で切れています");
    }
    status_ = Status::Ready;
    message_.clear();
    return status_;
}

bool RecordFile::append(std::string_view line)
{
    if (status_ == Status::Refused)
        return false;
    // status_ starts as Unwritable, so a first append without open() opens the file itself.
    if (status_ != Status::Ready && open() != Status::Ready)
        return false;
    if (appendWhole(asHandle(handle_), line))
        return true;
    fail(Status::Unwritable, unwritableRecordMessage(path_));
    return false;
}

} // namespace ml
