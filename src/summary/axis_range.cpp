/*
 * Tries steps of 1, 2, 5, 10, 20 and so on in rising order and returns the first whose range,
 * rounded outwards to multiples of it, fits the allowed number of intervals.
 */
#include "summary/axis_range.h"

#include <initializer_list>

namespace ml::summary {
namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // Division truncates towards zero, so with b positive only a negative inexact quotient moves
    // down: −7 / 5 gives −1, then −2.
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b)
{
    return a / b + (a % b != 0 && a > 0 ? 1 : 0);
}

} // namespace

AxisRange axisRange(std::int64_t low, std::int64_t high, std::int64_t mostTicks)
{
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            AxisRange range;
            range.step = factor * power;
            range.low = floorDiv(low, range.step) * range.step;
            range.high = ceilDiv(high, range.step) * range.step;
            // A single value lying on a multiple would give an empty range; the added step means
            // mostTicks must be at least 1.
            if (range.high == range.low)
                range.high += range.step;
            if ((range.high - range.low) / range.step <= mostTicks)
                return range;
        }
    }
}

} // namespace ml::summary
