#pragma once

#include <string>
#include <string_view>

namespace ml {

/// The file-system path for a path typed in the window. A path that starts
/// with a drive letter and ":\" (the window's default "c:\stimulus.bmp") names
/// a drive this system does not have: it is taken relative to home, with "\"
/// as the folder separator, so "c:\a\b.bmp" becomes "<home>/a/b.bmp". Every
/// other path ("c:", "c:/x", "x.bmp", "/tmp/x") comes back exactly as typed.
/// An empty home (unknown) maps a drive path to "", which cannot be created.
std::string fileSystemPath(const std::string& typed, std::string_view home);

/// As above with the user's home folder (homeFolder), looked up only for a
/// drive path.
std::string fileSystemPath(const std::string& typed);

/// $HOME when set and not empty, else the home folder of the user's entry in
/// the password database; empty when neither is known.
std::string homeFolder();

} // namespace ml
