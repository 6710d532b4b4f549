#include "export/file_sink.h"

#include <cerrno>

namespace ml {

bool writeAll(FileSink& sink, int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = sink.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes for a non-empty request means the device takes no more.
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace ml
