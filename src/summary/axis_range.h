#pragma once

#include <cstdint>

namespace ml::summary {

/// An axis' range: multiples of a step of 1, 2 or 5 times a power of ten,
/// the smallest step that covers low … high in at most mostTicks intervals
/// (a single value gets one interval). Whole numbers only, so that every
/// build lays out the same ticks.
struct AxisRange {
    std::int64_t low = 0;
    std::int64_t high = 1;
    std::int64_t step = 1;
};

AxisRange axisRange(std::int64_t low, std::int64_t high, std::int64_t mostTicks);

} // namespace ml::summary
