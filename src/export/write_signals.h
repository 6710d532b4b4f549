#pragma once

#include <signal.h>

namespace ml {

/// While it lives, a write that would raise SIGPIPE (a pipe or socket whose
/// reader left) or SIGXFSZ (past the file-size limit) fails with EPIPE or
/// EFBIG instead of ending the program: the calling thread holds both signals,
/// and the ones raised meanwhile are discarded when the guard ends. A signal
/// that was already pending from elsewhere is left alone.
class WriteSignalGuard {
public:
    WriteSignalGuard() noexcept;
    ~WriteSignalGuard();
    WriteSignalGuard(const WriteSignalGuard&) = delete;
    WriteSignalGuard& operator=(const WriteSignalGuard&) = delete;

private:
    sigset_t previousMask_{};
    sigset_t pendingBefore_{};
};

} // namespace ml
