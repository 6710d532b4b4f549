/*
 * Defines the window's own measurements, maps font colours to RGB values and looks up controls by
 * name. findControl scans the constant table, and defaultText builds on it.
 */
#include "form/form_definition.h"

#include <algorithm>

namespace ml {

const FormDefinition kFormDefinition = {
    .caption = "基礎実験・ミュラー・リヤー錯視の測定（キャンセル法による調整法）",
    .left = 4,
    .top = 13,
    .clientWidth = 1008,
    .clientHeight = 698,
    .fontHeight = -19,
};

std::int64_t fontColorRgb(FontColor color) noexcept
{
    switch (color) {
    case FontColor::Black:
        return 0x000000;
    case FontColor::Red:
        return 0xFF0000;
    case FontColor::Blue:
        return 0x0000FF;
    case FontColor::Teal:
        return 0x008080;
    case FontColor::Window:
        // The -1 below lies outside 0x000000 to 0xFFFFFF, so it cannot be confused with black,
        // which is 0.
        break;
    }
    return -1;
}

const ControlDefinition* findControl(std::string_view name) noexcept
{
    const auto controls = controlDefinitions();
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [name](const ControlDefinition& def) { return def.name == name; });
    // The pointer leads into the constant table, so it stays valid and must not be freed.
    return found == controls.end() ? nullptr : &*found;
}

std::string_view defaultText(std::string_view name) noexcept
{
    const ControlDefinition* def = findControl(name);
    return def ? def->text : std::string_view{};
}

} // namespace ml
