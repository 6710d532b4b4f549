#include "platform/clock/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ml {
namespace {

// Read straight from the system, the clocks must still say what the
// standard library's do: the wall clock the same moment (a wrong unit or
// the monotonic clock in its place would be years off), the monotonic clock
// milliseconds that only go forward.
TEST(SystemClock, TheWallClockIsTheStandardLibrarysInMilliseconds)
{
    using namespace std::chrono;
    const std::int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t read = wallClockMs();
    const std::int64_t after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(read, before - 1); // the standard clock may round where this one truncates
    EXPECT_LE(read, after + 1);
}

TEST(SystemClock, TheMonotonicClockCountsMillisecondsForward)
{
    const std::int64_t first = monotonicClockMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::int64_t second = monotonicClockMs();
    EXPECT_GE(second - first, 19); // at least the time slept, give or take the truncation
}

} // namespace
} // namespace ml
