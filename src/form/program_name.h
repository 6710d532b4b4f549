#pragma once

#include <string>
#include <string_view>

namespace ml {

/// The window program's name: its file's name without the ending, what
/// `--version` names and what its own messages start with.
inline constexpr std::string_view kProgramName = "muller-lyer";

/// The title the platform gives the program's message boxes: the name of the
/// program's file (programPath as the system reports it, "\" or "/" between
/// folders) without its folder and its ending ("muller-lyer" for
/// "C:\Tools\muller-lyer.exe"); a name that starts with its only dot keeps
/// it. kProgramName when the path names no file, as when the system could not
/// tell it.
std::string programTitle(std::string_view programPath);

} // namespace ml
