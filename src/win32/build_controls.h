#pragma once

#include "form/form_definition.h"
#include "win32/window_controls.h"

#include <windows.h>

#include <functional>

namespace ml::win {

/// Makes every control of the definition table in window, with its text,
/// style and colour; WindowLayout places them and gives them their fonts.
/// Each has the child id 100 + its place in the table (a radio item: its
/// group's + 1000 × (the item's place + 1)). The tab stops are made first, in
/// tab order, as the keyboard navigation follows the order of creation, then
/// the rest. The close button closes window; every other push button runs
/// clicked with its id. False when Windows refuses a control.
bool buildControls(HWND window, WindowControls& controls, const std::function<void(ControlId)>& clicked);

} // namespace ml::win
