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

/// A file name as Windows gives it, kept whole: UTF-8, but a lone surrogate
/// (which NTFS names may hold) is encoded as its own three bytes (WTF-8), so
/// that two names never become one. Text shown to the user goes through
/// narrow() instead.
std::string narrowName(std::wstring_view utf16);

/// The file name narrowName made, back as Windows takes it; empty when it is
/// neither UTF-8 nor that encoding.
std::wstring widenName(std::string_view name);

} // namespace ml
