#include "export/file_sink.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace ml {

namespace {

class SystemFileSink final : public FileSink {
public:
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    bool waitWritable(int fd, int timeoutMs) override
    {
        pollfd entry{fd, POLLOUT, 0};
        int ready = 0;
        // An interruption restarts the wait in full; the caller's deadline
        // still bounds the write as a whole.
        while ((ready = ::poll(&entry, 1, timeoutMs)) < 0 && errno == EINTR) { }
        // POLLERR or POLLHUP (the reader left) let the next write report it.
        return ready > 0;
    }
    int sync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
};

} // namespace

FileSink& systemFileSink()
{
    static SystemFileSink sink;
    return sink;
}

} // namespace ml
