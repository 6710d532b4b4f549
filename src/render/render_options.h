#pragma once

#include "form/form_definition.h"

#include <span>
#include <string_view>

namespace ml::render {

/// One setting the renderer takes, named after the window's field. The same
/// name serves as the long option (--fin-angle) and as the CSV column. Its
/// text goes into the window's control as a user would put it there: typed
/// into an edit or the length control, or chosen in the figure-type group.
struct RenderOption {
    std::string_view name;
    ControlId control;     // the window's control, whose start text is the default
    ControlId label;       // the window's label that names the field (the group names itself)
    std::string_view help; // English, for --help
};

/// Every setting option, in the order a draw pass reads the window's fields,
/// so that errors come out in the window's order.
std::span<const RenderOption> renderOptions();

/// The option of that name (without dashes), or null.
const RenderOption* findOption(std::string_view name);

/// The figure type a --type text names: "stacked" 0, "brentano" 1; -1 for
/// anything else.
int figureTypeNamed(std::string_view text);

} // namespace ml::render
