#pragma once

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

namespace ml::test {

/// How a child process ended: the code it exited with, or the signal that
/// ended it.
struct ChildEnd {
    int exitCode = -1; ///< 0…255 when it exited, else -1
    int signal = 0;    ///< the signal that ended it, else 0

    bool operator==(const ChildEnd&) const = default;
};

inline ChildEnd exitedWith(int code)
{
    return {code, 0};
}
inline ChildEnd killedBy(int signal)
{
    return {-1, signal};
}

inline std::ostream& operator<<(std::ostream& out, const ChildEnd& end)
{
    if (end.signal != 0)
        return out << "killed by signal " << end.signal;
    return out << "exited with " << end.exitCode;
}

/// Runs body in a child process of its own and waits for it to end. The child
/// exits with body's return value, straight away: no destructor of the
/// test's objects and no exit handler runs there twice, and nothing the test
/// had buffered is written again. A GoogleTest assertion in body is lost with
/// the child, so body reports through its return value (or by dying).
/// Returns nullopt when no child can be made (WebAssembly has no processes).
inline std::optional<ChildEnd> runInChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    if (child < 0)
        return std::nullopt;
    int status = 0;
    pid_t waited = 0;
    do
        waited = ::waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child)
        return std::nullopt;
    if (WIFSIGNALED(status))
        return killedBy(WTERMSIG(status));
    return exitedWith(WEXITSTATUS(status));
}

} // namespace ml::test
