#include "export/write_signals.h"

#include <cerrno>
#include <ctime>
#include <initializer_list>
#include <pthread.h>

namespace ml {

namespace {

sigset_t writeSignals()
{
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, SIGPIPE);
    ::sigaddset(&set, SIGXFSZ);
    return set;
}

} // namespace

WriteSignalGuard::WriteSignalGuard() noexcept
{
    ::sigemptyset(&pendingBefore_);
    ::sigpending(&pendingBefore_);
    const sigset_t held = writeSignals();
    ::pthread_sigmask(SIG_BLOCK, &held, &previousMask_);
}

WriteSignalGuard::~WriteSignalGuard()
{
    // Both signals are raised for the thread that wrote, so taking them here
    // takes exactly the ones our writes caused.
    for (const int signal : {SIGPIPE, SIGXFSZ}) {
        if (::sigismember(&pendingBefore_, signal) == 1 || ::sigismember(&previousMask_, signal) == 1)
            continue;
        sigset_t one;
        ::sigemptyset(&one);
        ::sigaddset(&one, signal);
        const timespec now{0, 0};
        while (::sigtimedwait(&one, nullptr, &now) < 0 && errno == EINTR) { }
    }
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

} // namespace ml
