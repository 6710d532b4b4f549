#pragma once

#include <cstdint>

namespace ml {

// The system's two clocks, read directly. The standard library's clocks do
// the same but, in the web build's library, throw std::system_error when the
// reading fails; that one throw links the whole error-message and printf
// machinery into the page. Here a failed reading is simply 0.

/// Milliseconds since 1970-01-01T00:00:00Z on the wall clock.
std::int64_t wallClockMs();

/// Milliseconds from an arbitrary origin, never going back.
std::int64_t monotonicClockMs();

} // namespace ml
