/*
 * Collects runs of columns per row, merging those that meet, and fills them when paint is called.
 * add clips and merges one run, and addBox feeds it row by row. The stored runs of a row stay
 * disjoint with a gap between them, and firstRow_ and lastRow_ bound the rows that paint visits.
 */
#include "platform/canvas/coverage.h"

#include "platform/canvas/bitmap.h"

#include <algorithm>

namespace ml::detail {

// make_unique zeroes the counts, so a row that received nothing has no runs to read.
Coverage::Coverage(Bitmap& target, Rgb color)
    : target_(target)
    , color_(color)
    , width_(target.width())
    , height_(target.height())
    , firstRow_(target.height())
    , counts_(std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(target.height())))
    // Left uninitialised, as make_unique_for_overwrite would (which the
    // WebAssembly build's standard library lacks): each row's runs are written
    // before they are read.
    , runs_(new Run[static_cast<std::size_t>(target.height()) * kRunsPerRow])
{
}

Coverage::~Coverage() = default;

void Coverage::add(std::int64_t y, std::int64_t first, std::int64_t last) noexcept
{
    if (y < 0 || y >= height_)
        return;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, width_ - 1);
    if (first > last)
        return;

    const auto row = static_cast<int>(y);
    Run merged{static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
    Run* runs = &runs_[static_cast<std::size_t>(row) * kRunsPerRow];
    std::uint8_t& count = counts_[static_cast<std::size_t>(row)];

    // Absorb every run that overlaps or touches the new one, keeping the rest.
    int kept = 0;
    // One pass is enough: stored runs never touch each other, so absorbing one cannot bring an
    // already kept one into reach. With 2 … 5 and 9 … 12 stored, adding 6 … 8 leaves the single
    // run 2 … 12. kept never exceeds i, so no unread run is overwritten.
    for (int i = 0; i < count; ++i) {
        const Run run = runs[i];
        if (run.last + 1 >= merged.first && merged.last + 1 >= run.first) {
            merged.first = std::min(merged.first, run.first);
            merged.last = std::max(merged.last, run.last);
        } else {
            runs[kept++] = run;
        }
    }
    // Reached only when a full row absorbed nothing, so its stored runs are unchanged.
    if (kept == kRunsPerRow) {
        target_.fillSpan(row, merged.first, merged.last, color_);
    } else {
        runs[kept++] = merged;
    }
    count = static_cast<std::uint8_t>(kept);
    firstRow_ = std::min(firstRow_, row);
    lastRow_ = std::max(lastRow_, row);
}

void Coverage::addBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) noexcept
{
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom, height_ - 1);
    for (std::int64_t y = firstRow; y <= lastRow; ++y)
        add(y, left, right);
}

void Coverage::paint() noexcept
{
    // With nothing added, firstRow_ is the height and lastRow_ is −1, so the loop does not run.
    for (int row = firstRow_; row <= lastRow_; ++row) {
        const Run* runs = &runs_[static_cast<std::size_t>(row) * kRunsPerRow];
        for (int i = 0; i < counts_[static_cast<std::size_t>(row)]; ++i)
            target_.fillSpan(row, runs[i].first, runs[i].last, color_);
    }
}

} // namespace ml::detail
