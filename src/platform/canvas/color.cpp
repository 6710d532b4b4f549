#include "platform/canvas/color.h"

namespace ml {

Rgb systemColor(std::uint8_t)
{
    return 0; // placeholder: replaced by the system colour table
}

Rgb resolveColor(TColor color)
{
    if (color == clNone)
        return 0xFFFFFF;
    if (color < 0)
        return systemColor(static_cast<std::uint8_t>(color & 0xFF));
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t red = value & 0xFF;
    const std::uint32_t green = (value >> 8) & 0xFF;
    const std::uint32_t blue = (value >> 16) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}

} // namespace ml
