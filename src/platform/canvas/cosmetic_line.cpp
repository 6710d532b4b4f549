#include "platform/canvas/cosmetic_line.h"

#include "platform/canvas/bitmap.h"

#include <algorithm>
#include <cstdint>

namespace ml::detail {

namespace {

std::int64_t magnitude(std::int64_t v) noexcept
{
    return v < 0 ? -v : v;
}

} // namespace

// Pixel k (k = 0 … a−1, a = |major delta|, b = |minor delta|) sits k steps
// along the major axis and n_k steps along the minor axis, where n_k is the
// exact line's minor offset k·b/a rounded to the nearest integer. An exact half
// goes to the smaller coordinate (the upper of two vertically stacked pixels,
// the left of two side by side), so seen from the start it rounds down when
// the minor coordinate grows and up when it shrinks (β = 1):
//     n_k = ⌊(2·k·b + a − 1 + β) / (2a)⌋.
// Because the tie depends only on position, a line and its reverse share their
// pixels. The end pixel (k = a) is left out so that consecutive LineTo calls
// never set a joint twice and a closed path tiles exactly.
void drawCosmeticLine(Bitmap& bitmap, Point from, Point to, Rgb color) noexcept
{
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    if (dx == 0 && dy == 0)
        return;

    // |dx| == |dy| counts as y-major; an exact diagonal has no ties, so either
    // choice gives the same pixels.
    const bool xMajor = magnitude(dx) > magnitude(dy);
    const std::int64_t major0 = xMajor ? from.x : from.y;
    const std::int64_t minor0 = xMajor ? from.y : from.x;
    const std::int64_t majorDelta = xMajor ? dx : dy;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t majorSize = xMajor ? bitmap.width() : bitmap.height();
    const std::int64_t minorSize = xMajor ? bitmap.height() : bitmap.width();

    const std::int64_t a = magnitude(majorDelta); // 1 … 2³² − 1
    const std::int64_t b = magnitude(minorDelta); // 0 … a
    const std::int64_t majorStep = majorDelta > 0 ? 1 : -1;
    const std::int64_t minorStep = minorDelta > 0 ? 1 : -1;
    const std::int64_t beta = minorDelta < 0 ? 1 : 0;

    // Only the steps whose major coordinate lies inside the bitmap can set a
    // pixel: clipping selects steps of the unclipped line and never moves one.
    std::int64_t kFirst = 0;
    std::int64_t kLast = a - 1;
    if (majorStep > 0) {
        kFirst = std::max(kFirst, -major0);
        kLast = std::min(kLast, majorSize - 1 - major0);
    } else {
        kFirst = std::max(kFirst, major0 - (majorSize - 1));
        kLast = std::min(kLast, major0);
    }
    if (kFirst > kLast)
        return;

    // Seed the first visible step exactly. k·b reaches nearly 2⁶⁴, so it is
    // formed unsigned and split into quotient and remainder by a.
    const std::uint64_t product = static_cast<std::uint64_t>(kFirst) * static_cast<std::uint64_t>(b);
    const auto q = static_cast<std::int64_t>(product / static_cast<std::uint64_t>(a));
    const auto r = static_cast<std::int64_t>(product % static_cast<std::uint64_t>(a));
    std::int64_t n = q + (2 * r + beta > a ? 1 : 0);
    // Decision value D_k = 2(k+1)b − (2n_k + 1)a, the doubled distance past
    // the midpoint between the two candidate rows of step k+1; |D_k| < 2³⁵.
    std::int64_t decision = 2 * (r - (n - q) * a) + 2 * b - a;

    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const std::int64_t major = major0 + majorStep * k;
        const std::int64_t minor = minor0 + minorStep * n;
        if (minor >= 0 && minor < minorSize) {
            const auto x = static_cast<int>(xMajor ? major : minor);
            const auto y = static_cast<int>(xMajor ? minor : major);
            bitmap.setPixel(x, y, color);
        }
        // At D + β = 0 the next pixel's exact line sits on the half: it
        // moves only when the minor coordinate shrinks (the tie to the
        // smaller coordinate).
        if (decision + beta > 0) {
            ++n;
            decision += 2 * b - 2 * a;
        } else {
            decision += 2 * b;
        }
    }
}

} // namespace ml::detail
