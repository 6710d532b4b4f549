#pragma once

#include <string>

namespace ml::win {

/// The title of the program's message boxes, which Windows takes from the
/// program file's name: "muller-lyer" for muller-lyer.exe (programTitle).
std::wstring applicationTitle();

} // namespace ml::win
