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

/// The name cut to at most 244 bytes in whole UTF-8 characters, so that a
/// browser can download a file under it on any file system (255 bytes, less
/// the ".crdownload" it adds while downloading): a longer name loses the
/// middle of its part before the extension, so that its start, its end (a
/// record's date and time) and the extension (".csv") stay. A name that fits
/// is unchanged.
std::string fittedFileName(std::string_view name);

} // namespace ml::web
