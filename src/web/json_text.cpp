/*
 * Builds JSON by appending to one string, with methods that return the object so calls chain.
 * Apart from the comma that key adds, structure is left to the caller.
 */
#include "web/json_text.h"

#include <charconv>

namespace ml::web {

std::string jsonString(std::string_view text)
{
    return JsonText().quoted(text).take();
}

std::string hexDigits(unsigned value, int width)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    // The width is a minimum: 0x1f at width 4 gives "001f", while a wider value keeps all its
    // digits.
    for (; value != 0 || static_cast<int>(digits.size()) < width; value >>= 4)
        digits.insert(digits.begin(), kDigits[value & 0xF]);
    return digits;
}

JsonText& JsonText::number64(std::int64_t number)
{
    char digits[20]; // "-9223372036854775808"
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    return *this;
}

JsonText& JsonText::number64(std::uint64_t number)
{
    char digits[20]; // "18446744073709551615"
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    return *this;
}

JsonText& JsonText::key(std::string_view name)
{
    // A key written straight after '[' or a comma would get a wrong comma.
    if (!text_.empty() && text_.back() != '{')
        text_ += ',';
    text_ += '"';
    text_ += name;
    text_ += "\":";
    return *this;
}

JsonText& JsonText::field(std::string_view name, std::string_view text)
{
    return key(name).quoted(text);
}

JsonText& JsonText::quoted(std::string_view text)
{
    text_ += '"';
    // The unsigned cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
    // and be escaped like control characters.
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            text_ += "\\u";
            text_ += hexDigits(static_cast<unsigned char>(c), 4);
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

} // namespace ml::web
