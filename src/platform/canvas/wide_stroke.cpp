#include "platform/canvas/wide_stroke.h"

#include "platform/canvas/coverage.h"
#include "platform/canvas/pen_disk.h"
#include "platform/canvas/polygon_fill.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ml::detail {

namespace {

/// Round half up, as the platform's stroke widening does.
std::int64_t roundHalfUp(double value)
{
    return static_cast<std::int64_t>(std::floor(value + 0.5));
}

// A sloped body is the parallelogram swept by the pen's cross-section. Its
// offsets come from the perpendicular scaled to the width, (w·|dy|, w·|dx|)/L,
// split into the part toward −x (rounded from half of it) and the part toward
// +x (rounded from half of it plus one pixel), so that the two sides together
// span w pixels like a horizontal body's h1 + 1 + h2. This is double precision
// on purpose: directions such as (3, 4) land exactly on the halves, and the
// exact double quotients decide them as the platform does.
void addSlopedBody(Coverage& coverage, Point from, Point to, std::int64_t width)
{
    const double dx = static_cast<double>(std::int64_t{to.x} - from.x);
    const double dy = static_cast<double>(std::int64_t{to.y} - from.y);
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ax = static_cast<double>(width) * std::fabs(dy) / length;
    const double ay = static_cast<double>(width) * std::fabs(dx) / length;
    const std::int64_t nx = roundHalfUp(ax / 2);
    const std::int64_t ny = roundHalfUp(ay / 2);
    const std::int64_t mx = roundHalfUp((ax + 1) / 2);
    const std::int64_t my = roundHalfUp((ay + 1) / 2);
    // Going down-right (or up-left) the −x side lies below the line.
    const std::int64_t sigma = (dx > 0) == (dy > 0) ? 1 : -1;

    const std::array<Vertex, 4> corners{{
        {from.x - nx, from.y + sigma * ny},
        {from.x + mx, from.y - sigma * my},
        {to.x + mx, to.y - sigma * my},
        {to.x - nx, to.y + sigma * ny},
    }};
    addPolygon(coverage, corners);
}

} // namespace

void addWideStroke(Coverage& coverage, Point from, Point to, std::int32_t width)
{
    const PenReach reach = penReach(width);
    if (from.y == to.y && from.x != to.x) {
        // The body stops one column short of the far end; the cap there supplies
        // it, so the stroke is the same in either direction.
        const std::int64_t left = std::min(from.x, to.x);
        const std::int64_t right = std::int64_t{std::max(from.x, to.x)} - 1;
        const std::int64_t y = from.y;
        coverage.addBox(left, y - reach.before, right, y + reach.after);
    } else if (from.x == to.x && from.y != to.y) {
        const std::int64_t top = std::min(from.y, to.y);
        const std::int64_t bottom = std::int64_t{std::max(from.y, to.y)} - 1;
        const std::int64_t x = from.x;
        coverage.addBox(x - reach.before, top, x + reach.after, bottom);
    } else if (from.x != to.x && from.y != to.y) {
        addSlopedBody(coverage, from, to, width);
    } // a zero-length segment has no body, only its cap
    // Round caps at both ends: the end point is painted, unlike a 1-pixel line.
    addDisk(coverage, from.x, from.y, width);
    addDisk(coverage, to.x, to.y, width);
}

void strokeWide(Bitmap& bitmap, Point from, Point to, std::int32_t width, Rgb color)
{
    Coverage coverage(bitmap, color);
    addWideStroke(coverage, from, to, width);
    coverage.paint();
}

} // namespace ml::detail
