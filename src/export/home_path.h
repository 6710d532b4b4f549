#pragma once

#include <string>
#include <string_view>

// POSIX systems only: they have no drive letters, so a drive path typed in
// the window is taken relative to home.
namespace ml {

/// Whether typed starts with a drive letter, ":" and a backslash ("c:\x").
bool startsWithDrive(const std::string& typed);

/// A path that starts with a drive letter and ":\" (the window's default
/// "c:\stimulus.bmp") names a drive this system does not have: it is taken
/// relative to home, with "\" as the folder separator, so "c:\a\b.bmp" becomes
/// "<home>/a/b.bmp". Every other path ("c:", "c:/x", "x.bmp", "/tmp/x") comes
/// back exactly as typed. An empty home (unknown) maps a drive path to "",
/// which cannot be created.
std::string fileSystemPath(const std::string& typed, std::string_view home);

/// $HOME when set and not empty, else the home folder of the user's entry in
/// the password database; empty when neither is known.
std::string homeFolder();

} // namespace ml
