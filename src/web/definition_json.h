#pragma once

#include <string>

namespace ml::web {

/// What the page's script builds the window from, as JSON: the window's
/// caption, client size and font height, the error box's caption, and every
/// visible control of the definition table in tab order (tab stops first, the
/// rest after them in declared order) with its kind, box, text, items, colour
/// ("#rrggbb", or null for the system's window text) and font height.
std::string definitionJson();

/// The application's title, which captions the error box as on the desktop,
/// where it is the program file's name.
inline constexpr const char* kApplicationTitle = "muller-lyer";

} // namespace ml::web
