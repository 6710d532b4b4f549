#include "render/render_options.h"

#include <array>

namespace ml::render {

namespace {

using enum OptionTarget;

// clang-format off
constexpr std::array kOptions = {
//                name            target         field                         control        label      help
    RenderOption{"length",       OutwardLength, {},                           "SpinEdit1",   "Label5",  "outward figure's length"},
    RenderOption{"shaft-length", Field,         SettingField::ShaftLength,    "Edit1",       "Label1",  "inward figure's main line length"},
    RenderOption{"shaft-width",  Field,         SettingField::ShaftThickness, "Edit2",       "Label3",  "main lines' thickness"},
    RenderOption{"frame-gray",   Field,         SettingField::FrameGray,      "Edit5",       "Label8",  "main lines' frame brightness (0 black..255 white)"},
    RenderOption{"fill-gray",    Field,         SettingField::FillGray,       "Edit6",       "Label9",  "main lines' inside brightness"},
    RenderOption{"fin-gray",     Field,         SettingField::FinGray,        "Edit9",       "Label16", "fins' brightness"},
    RenderOption{"frame-width",  Field,         SettingField::FrameWidth,     "Edit7",       "Label12", "main lines' frame width (0 or less: no frame)"},
    RenderOption{"fin-width",    Field,         SettingField::FinWidth,       "Edit8",       "Label14", "fins' pen width (0 or less: no fins)"},
    RenderOption{"fin-length",   Field,         SettingField::FinLength,      "Edit10",      "Label18", "length of each fin"},
    RenderOption{"fin-angle",    Field,         SettingField::FinAngle,       "Edit11",      "Label20", "angle between fin and main line, degrees"},
    RenderOption{"gap",          Field,         SettingField::StackGap,       "Edit12",      "Label22", "distance between the stacked figures"},
    RenderOption{"type",         FigureType,    {},                           "RadioGroup1", "",        "stacked or brentano"},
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
