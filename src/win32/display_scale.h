#pragma once

namespace ml {

/// The whole factor by which the window and its stimulus are enlarged on a
/// display of the given dots per inch: the display's scale (dpi / 96)
/// rounded to the nearest whole number, halves up, at least 1. A whole
/// factor lets every stimulus pixel become an exact square of pixels.
int wholeScaleFactor(int dpi) noexcept;

} // namespace ml
