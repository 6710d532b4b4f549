#pragma once

#include "platform/canvas/color.h"

#include <string_view>

namespace ml {
class Bitmap;
}

namespace ml::summary {

/// A 5 × 7 pixel font for printable ASCII, kept in the program so that a
/// picture's letters are the same pixels on every machine, whatever fonts it
/// has. Each glyph is drawn as blocks of scale × scale pixels and advances by
/// six columns (one blank) of them.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6;

/// Whether every byte of text has a glyph (space … tilde).
bool isPrintableAscii(std::string_view text) noexcept;

/// Width in pixels of text drawn at scale: advance per character, less the
/// last character's blank column.
int textWidth(std::string_view text, int scale) noexcept;

/// Draws text with its top-left corner at (left, top); bytes without a glyph
/// are drawn as '?'. Pixels outside the bitmap are left out.
void drawText(Bitmap& bitmap, int left, int top, std::string_view text, Rgb color, int scale);

} // namespace ml::summary
