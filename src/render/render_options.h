#pragma once

#include "settings/setting_table.h"

#include <span>
#include <string_view>

namespace ml::render {

/// One setting the renderer takes: a setting of the settings table with
/// `rendered` set. Its name serves as the long option (--fin-angle) and as
/// the batch CSV's column; its text goes into the window's control as a user
/// would put it there: typed into an edit or the length control, or chosen
/// in the figure-type group.
using RenderOption = SettingRow;

/// Every setting option, in the order a draw pass reads the window's fields
/// (the length first, the figure type last), so that errors come out in the
/// window's order.
std::span<const RenderOption> renderOptions();

/// The option of that name (without dashes), or null.
const RenderOption* findOption(std::string_view name);

} // namespace ml::render
