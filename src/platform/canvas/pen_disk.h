#pragma once

#include <cstdint>
#include <optional>

namespace ml::detail {

class Coverage;

/// How far a pen of width w ≥ 1 reaches either side of its centre line:
/// before = ⌊w/2⌋ pixels toward smaller coordinates, after = ⌈w/2⌉ − 1 toward
/// larger ones (before + 1 + after = w). Even widths put the extra pixel
/// above / to the left.
struct PenReach {
    std::int64_t before = 0;
    std::int64_t after = 0;
};

/// Width must be ≥ 1 (up to 2³¹ − 1).
constexpr PenReach penReach(std::int64_t width) noexcept
{
    return {width / 2, (width + 1) / 2 - 1};
}

/// Inclusive column offsets first … last.
struct Span {
    std::int64_t first = 0;
    std::int64_t last = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

/// The columns of the pen disk D_w (width 2 … 2³¹ − 1) on the row at offset
/// `row` from the disk's point; nullopt when the row lies outside the disk
/// (outside −before … after, or an empty rim row).
std::optional<Span> diskRow(std::int64_t width, std::int64_t row) noexcept;

/// Adds D_w (width ≥ 2) centred on (cx, cy) to the coverage; only rows inside
/// the bitmap are evaluated.
void addDisk(Coverage& coverage, std::int64_t cx, std::int64_t cy, std::int64_t width) noexcept;

} // namespace ml::detail
