#pragma once

#include "platform/canvas/canvas.h"
#include "stimulus/figure_geometry.h"

#include <cstdint>

// The short, fixed canvas sequences both layouts are built from. Keeping them
// in one place keeps the two layouts' pen and brush handling identical, which
// matters because the pen they leave behind shapes the next pass's clear.
namespace ml::blocks {

/// No outline; the brush takes the fill colour.
void fillSetUp(Canvas& canvas, const FigureGeometry& geometry);

/// One main line's fill, under the fill set-up.
void mainLineFill(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

/// Solid pen in the fin colour and width; a width of 0 or less hides the fins
/// by switching the pen to psClear (after the width was set, so a negative
/// width still leaves the previous one in place).
void finSetUp(Canvas& canvas, const FigureGeometry& geometry, std::int32_t finWidth);

/// One fin from p to q.
void fin(Canvas& canvas, Point p, Point q);

/// Solid pen in the frame colour and width.
void frameSetUp(Canvas& canvas, const FigureGeometry& geometry, std::int32_t frameWidth);

/// The closed outline (x1, y1) → (x2, y1) → (x2, y2) → (x1, y2) → (x1, y1). For a
/// one-row main line it runs out and back along the row, which is how such a
/// line gets drawn at all.
void frameOutline(Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

} // namespace ml::blocks
