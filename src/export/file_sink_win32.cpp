#include "export/file_sink.h"

#include <io.h>

namespace ml {

namespace {

/// The C run-time's descriptors on Windows; _commit flushes the file to the
/// device (FlushFileBuffers) as fsync does elsewhere.
class SystemFileSink final : public FileSink {
public:
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        // _write takes an unsigned int count; a short write is retried by the caller.
        constexpr std::size_t kChunk = 1u << 30;
        return ::_write(fd, data, static_cast<unsigned>(size < kChunk ? size : kChunk));
    }
    // The C run-time's descriptors always block: there is nothing to wait for.
    bool waitWritable(int, int) override { return false; }
    int sync(int fd) override { return ::_commit(fd); }
    int close(int fd) override { return ::_close(fd); }
};

} // namespace

FileSink& systemFileSink()
{
    static SystemFileSink sink;
    return sink;
}

} // namespace ml
