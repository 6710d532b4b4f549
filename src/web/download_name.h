#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ml::web {

/// The name a saved stimulus is downloaded under: the last component of the
/// path as typed, after the last "/" or "\" ("c:\stimulus.bmp" → "stimulus.bmp").
/// None when a browser could not keep that name as it stands and would change
/// or refuse it: empty, only dots, ending in a dot or a space, starting with a
/// space, or holding a control character or one of < > : " | ? *.
std::optional<std::string> downloadName(std::string_view typedPath);

} // namespace ml::web
