// The program started to its first frame shown, against a bare Qt Widgets
// window showing one 600×400 image (bare_window) started the same way: the
// wall time, the processor time and the peak memory (max RSS) of each, the
// median of several runs, and their ratios. Target: within 1.3× in wall time
// and in memory.
//
// Both run offscreen (QT_QPA_PLATFORM=offscreen unless the environment says
// otherwise). For the start-up they end the moment their first frame is shown
// (ML_END_AFTER_FIRST_FRAME=now): a run is timed from the fork to that end,
// and its peak memory is the peak up to then. Then, the same runs again but
// ending as a closed window ends (=quit), for the whole of a shortest life:
// the toolkit's own ending can cost a bare window more than its start (it
// loads the font configuration only to release it).
//
// The two programs alternate, each going first in every other round, so that
// a machine growing busier weighs on both alike; on a busy machine the
// processor time is the steadier figure.
//
// --runs=N sets how many runs of each (the suite's quick run uses one);
// --program=PATH times another build of the program (one that knows the
// environment variable) against the same bare window.
#include "qt/first_frame_end.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kTimeoutSeconds = 30;

volatile sig_atomic_t runningChild = 0;

extern "C" void onTimeout(int)
{
    if (runningChild > 0)
        ::kill(static_cast<pid_t>(runningChild), SIGKILL);
}

struct Run {
    double wallMs = 0;
    double cpuMs = 0;
    long maxRssKb = 0;
};

double milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

/// Starts `program`, waits for its end and measures it; nothing when it failed
/// or did not end in time.
std::optional<Run> runOnce(const char* program)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    runningChild = pid;
    ::alarm(kTimeoutSeconds);
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    do
        ended = ::wait4(pid, &status, 0, &usage);
    while (ended < 0 && errno == EINTR);
    ::alarm(0);
    runningChild = 0;
    const auto end = std::chrono::steady_clock::now();
    if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not start and end cleanly (status %d)\n", program, status);
        return std::nullopt;
    }
    return Run{std::chrono::duration<double, std::milli>(end - start).count(),
               milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
    double wallMs, cpuMs, maxRssMb;
};

Medians mediansOf(const std::vector<Run>& runs)
{
    std::vector<double> walls, cpus;
    std::vector<long> sizes;
    for (const Run& run : runs) {
        walls.push_back(run.wallMs);
        cpus.push_back(run.cpuMs);
        sizes.push_back(run.maxRssKb);
    }
    return {median(walls), median(cpus), static_cast<double>(median(sizes)) / 1024.0};
}

/// Runs both programs `runs` times each, ending as `how` says; the medians of
/// the bare window's and of the program's runs, or nothing if one failed.
std::optional<std::pair<Medians, Medians>> measure(const char* program, const char* how, int runs)
{
    ::setenv(ml::kEndAfterFirstFrameVariable, how, 1);
    const char* const programs[2] = {ML_BARE_WINDOW, program};
    std::vector<Run> measured[2];
    for (int round = 0; round < runs; ++round) {
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2;
            const std::optional<Run> run = runOnce(programs[which]);
            if (!run)
                return std::nullopt;
            measured[which].push_back(*run);
        }
    }
    return std::pair{mediansOf(measured[0]), mediansOf(measured[1])};
}

void print(const char* what, std::string_view name, int runs, const Medians& bare, const Medians& program)
{
    std::printf("%s, median of %d runs each:\n", what, runs);
    std::printf("  %-26s %8.1f ms wall %8.1f ms cpu %7.1f MB peak\n", "bare window (one image)", bare.wallMs,
                bare.cpuMs, bare.maxRssMb);
    std::printf("  %-26.*s %8.1f ms wall %8.1f ms cpu %7.1f MB peak\n", static_cast<int>(name.size()),
                name.data(), program.wallMs, program.cpuMs, program.maxRssMb);
    std::printf("Ratio to the bare window:\n");
    std::printf("  %-40s %9.2fx\n", "wall time", program.wallMs / bare.wallMs);
    std::printf("  %-40s %9.2fx\n", "processor time", program.cpuMs / bare.cpuMs);
    std::printf("  %-40s %9.2fx\n\n", "peak memory (max RSS)", program.maxRssMb / bare.maxRssMb);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 15;
    const char* program = ML_PROGRAM;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--runs=") && std::atoi(argv[i] + 7) > 0) {
            runs = std::atoi(argv[i] + 7);
        } else if (arg.starts_with("--program=") && arg.size() > 10) {
            program = argv[i] + 10;
        } else {
            std::fprintf(stderr, "usage: %s [--runs=N] [--program=PATH]\n", argv[0]);
            return 2;
        }
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    struct sigaction action = {};
    action.sa_handler = onTimeout;
    ::sigaction(SIGALRM, &action, nullptr);

    const auto firstFrame = measure(program, "now", runs);
    if (!firstFrame)
        return 1;
    const std::string_view path = program;
    const std::string_view name = path.substr(path.rfind('/') + 1);
    print("Started to the first frame shown", name, runs, firstFrame->first, firstFrame->second);
    const auto wholeLife = measure(program, "quit", runs);
    if (!wholeLife)
        return 1;
    print("Started, first frame shown, ended as a closed window ends", name, runs, wholeLife->first,
          wholeLife->second);
    return 0;
}
