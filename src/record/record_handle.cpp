#include "record/record_handle.h"

#include "export/write_signals.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ml {
namespace {

std::string parentFolder(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

void RecordHandle::noteFailure() const
{
    failure_ = std::strerror(errno);
}

RecordHandle::Opened RecordHandle::open(const std::string& path)
{
    close();
    failure_.clear();
    // Non-blocking, so that a FIFO in the file's place is refused, not waited on.
    fd_ = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    struct stat st { };
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
        noteFailure();
        return Opened::Failed;
    }
    if (!S_ISREG(st.st_mode))
        return Opened::NotAFile;
    ::fcntl(fd_, F_SETFL, O_APPEND);
    return Opened::Ok;
}

void RecordHandle::close() noexcept
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::int64_t RecordHandle::size() const
{
    struct stat st { };
    if (::fstat(fd_, &st) != 0) {
        noteFailure();
        return -1;
    }
    return static_cast<std::int64_t>(st.st_size);
}

bool RecordHandle::readAt(char* data, std::size_t size, std::int64_t at) const
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n
            = ::pread(fd_, data + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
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
bool RecordHandle::appendWhole(std::string_view line)
{
    const WriteSignalGuard signals; // past the size limit: EFBIG, not SIGXFSZ
    struct stat before { };
    if (::fstat(fd_, &before) != 0) {
        noteFailure();
        return false;
    }
    ssize_t written = -1;
    do
        written = ::write(fd_, line.data(), line.size());
    while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(line.size()) && ::fsync(fd_) == 0)
        return true;
    // A short write says nothing of why: a write of the rest (cut off below
    // with the rest of the line) fails with the reason, no space or the size
    // limit.
    if (written >= 0 && written < static_cast<ssize_t>(line.size())
        && ::write(fd_, line.data() + written, line.size() - static_cast<std::size_t>(written)) >= 0)
        errno = ENOSPC;
    noteFailure();
    while (::ftruncate(fd_, before.st_size) != 0 && errno == EINTR) { }
    ::fsync(fd_);
    return false;
}

// Rows are appended without a lock (O_APPEND keeps each whole); only the
// look at the size and the header's write must be one step among programs.
RecordHandle::FirstLine RecordHandle::appendIfEmpty(std::string_view line)
{
    int locked = -1;
    do
        locked = ::flock(fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    // A file system without locks still gets its header: the race is then as
    // narrow as it was before locks.
    const std::int64_t before = size();
    FirstLine result = FirstLine::Failed;
    if (before > 0)
        result = FirstLine::NotEmpty;
    else if (before == 0 && appendWhole(line))
        result = FirstLine::Written;
    if (locked == 0)
        ::flock(fd_, LOCK_UN);
    return result;
}

void RecordHandle::makeNameDurable(const std::string& path)
{
    const int folder = ::open(parentFolder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void RecordHandle::makeFolder(const std::string& path)
{
    // The folders above it too: a fresh account may have no documents folder yet.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
}

} // namespace ml
