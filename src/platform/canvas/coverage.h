#pragma once

#include "platform/canvas/color.h"

#include <cstdint>
#include <memory>

namespace ml {
class Bitmap;
}

namespace ml::detail {

/// The union of the runs that the pieces of one shape cover on each row of a
/// bitmap, painted once at the end in one colour.
///
/// A wide stroke is a body and two round caps, a wide outline four such
/// strokes; in copy mode painting their union gives the same pixels as
/// painting each piece, but the pieces overlap almost everywhere, and with a
/// huge pen every one of them covers the whole bitmap. Painting the union keeps
/// such a shape near the cost of one clear.
class Coverage {
public:
    Coverage(Bitmap& target, Rgb color);
    Coverage(const Coverage&) = delete;
    Coverage& operator=(const Coverage&) = delete;
    ~Coverage();

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    Rgb color() const noexcept { return color_; }

    /// Adds columns first … last (inclusive) of row y; any values, clipped to
    /// the bitmap here.
    void add(std::int64_t y, std::int64_t first, std::int64_t last) noexcept;

    /// Adds columns left … right of rows top … bottom; only rows inside the
    /// bitmap are visited.
    void addBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) noexcept;

    /// Paints the union gathered so far.
    void paint() noexcept;

private:
    struct Run {
        std::int32_t first;
        std::int32_t last;
    };
    // A shape adds at most one run per piece and row (bodies, caps and boxes
    // are convex), and a wide outline has twelve pieces, so twelve disjoint
    // runs per row suffice for one shape; a batch of strokes may need more.
    // Should a row fill up, the run is painted straight away, which is still
    // exact in copy mode: every run has the one colour.
    static constexpr int kRunsPerRow = 12;

    Bitmap& target_;
    Rgb color_;
    int width_;
    int height_;
    int firstRow_;
    int lastRow_ = -1;
    std::unique_ptr<std::uint8_t[]> counts_;
    std::unique_ptr<Run[]> runs_;
};

} // namespace ml::detail
