#pragma once

#include <string>
#include <string_view>

namespace ml {

/// The project's version ("1.0"), as the trial records and --version give it.
const char* programVersion() noexcept;

/// What `--version` prints for the program named program: its name and
/// version, then the copyright and the licence, each on a line of its own.
std::string versionText(std::string_view program);

} // namespace ml
