#pragma once

#include <string>

namespace ml::web {

/// What the page's script builds the window from, as JSON: the window's
/// caption, client size and font height, the error box's caption, every
/// visible control of the definition table in tab order (tab stops first, the
/// rest after them in declared order) with its kind, box, text, items, colour
/// ("#rrggbb", or null for the system's window text) and font height, a
/// composite control's parts (control_parts.h) in client pixels, and the
/// codes its events are passed in with (pageCodesJson). The error box's
/// caption is the program's name, as the desktop's is its file's name.
std::string definitionJson();

} // namespace ml::web
