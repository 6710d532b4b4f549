/*
 * Walks UTF-8 text one character at a time to find or escape what a message or an XML document
 * cannot carry as it is. characterLength decides each step: a nonzero length is a well-formed
 * character, while 0 makes the loops take a single byte and try again at the next. shownText also
 * shortens long text; hasControlCharacter only reports, and passes over malformed bytes.
 */
#include "platform/text/shown_text.h"

namespace ml {

namespace {

/// The length of the UTF-8 character that starts at text[at], or 0 when
/// none does (a stray, cut, overlong or surrogate sequence).
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    std::size_t length = first < 0x80 ? 1
        : (first >> 5) == 0x6         ? 2
        : (first >> 4) == 0xE         ? 3
        : (first >> 3) == 0x1E        ? 4
                                      : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    // The mask leaves the lead byte's payload: five bits for length 2, four for 3, three for 4. E3
    // 81 82 gives 3, then 0xC1, then 0x3042.
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused as overlong.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// length must be characterLength's nonzero result for at: that is what makes reading text[at + 1]
// valid.
bool isControl(std::string_view text, std::size_t at, std::size_t length)
{
    const auto first = static_cast<unsigned char>(text[at]);
    if (length == 1)
        return first < 0x20 || first == 0x7F;
    // U+0080 … U+009F are C2 80 … C2 9F.
    return length == 2 && first == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

/// U+FFFE and U+FFFF: EF BF BE and EF BF BF.
bool isXmlNoncharacter(std::string_view text, std::size_t at, std::size_t length)
{
    return length == 3 && text.substr(at, 2) == "\xEF\xBF"
        && static_cast<unsigned char>(text[at + 2]) >= 0xBE;
}

void appendEscaped(std::string& out, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

} // namespace

bool hasControlCharacter(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        if (length != 0 && isControl(text, at, length))
            return true;
        at += length == 0 ? 1 : length;
    }
    return false;
}

std::string shownText(std::string_view text, std::size_t maxCharacters)
{
    // Counted in shown characters, so that the cut counts what the reader
    // sees and never splits an escape or a character.
    const auto forEachPiece = [text](auto&& use) {
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = characterLength(text, at);
            use(at, length == 0 ? 1 : length, length != 0 && !isControl(text, at, length));
            at += length == 0 ? 1 : length;
        }
    };
    std::size_t count = 0;
    // A first pass only counts, because where the tail starts depends on the total.
    forEachPiece([&count](std::size_t, std::size_t, bool) { ++count; });
    const bool cut = count > maxCharacters;
    const std::size_t head = cut ? maxCharacters / 2 : count;
    // With 8 pieces and maxCharacters 5, head is 2 and tailStart is 5: pieces 0, 1, 5, 6 and 7
    // remain. The "…" comes on top of maxCharacters.
    const std::size_t tailStart = cut ? count - (maxCharacters - head) : count;

    std::string out;
    std::size_t index = 0;
    forEachPiece([&](std::size_t at, std::size_t length, bool plain) {
        // When cut is true, head is below count, so the mark is written exactly once, even for
        // maxCharacters 0, where it is the whole result.
        if (index == head && cut)
            out += "…";
        if (index < head || index >= tailStart) {
            if (plain)
                out.append(text.substr(at, length));
            else
                for (std::size_t k = 0; k < length; ++k)
                    appendEscaped(out, static_cast<unsigned char>(text[at + k]));
        }
        ++index;
    });
    return out;
}

std::string xmlAllowedText(std::string_view text)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        // A C1 character such as C2 85 is escaped over its whole length, giving \xc2\x85. A
        // malformed byte is escaped alone, so a good character right after it is kept.
        if (length != 0 && !isControl(text, at, length) && !isXmlNoncharacter(text, at, length))
            out.append(text.substr(at, length));
        else
            for (std::size_t k = 0; k < (length == 0 ? 1 : length); ++k)
                appendEscaped(out, static_cast<unsigned char>(text[at + k]));
        at += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace ml
