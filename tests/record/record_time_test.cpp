/*
 * Compares the two written forms of a wall-clock time, a count of Unix milliseconds with an offset
 * in minutes, with fixed strings. The real system clock is held to bounds alone, since its
 * readings differ from run to run.
 */
#include "record/record_time.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

TEST(RecordTime, WritesLocalTimeWithMillisecondsAndOffset)
{
    // clang-format off
    const struct { std::int64_t unixMs; std::int32_t offset; const char* iso; } cases[] = {
        {0,              0,    "1970-01-01T00:00:00.000+00:00"},
        {1765792800123,  540,  "2025-12-15T19:00:00.123+09:00"},
        {1765792800123,  -300, "2025-12-15T05:00:00.123-05:00"},
        {1765792800999,  330,  "2025-12-15T15:30:00.999+05:30"},
        {951782400000,   0,    "2000-02-29T00:00:00.000+00:00"},  // leap day of a 400th year
        {4107542399999,  0,    "2100-02-28T23:59:59.999+00:00"},  // 2100 has no leap day
        {4107542400000,  0,    "2100-03-01T00:00:00.000+00:00"},
        {-1,             0,    "1969-12-31T23:59:59.999+00:00"},
        {1767225599500,  60,   "2026-01-01T00:59:59.500+01:00"},  // the offset crosses the year
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        // The -1 case needs rounding down: one millisecond before the epoch belongs to the last
        // day of 1969.
        EXPECT_EQ(isoTime({c.unixMs, c.offset}), c.iso);
    }
}

TEST(RecordTime, FileTimeStampIsTheLocalDateAndTimeToTheSecond)
{
    EXPECT_EQ(fileTimeStamp({1765792800123, 540}), "2025-12-15-190000");
    // 10:00 UTC less 600 minutes is exactly midnight of the same day, and the 123 ms are dropped.
    EXPECT_EQ(fileTimeStamp({1765792800123, -600}), "2025-12-15-000000");
}

TEST(RecordTime, SystemClockOffsetIsWholeMinutesWithinADayAndMonotonicNeverGoesBack)
{
    const SystemRecordClock clock;
    const WallTime now = clock.now();
    // This bound lies in late 2023, so a clock counting seconds would fail it.
    EXPECT_GT(now.unixMs, 1700000000000);
    EXPECT_LT(now.utcOffsetMinutes, 24 * 60);
    EXPECT_GT(now.utcOffsetMinutes, -24 * 60);
    const std::int64_t first = clock.monotonicMs();
    // Equality is allowed because both readings may fall within one millisecond.
    EXPECT_GE(clock.monotonicMs(), first);
}

} // namespace
} // namespace ml
