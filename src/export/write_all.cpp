#include "export/write_all.h"

#include "export/file_sink.h"

#include <cerrno>

namespace ml {

namespace {

/// Milliseconds left until deadline, rounded up so that a wait never ends
/// just short of it; -1 for no deadline.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    if (deadline == steady_clock::time_point::max())
        return -1;
    const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
    return left <= 0 ? 0 : left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(left);
}

} // namespace

bool writeAll(FileSink& sink, int fd, std::span<const std::uint8_t> bytes,
              std::chrono::steady_clock::time_point deadline)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = sink.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int left = millisecondsUntil(deadline);
            if (left == 0 || !sink.waitWritable(fd, left))
                return false;
            continue;
        }
        // Zero bytes for a non-empty request means the device takes no more.
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace ml
