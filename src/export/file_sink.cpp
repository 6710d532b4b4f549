#include "export/file_sink.h"

#include <unistd.h>

namespace ml {

namespace {

class SystemFileSink final : public FileSink {
public:
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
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
