#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ml {

/// Whether text holds a control character: a C0 byte (NUL, line breaks,
/// escape), DEL, or a C1 character (U+0080 … U+009F). In a file name or a
/// setting such a character is never meant; on a terminal it acts.
bool hasControlCharacter(std::string_view text);

/// The most characters of one text that a message shows.
inline constexpr std::size_t kMaxShownCharacters = 200;

/// text as a message may show it on a terminal: control characters and bytes
/// that are not UTF-8 become "\xNN" (a C1 character its two bytes), and a
/// text of more than maxCharacters keeps its start and its end, which hold
/// what a message says, around "…".
std::string shownText(std::string_view text, std::size_t maxCharacters = kMaxShownCharacters);

/// text, whole, as an XML 1.0 document may hold it: what shownText escapes
/// (a tab and line breaks too) and the two characters XML does not allow
/// that shownText keeps, U+FFFE and U+FFFF, become "\xNN", byte by byte; the
/// markup characters (&, <) are left for the writer to escape.
std::string xmlAllowedText(std::string_view text);

} // namespace ml
