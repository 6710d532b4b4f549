#include "platform/rtl/extended_math.h"

#include <cfenv>
#include <cmath>

namespace ml {

std::int64_t Round(long double value)
{
    constexpr long double limit = 0x1p63L;
    if (std::isnan(value))
        return 0;
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -limit)
        return std::numeric_limits<std::int64_t>::min();
    // nearbyintl honours the current rounding mode, which is round-to-nearest-even
    // unless somebody changed it; say so explicitly rather than rely on it.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double rounded = std::nearbyintl(value);
    std::fesetround(previous);
    return static_cast<std::int64_t>(rounded);
}

long double Sin(long double radians)
{
    return std::sin(radians);
}

long double Cos(long double radians)
{
    return std::cos(radians);
}

} // namespace ml
