#pragma once

#include <string>
#include <string_view>

namespace ml {

// The program keeps all text as UTF-8; Windows' wide-character calls take
// UTF-16. These two are the only place where one becomes the other.

/// UTF-16 for UTF-8 text; empty when the text is not valid UTF-8.
std::wstring widen(std::string_view utf8);

/// UTF-8 for UTF-16 text; a lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

} // namespace ml
