#pragma once

namespace ml {

/// The dots per inch at which the window definition's pixels are display
/// pixels (a display scale of 1).
inline constexpr int kBaseDotsPerInch = 96;

/// The whole factor by which every front end enlarges the window and its
/// stimulus on a display of the given dots per inch: the display's scale
/// (dpi / 96) rounded to the nearest whole number, halves up, at least 1. A
/// whole factor lets every stimulus pixel become an exact square of pixels.
int wholeScaleFactor(int dpi) noexcept;

} // namespace ml
