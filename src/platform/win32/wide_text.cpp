/*
 * Converts between UTF-8 and Windows' UTF-16 in two ways. widen and narrow use the system's
 * conversion, for ordinary text. narrowName and widenName convert by hand, so that a name holding
 * a lone surrogate, which strict UTF-8 cannot express, survives the trip there and back.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <cstdint>

namespace ml {

// Malformed UTF-8 gives an empty result, the same as empty input: MB_ERR_INVALID_CHARS makes the
// call fail instead of putting in replacement characters.
std::wstring widen(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = static_cast<int>(utf8.size());
    // The first call only measures. The size is passed explicitly, so the view needs no terminator
    // and none is counted in length.
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

// Unlike widen, this passes no strict flag: a lone surrogate becomes U+FFFD, so the original unit
// is lost.
std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, text.data(), length, nullptr, nullptr);
    return text;
}

std::string narrowName(std::wstring_view utf16)
{
    std::string name;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        std::uint32_t unit = utf16[i];
        // A high surrogate counts as half of a pair only if a low one follows directly; otherwise
        // it is encoded alone, D800 as ED A0 80.
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00
            && utf16[i + 1] < 0xE000;
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++i consumes the low half,
        // so the loop does not encode it again.
        if (pair)
            unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00u);
        // A lone surrogate is encoded as any other code point below 0x10000.
        if (unit < 0x80) {
            name += static_cast<char>(unit);
        } else if (unit < 0x800) {
            name += static_cast<char>(0xC0 | (unit >> 6));
            name += static_cast<char>(0x80 | (unit & 0x3F));
        } else if (unit < 0x10000) {
            name += static_cast<char>(0xE0 | (unit >> 12));
            name += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            name += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            name += static_cast<char>(0xF0 | (unit >> 18));
            name += static_cast<char>(0x80 | ((unit >> 12) & 0x3F));
            name += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            name += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return name;
}

// The inverse of narrowName. One malformed sequence empties the whole result, so a name is never
// converted in part.
std::wstring widenName(std::string_view name)
{
    std::wstring wide;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = [&name](std::size_t at) { return static_cast<unsigned char>(name[at]); };
        const unsigned char lead = byte(i);
        // C0 and C1 could only begin overlong forms, and F5 upwards only points above 0x10FFFF, so
        // they get length 0.
        const std::size_t length = lead < 0x80 ? 1
            : lead >= 0xC2 && lead < 0xE0      ? 2
            : lead >= 0xE0 && lead < 0xF0      ? 3
            : lead >= 0xF0 && lead < 0xF5      ? 4
                                               : 0;
        if (length == 0 || i + length > name.size())
            return {};
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                return {};
            point = (point << 6) | (byte(i + k) & 0x3F);
        }
        // Overlong forms and points past Unicode are refused, as widen does.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // Surrogate values are deliberately let through here: ED A0 80 becomes the single unit
        // D800 again.
        if (point < kLeast[length] || point > 0x10FFFF)
            return {};
        if (point >= 0x10000) {
            // Splits the point into a pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D
            // give D83D and lower ten bits 0x200 give DE00.
            wide += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(point);
        }
        i += length;
    }
    return wide;
}

} // namespace ml
