#include "platform/canvas/pen_disk.h"

#include "platform/canvas/coverage.h"
#include "platform/canvas/int_math.h"

#include <algorithm>

namespace ml::detail {

namespace {

std::int64_t magnitude(std::int64_t v) noexcept
{
    return v < 0 ? -v : v;
}

/// The largest value ≤ limit with the given parity (0 or 1), or −1 if none ≥ 0.
std::int64_t largestWithParity(std::int64_t limit, std::int64_t parity) noexcept
{
    if (limit < 0)
        return -1;
    const std::int64_t value = (limit - parity) % 2 == 0 ? limit : limit - 1;
    return value >= 0 ? value : -1;
}

std::int64_t rootOf(std::int64_t n) noexcept
{
    return static_cast<std::int64_t>(isqrt(static_cast<std::uint64_t>(n)));
}

} // namespace

// The disk is the region the platform gives for an ellipse in the box
// (−h1, −h1, h2 + 2, h2 + 2): not the pixels whose centre lies within w/2 (that
// differs from w = 3 on) but, measured from the mask's centre in doubled units
// (U across, V down; the centre is at (−½, −½) for even widths, hence odd
// U and V there), the pixels with A² + (B − 1)² ≤ K where A = min(U, V),
// B = max(U, V) and K = 4·h1·h2. Rows are symmetric, so a row is the run of
// every U up to the largest admitted one; the set of admitted U is closed
// downward, which lets the largest be found with one integer root per case.
std::optional<Span> diskRow(std::int64_t width, std::int64_t row) noexcept
{
    const PenReach reach = penReach(width);
    if (row < -reach.before || row > reach.after)
        return std::nullopt;
    if (width == 2) // K = 0 would leave nothing: the platform gives a 2 × 2 square
        return Span{-1, 0};

    const bool odd = width % 2 == 1;
    const std::int64_t v = odd ? 2 * magnitude(row) : magnitude(2 * row + 1); // ≤ 2³¹
    const std::int64_t parity = v % 2;
    const std::int64_t k = 4 * reach.before * reach.after; // < 2⁶²

    std::int64_t uMax = -1;
    // U beyond V: then B = U, so V² + (U − 1)² ≤ K.
    if (v * v <= k) {
        const std::int64_t u = largestWithParity(1 + rootOf(k - v * v), parity);
        if (u > v)
            uMax = u;
    }
    // Otherwise U ≤ V: then B = V, so U² + (V − 1)² ≤ K.
    if (uMax < 0) {
        const std::int64_t rest = k - (v - 1) * (v - 1);
        if (rest < 0)
            return std::nullopt;
        uMax = largestWithParity(std::min(v, rootOf(rest)), parity);
        if (uMax < 0)
            return std::nullopt;
    }

    if (odd) {
        const std::int64_t e = uMax / 2; // U = 2|i|
        return Span{-e, e};
    }
    const std::int64_t e = (uMax - 1) / 2; // U = |2i + 1|: i = −1−e … e
    return Span{-1 - e, e};
}

void addDisk(Coverage& coverage, std::int64_t cx, std::int64_t cy, std::int64_t width) noexcept
{
    const PenReach reach = penReach(width);
    const std::int64_t firstRow = std::max<std::int64_t>(cy - reach.before, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(cy + reach.after, coverage.height() - 1);
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        if (const auto span = diskRow(width, y - cy))
            coverage.add(y, cx + span->first, cx + span->last);
    }
}

} // namespace ml::detail
