#include "render/render_options.h"

#include <array>

namespace ml::render {

namespace {

using enum OptionTarget;
using C = ControlId;

// clang-format off
constexpr std::array kOptions = {
//                name            target         field                         control          label       help
    RenderOption{"length",       OutwardLength, {},                           C::SpinEdit1,    C::Label5,  "outward figure's length"},
    RenderOption{"shaft-length", Field,         SettingField::ShaftLength,    C::Edit1,        C::Label1,  "inward figure's main line length"},
    RenderOption{"shaft-width",  Field,         SettingField::ShaftThickness, C::Edit2,        C::Label3,  "main lines' thickness"},
    RenderOption{"frame-gray",   Field,         SettingField::FrameGray,      C::Edit5,        C::Label8,  "main lines' frame brightness (0 black..255 white)"},
    RenderOption{"fill-gray",    Field,         SettingField::FillGray,       C::Edit6,        C::Label9,  "main lines' inside brightness"},
    RenderOption{"fin-gray",     Field,         SettingField::FinGray,        C::Edit9,        C::Label16, "fins' brightness"},
    RenderOption{"frame-width",  Field,         SettingField::FrameWidth,     C::Edit7,        C::Label12, "main lines' frame width (0 or less: no frame)"},
    RenderOption{"fin-width",    Field,         SettingField::FinWidth,       C::Edit8,        C::Label14, "fins' pen width (0 or less: no fins)"},
    RenderOption{"fin-length",   Field,         SettingField::FinLength,      C::Edit10,       C::Label18, "length of each fin"},
    RenderOption{"fin-angle",    Field,         SettingField::FinAngle,       C::Edit11,       C::Label20, "angle between fin and main line, degrees"},
    RenderOption{"gap",          Field,         SettingField::StackGap,       C::Edit12,       C::Label22, "distance between the stacked figures"},
    RenderOption{"type",         FigureType,    {},                           C::RadioGroup1,  C::RadioGroup1, "stacked or brentano"},
};
// clang-format on

} // namespace

std::span<const RenderOption> renderOptions()
{
    return kOptions;
}

const RenderOption* findOption(std::string_view name)
{
    for (const RenderOption& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

int figureTypeNamed(std::string_view text)
{
    if (text == "stacked")
        return 0;
    if (text == "brentano")
        return 1;
    return -1;
}

} // namespace ml::render
