/*
 * Writes a moment as local date and time, either in ISO 8601 form or as a shorter stamp for file
 * names. Both forms split the moment with localTime and pad its parts with appendDigits. The text
 * depends on the WallTime alone, since the offset comes with it and the machine's time zone is not
 * consulted.
 */
#include "record/record_time.h"

#include "platform/clock/system_clock.h"

namespace ml {
namespace {

struct LocalTime {
    std::int64_t year;
    int month, day, hour, minute, second, millisecond;
};

// Rounds down where C++ division rounds toward zero, so moments before 1970 fall on the right day:
// -1 ms gives day -1 and 86399999 ms into it.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1970-01-01 to a proleptic Gregorian date, by 400-year eras
// (H. Hinnant's civil_from_days), so no time-zone database or C library call
// is involved.
LocalTime localTime(const WallTime& time)
{
    // The offset goes in before the split, so the date rolls over with it: 23:30 UTC at +60 is
    // 00:30 the next day.
    const std::int64_t ms = time.unixMs + std::int64_t{time.utcOffsetMinutes} * 60000;
    const std::int64_t days = floorDiv(ms, 86400000);
    const std::int64_t msOfDay = ms - days * 86400000;

    // Counts days from 0000-03-01, so that a leap day ends its year. Day 0 gives z 719468, era 4,
    // yoe 369, doy 306 and mp 10, which is 1970-01-01.
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months count from March, so January and February belong to the next calendar year.
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);

    return {year,
            month,
            day,
            static_cast<int>(msOfDay / 3600000),
            static_cast<int>(msOfDay / 60000 % 60),
            static_cast<int>(msOfDay / 1000 % 60),
            static_cast<int>(msOfDay % 1000)};
}

// Fills from the right: 7 at width 3 gives 007. The value must be non-negative and fit the width,
// as digits beyond it are dropped.
void appendDigits(std::string& out, std::int64_t value, int width)
{
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0 && value > 0; --i, value /= 10)
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    out += digits;
}

} // namespace

std::string isoTime(const WallTime& time)
{
    const LocalTime t = localTime(time);
    std::string out;
    appendDigits(out, t.year, 4);
    out += '-';
    appendDigits(out, t.month, 2);
    out += '-';
    appendDigits(out, t.day, 2);
    out += 'T';
    appendDigits(out, t.hour, 2);
    out += ':';
    appendDigits(out, t.minute, 2);
    out += ':';
    appendDigits(out, t.second, 2);
    out += '.';
    appendDigits(out, t.millisecond, 3);
    const std::int32_t offset = time.utcOffsetMinutes;
    out += offset < 0 ? '-' : '+';
    // The sign is already written, so hours and minutes are split from the magnitude: -210 gives
    // -03:30. Widening before negating keeps the smallest int32 from overflowing.
    const std::int64_t magnitude = offset < 0 ? -std::int64_t{offset} : offset;
    appendDigits(out, magnitude / 60, 2);
    out += ':';
    appendDigits(out, magnitude % 60, 2);
    return out;
}

std::string fileTimeStamp(const WallTime& time)
{
    const LocalTime t = localTime(time);
    std::string out;
    appendDigits(out, t.year, 4);
    out += '-';
    appendDigits(out, t.month, 2);
    out += '-';
    appendDigits(out, t.day, 2);
    out += '-';
    appendDigits(out, t.hour, 2);
    appendDigits(out, t.minute, 2);
    appendDigits(out, t.second, 2);
    return out;
}

std::int64_t SystemRecordClock::monotonicMs() const
{
    return monotonicClockMs();
}

} // namespace ml
