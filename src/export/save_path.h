#pragma once

#include <string>

namespace ml {

/// The file-system path for a path typed in the window. On POSIX systems a
/// path that starts with a drive letter and ":\" (the window's default
/// "c:\stimulus.bmp") is taken relative to the user's home folder
/// (home_path.h), looked up only for such a path. On Windows, which has drive
/// letters, every path comes back exactly as typed: "c:\stimulus.bmp" is
/// C:\stimulus.bmp.
std::string fileSystemPath(const std::string& typed);

} // namespace ml
