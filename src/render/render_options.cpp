#include "render/render_options.h"

#include <array>

namespace ml::render {

namespace {

using C = ControlId;

// clang-format off
constexpr std::array kOptions = {
//                name            control          label       help
    RenderOption{"length",       C::SpinEdit1,    C::Label5,  "outward figure's length"},
    RenderOption{"shaft-length", C::Edit1,        C::Label1,  "inward figure's main line length"},
    RenderOption{"shaft-width",  C::Edit2,        C::Label3,  "main lines' thickness"},
    RenderOption{"frame-gray",   C::Edit5,        C::Label8,  "main lines' frame brightness (0 black..255 white)"},
    RenderOption{"fill-gray",    C::Edit6,        C::Label9,  "main lines' inside brightness"},
    RenderOption{"fin-gray",     C::Edit9,        C::Label16, "fins' brightness"},
    RenderOption{"frame-width",  C::Edit7,        C::Label12, "main lines' frame width (0 or less: no frame)"},
    RenderOption{"fin-width",    C::Edit8,        C::Label14, "fins' pen width (0 or less: no fins)"},
    RenderOption{"fin-length",   C::Edit10,       C::Label18, "length of each fin"},
    RenderOption{"fin-angle",    C::Edit11,       C::Label20, "angle between fin and main line, degrees"},
    RenderOption{"gap",          C::Edit12,       C::Label22, "distance between the stacked figures"},
    RenderOption{"type",         C::RadioGroup1,  C::RadioGroup1, "stacked or brentano"},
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
