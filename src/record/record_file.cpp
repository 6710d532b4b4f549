#include "record/record_file.h"

#include "export/write_signals.h"
#include "record/record_row.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace ml {
namespace {

std::string parentFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool readAt(int fd, char* data, std::size_t size, off_t at)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size - done, at + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// One write for the whole line, so that a reader or a crash never sees half
// of it; retried only when a signal came before anything was written.
bool appendWhole(int fd, std::string_view line)
{
    const WriteSignalGuard signals; // past the size limit: EFBIG, not SIGXFSZ
    struct stat before { };
    if (::fstat(fd, &before) != 0)
        return false;
    ssize_t written = -1;
    do
        written = ::write(fd, line.data(), line.size());
    while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0)
        return true;
    // A short write or a failed sync: take the row out again, so that the file
    // ends with a whole row and a later retry does not write it twice.
    while (::ftruncate(fd, before.st_size) != 0 && errno == EINTR) { }
    ::fsync(fd);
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
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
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
    // Non-blocking, so that a FIFO in the file's place is refused, not waited on.
    const int fd = ::open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return fail(Status::Unwritable, unwritableRecordMessage(path_));
    fd_ = fd;
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return fail(Status::Unwritable, unwritableRecordMessage(path_));
    const std::string refused = "'" + path_ + "' は試行の記録ファイルではありません";
    if (!S_ISREG(st.st_mode))
        return fail(Status::Refused, refused);
    ::fcntl(fd, F_SETFL, O_APPEND);

    const std::string& header = recordHeader();
    if (st.st_size == 0) {
        if (!appendWhole(fd, header))
            return fail(Status::Unwritable, unwritableRecordMessage(path_));
        // The new file's name must be as durable as its rows.
        const int folder = ::open(parentFolder(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    } else {
        std::string start(header.size(), '\0');
        char tail[2] = {};
        if (static_cast<std::size_t>(st.st_size) < header.size() || !readAt(fd, start.data(), start.size(), 0)
            || start != header)
            return fail(Status::Refused, refused);
        if (!readAt(fd, tail, 2, st.st_size - 2) || tail[0] != '\r' || tail[1] != '\n')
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
    if (status_ != Status::Ready && open() != Status::Ready)
        return false;
    if (appendWhole(fd_, line))
        return true;
    // Opened afresh on the next row: the file may have been replaced or its
    // folder come back.
    fail(Status::Unwritable, unwritableRecordMessage(path_));
    return false;
}

} // namespace ml
