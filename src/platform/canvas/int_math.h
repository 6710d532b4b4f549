#pragma once

#include <cstdint>

namespace ml::detail {

// The wide-stroke edge crossings multiply two differences of up to 33 bits
// each; 128-bit integers hold the product exactly. __int128 is a GCC/Clang
// extension, hence the marker that keeps -Wpedantic quiet.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

/// ⌊√n⌋, exactly (a floating-point root alone may be off by one near squares).
std::uint64_t isqrt(std::uint64_t n) noexcept;

/// ⌈n / d⌉ for d > 0.
constexpr Int128 ceilDiv(Int128 n, Int128 d) noexcept
{
    // Rows inside the bitmap keep the numerator small for all but the most
    // extreme strokes; a 64-bit division is several times cheaper there.
    if (n >= INT64_MIN && n <= INT64_MAX && d <= INT64_MAX) {
        const auto n64 = static_cast<std::int64_t>(n);
        const auto d64 = static_cast<std::int64_t>(d);
        const std::int64_t q = n64 / d64; // truncates toward zero: the ceiling when n < 0
        return n64 % d64 > 0 ? q + 1 : q;
    }
    const Int128 q = n / d;
    return n % d > 0 ? q + 1 : q;
}

} // namespace ml::detail
