#pragma once

#include <string>
#include <string_view>

namespace ml {

#ifndef _WIN32
/// The file-system path for a path typed in the window. A path that starts
/// with a drive letter and ":\" (the window's default "c:\stimulus.bmp") names
/// a drive this system does not have: it is taken relative to home, with "\"
/// as the folder separator, so "c:\a\b.bmp" becomes "<home>/a/b.bmp". Every
/// other path ("c:", "c:/x", "x.bmp", "/tmp/x") comes back exactly as typed.
/// An empty home (unknown) maps a drive path to "", which cannot be created.
std::string fileSystemPath(const std::string& typed, std::string_view home);
#endif

/// As above with the user's home folder (homeFolder), looked up only for a
/// drive path. On Windows, which has drive letters, every path comes back
/// exactly as typed: "c:\stimulus.bmp" is C:\stimulus.bmp.
std::string fileSystemPath(const std::string& typed);

#ifndef _WIN32
/// $HOME when set and not empty, else the home folder of the user's entry in
/// the password database; empty when neither is known.
std::string homeFolder();
#endif

} // namespace ml
