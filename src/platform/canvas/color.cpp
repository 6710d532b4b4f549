#include "platform/canvas/color.h"

#include <array>

namespace ml {

namespace {

// The classic default scheme ("Windows Classic", as shipped with Windows 2000
// and offered by later versions): grey 3-D faces D4D0C8, navy captions and
// highlights. The real values depend on the user's scheme; one fixed table
// keeps drawings reproducible. Index 25 has no colour of its own.
constexpr std::array<Rgb, 31> kClassicSystemColors{
    0xD4D0C8, //  0 scroll bar
    0x3A6EA5, //  1 desktop
    0x0A246A, //  2 active caption
    0x808080, //  3 inactive caption
    0xD4D0C8, //  4 menu
    0xFFFFFF, //  5 window
    0x000000, //  6 window frame
    0x000000, //  7 menu text
    0x000000, //  8 window text
    0xFFFFFF, //  9 caption text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 MDI workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xD4D0C8, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD4D0C8, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3-D dark shadow
    0xD4D0C8, // 22 3-D light
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
    0x000000, // 25 unsupported: black
    0x000080, // 26 hot-tracked item
    0xA6CAF0, // 27 active caption gradient
    0xC0C0C0, // 28 inactive caption gradient
    0x0A246A, // 29 menu highlight
    0xD4D0C8, // 30 menu bar
};

} // namespace

Rgb systemColor(std::uint8_t index)
{
    // Indices past the table name no colour; the platform answers 0, black.
    return index < kClassicSystemColors.size() ? kClassicSystemColors[index] : 0x000000;
}

Rgb resolveColor(TColor color)
{
    // clNone would be a palette index on the reference platform; here it
    // paints white so that clearing the image leaves no frame around it.
    if (color == clNone)
        return 0xFFFFFF;
    if (color < 0)
        return systemColor(static_cast<std::uint8_t>(color & 0xFF));
    // Every other non-negative value is red, green, blue in its low three
    // bytes (red lowest); the top byte is ignored.
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t red = value & 0xFF;
    const std::uint32_t green = (value >> 8) & 0xFF;
    const std::uint32_t blue = (value >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

} // namespace ml
