#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sys/types.h>

namespace ml {

/// The calls that put bytes into an open file. Saving goes through this so
/// that a test can make a write stop short, as on a full disk, without one.
/// Each call behaves like its POSIX namesake: -1 with errno on failure.
class FileSink {
public:
    virtual ~FileSink() = default;

    /// May write fewer than size bytes; -1 with errno EINTR means "try again",
    /// EAGAIN that a non-blocking pipe, socket or device is full for now.
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    /// Waits until a non-blocking fd takes bytes again, at most timeoutMs
    /// milliseconds (-1: as long as it takes). False when it did not in time,
    /// or cannot be waited on.
    virtual bool waitWritable(int fd, int timeoutMs) = 0;
    /// Pushes the file's data to the device.
    virtual int sync(int fd) = 0;
    /// Releases fd even when it reports an error (a late write failure).
    virtual int close(int fd) = 0;
};

/// The real write, fsync and close.
FileSink& systemFileSink();

} // namespace ml
