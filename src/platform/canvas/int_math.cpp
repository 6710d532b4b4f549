#include "platform/canvas/int_math.h"

#include <cmath>

namespace ml::detail {

std::uint64_t isqrt(std::uint64_t n) noexcept
{
    // The double root is within one of the true root; settle it with exact
    // squares, done in 128 bits so that (r + 1)² cannot wrap near 2⁶⁴.
    std::uint64_t r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (static_cast<UInt128>(r) * r > n)
        --r;
    while (static_cast<UInt128>(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

} // namespace ml::detail
