/*
 * Reads the system time once and derives both the UTC milliseconds and the local offset from that
 * reading.
 */
#include "record/record_time.h"

#include <windows.h>

namespace ml {

WallTime SystemRecordClock::now() const
{
    FILETIME utc{};
    ::GetSystemTimeAsFileTime(&utc);
    FILETIME local{};
    ::FileTimeToLocalFileTime(&utc, &local);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<std::int64_t>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
    };
    // FILETIME counts 100 ns from 1601-01-01; 11644473600 s lie before 1970.
    const std::int64_t unixMs = ticks(utc) / 10000 - 11644473600000;
    // At UTC+9 the two tick counts differ by 32400000 ms, which gives 540 minutes.
    const std::int64_t offsetMs = (ticks(local) - ticks(utc)) / 10000;
    return {unixMs, static_cast<std::int32_t>(offsetMs / 60000)};
}

} // namespace ml
