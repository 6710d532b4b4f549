#pragma once

#include <cstdint>

namespace ml {

/// A colour value as the settings produce it: a non-negative value holds red,
/// green and blue in its low three bytes (red lowest); a negative value names a
/// system colour by its low byte.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;

/// A pixel as stored in a Bitmap: 0x00RRGGBB.
using Rgb = std::uint32_t;

/// The pixel a colour value paints. clNone paints white, so that clearing the
/// image leaves no frame around it; any other non-negative value uses its low
/// three bytes; a negative value looks up the fixed system colour table
/// (systemColor) by its low byte.
Rgb resolveColor(TColor color);

/// The classic system colours by index (0 scroll bar … 30 menu bar); indices
/// without a colour give black.
Rgb systemColor(std::uint8_t index);

} // namespace ml
