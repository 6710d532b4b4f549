#include "web/json_text.h"

namespace ml::web {

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u" + hexDigits(static_cast<unsigned char>(c), 4);
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string hexDigits(unsigned value, int width)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    for (; value != 0 || static_cast<int>(digits.size()) < width; value >>= 4)
        digits.insert(digits.begin(), kDigits[value & 0xF]);
    return digits;
}

} // namespace ml::web
