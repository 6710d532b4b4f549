/*
 * Reads the system clock once and returns UTC milliseconds since 1970 with the local offset in
 * minutes, 540 at UTC+9.
 */
#include "record/record_time.h"

#include <time.h>

namespace ml {

WallTime SystemRecordClock::now() const
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    const time_t seconds = ts.tv_sec;
    ::localtime_r(&seconds, &local);
    return {std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000,
            static_cast<std::int32_t>(local.tm_gmtoff / 60)};
}

} // namespace ml
