#pragma once

#include <windows.h>

#include <string>

namespace ml::win {

/// Asks a yes-or-no question in a modal box of owner, captioned with the
/// program's title, its buttons 「はい」 and 「いいえ」 whatever the system's
/// language (いいえ the default, so that a stray Enter answers no); true on はい.
bool askYesNo(HWND owner, const std::string& question);

} // namespace ml::win
