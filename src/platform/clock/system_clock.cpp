/*
 * Reads the wall and monotonic clocks as whole milliseconds, through std::chrono on Windows and
 * elsewhere through one shared clock_gettime helper that turns a failed reading into 0.
 */
#include "platform/clock/system_clock.h"

#ifdef _WIN32
#include <chrono>
#else
#include <time.h>
#endif

namespace ml {

#ifdef _WIN32

// MinGW's clocks neither throw nor pull in anything the program lacks.
std::int64_t wallClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t monotonicClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

#else

namespace {

std::int64_t millisecondsOf(clockid_t clock)
{
    timespec ts{};
    if (::clock_gettime(clock, &ts) != 0)
        return 0;
    // Seconds are widened before multiplying, so a 32-bit time_t does not overflow; leftover
    // nanoseconds are truncated: 2 s and 5999999 ns give 2005.
    return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

} // namespace

std::int64_t wallClockMs()
{
    return millisecondsOf(CLOCK_REALTIME);
}

std::int64_t monotonicClockMs()
{
    return millisecondsOf(CLOCK_MONOTONIC);
}

#endif

} // namespace ml
