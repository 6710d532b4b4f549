#include "platform/canvas/polygon_fill.h"

#include "platform/canvas/coverage.h"
#include "platform/canvas/int_math.h"

#include <algorithm>
#include <vector>

namespace ml::detail {

// On row y an edge counts when y_top ≤ y < y_bottom: half-open, so a vertex
// shared by two edges is crossed once and horizontal edges never. The crossing
// X is exact; the pair (Xa, Xb) fills ⌈Xa⌉ … ⌈Xb⌉ − 1, which puts a centre on
// the left edge in and one on the right edge out. Only ⌈X⌉ is needed, and
// ceiling keeps the order, so the ceilings themselves are sorted and paired.
void addPolygon(Coverage& coverage, std::span<const Vertex> corners)
{
    if (corners.size() < 3)
        return;
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                                 [](const Vertex& a, const Vertex& b) { return a.y < b.y; });
    const std::int64_t firstRow = std::max<std::int64_t>(low->y, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(high->y - 1, coverage.height() - 1);

    std::vector<std::int64_t> crossings;
    crossings.reserve(corners.size());
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vertex top = corners[i];
            Vertex bottom = corners[(i + 1) % corners.size()];
            if (top.y > bottom.y)
                std::swap(top, bottom);
            if (y < top.y || y >= bottom.y)
                continue;
            // (y − y_top)·(x_bottom − x_top) needs up to 67 bits.
            const Int128 rise = static_cast<Int128>(y - top.y) * (bottom.x - top.x);
            const Int128 offset = ceilDiv(rise, bottom.y - top.y);
            crossings.push_back(top.x + static_cast<std::int64_t>(offset));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            coverage.add(y, crossings[i], crossings[i + 1] - 1);
    }
}

} // namespace ml::detail
