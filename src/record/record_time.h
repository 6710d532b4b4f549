#pragma once

#include <cstdint>
#include <string>

namespace ml {

/// A moment on the wall clock: milliseconds since 1970-01-01T00:00:00Z and
/// the local offset from UTC that was in force then, in minutes east.
struct WallTime {
    std::int64_t unixMs = 0;
    std::int32_t utcOffsetMinutes = 0;
};

/// ISO 8601 local time with milliseconds and offset, e.g.
/// "2026-12-15T23:03:53.120+09:00"; an offset of zero is written "+00:00".
/// Computed in integers, any year from 0 to 9999.
std::string isoTime(const WallTime& time);

/// The local date and time for a file name: "2026-12-15-230353".
std::string fileTimeStamp(const WallTime& time);

/// The clocks a record reads. The wall clock says when; the monotonic clock
/// measures how long, unaffected by the wall clock being set.
class RecordClock {
public:
    virtual ~RecordClock() = default;
    virtual WallTime now() const = 0;
    /// Milliseconds from an arbitrary origin, never going back.
    virtual std::int64_t monotonicMs() const = 0;
};

/// The system's clocks (local time zone of the machine).
class SystemRecordClock final : public RecordClock {
public:
    WallTime now() const override;
    std::int64_t monotonicMs() const override;
};

} // namespace ml
