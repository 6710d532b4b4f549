#pragma once

#include "platform/canvas/color.h"

namespace ml::test {

// The colours the canvas tests draw with. A pen and a brush of different
// colours on a background that is neither show which of them painted a pixel;
// the TColor values are the same colours in the canvas's 0x00BBGGRR order.
constexpr Rgb kInk = 0x000000;
constexpr Rgb kPaper = 0xFFFFFF;
constexpr TColor kPenColor = 0x0000FF; // red
constexpr Rgb kPenPixel = 0xFF0000;
constexpr TColor kBrushColor = 0x00FF00; // green
constexpr Rgb kBrushPixel = 0x00FF00;
constexpr Rgb kBackground = 0x808080; // neither white nor a drawing colour

} // namespace ml::test
