/*
 * Stores pixels and tracks two column ranges per row: one outside which every pixel is white, one
 * holding possible changes. fillSpan clips its span before calling noteWrite, which indexes rows
 * unchecked and updates both ranges. takeChangedBox folds the change ranges into one box and
 * empties them, leaving the white tracking alone.
 */
#include "platform/canvas/bitmap.h"

#include <algorithm>

namespace ml {

Bitmap::Bitmap(int width, int height)
    : width_(width)
    , height_(height)
    , pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kOpaque | kWhite)
    , ink_(static_cast<std::size_t>(std::max(height, 0)))
    , changed_(static_cast<std::size_t>(std::max(height, 0)))
{
}

void Bitmap::noteWrite(int y, int x0, int x1, Rgb color) noexcept
{
    Columns& ink = ink_[static_cast<std::size_t>(y)];
    Columns& changed = changed_[static_cast<std::size_t>(y)];
    const auto widen = [](Columns& columns, int first, int last) {
        // An empty range is replaced, not merged: min and max against its 0 … −1 would pull column
        // 0 in.
        if (columns.first > columns.last) {
            columns = {first, last};
            return;
        }
        columns.first = std::min(columns.first, first);
        columns.last = std::max(columns.last, last);
    };
    if (color != kWhite) {
        widen(ink, x0, x1);
        widen(changed, x0, x1);
        return;
    }
    // White over white changes nothing: only the inked part of the span can.
    const int first = std::max(x0, ink.first);
    // With ink 10 … 20, white over 0 … 12 records the change 10 … 12 and leaves ink 13 … 20. White
    // over 12 … 15 keeps the ink range whole, so it may include white columns.
    const int last = std::min(x1, ink.last);
    if (first > last)
        return;
    widen(changed, first, last);
    // The ink's columns shrink only where the span covers one of their ends.
    if (x0 <= ink.first && x1 >= ink.last)
        ink = {};
    else if (x0 <= ink.first)
        ink.first = x1 + 1;
    else if (x1 >= ink.last)
        ink.last = x0 - 1;
}

PixelBox Bitmap::takeChangedBox() noexcept
{
    PixelBox box;
    for (int y = 0; y < height_; ++y) {
        Columns& changed = changed_[static_cast<std::size_t>(y)];
        if (changed.first > changed.last)
            continue;
        // Rows are visited downwards, so the first changed one fixes the top.
        if (box.isEmpty())
            box = {changed.first, y, changed.last, y};
        box.left = std::min(box.left, changed.first);
        box.right = std::max(box.right, changed.last);
        box.bottom = y;
        changed = {};
    }
    return box;
}

void Bitmap::fillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, Rgb color) noexcept
{
    if (y < 0 || y >= height_)
        return;
    // Clipped in 64 bits, so the casts to int below lose nothing.
    x0 = std::max<std::int64_t>(x0, 0);
    x1 = std::min<std::int64_t>(x1, width_ - 1);
    if (x0 > x1)
        return;
    noteWrite(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1), color);
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(index(0, static_cast<int>(y)));
    std::fill(row + x0, row + x1 + 1, kOpaque | color);
}

} // namespace ml
