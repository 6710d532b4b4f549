#pragma once

#include "form/form_definition.h"
#include "stimulus/setting_source.h"

#include <span>
#include <string_view>

namespace ml::render {

/// What an option sets: one of the setting edits, the outward length, or the
/// figure type.
enum class OptionTarget { Field, OutwardLength, FigureType };

/// One setting the renderer takes, named after the window's field. The same
/// name serves as the long option (--fin-angle) and as the CSV column.
struct RenderOption {
    std::string_view name;
    OptionTarget target;
    SettingField field;    // for OptionTarget::Field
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
