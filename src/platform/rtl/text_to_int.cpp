/*
 * Turns a setting's text into a 32-bit integer or throws. parse works on its own copy of the view:
 * it drops leading spaces, picks hexadecimal or decimal from the prefix and leaves the rest to
 * parseMagnitude, which refuses anything but digits up to the end. Failure travels as nullopt
 * until StrToInt turns it into EConvertError, quoting the text as it was given.
 */
#include "platform/rtl/text_to_int.h"

#include "platform/rtl/exception.h"

#include <optional>

namespace ml {
namespace {

std::optional<unsigned> digitValue(char c, unsigned radix)
{
    unsigned value = 0;
    if (c >= '0' && c <= '9')
        value = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
        value = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
        value = static_cast<unsigned>(c - 'A' + 10);
    else
        return std::nullopt;
    // In radix 10 the letter 'a' has the value 10 and is refused here, so "12a" fails as a whole.
    if (value >= radix)
        return std::nullopt;
    return value;
}

// Reads a non-empty run of digits that makes up the whole rest of the text.
// The magnitude is capped just above 2^31 so that it never overflows, however
// many digits follow.
std::optional<std::uint64_t> parseMagnitude(std::string_view digits, unsigned radix)
{
    if (digits.empty())
        return std::nullopt;
    constexpr std::uint64_t cap = std::uint64_t{1} << 32;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        const auto digit = digitValue(c, radix);
        if (!digit)
            return std::nullopt;
        // Cannot overflow: magnitude is at most 2^32 before this step, so at most 2^32 × 16 + 15
        // after it. Once capped it stays at the cap, which is above both limits in parse.
        magnitude = magnitude * radix + *digit;
        if (magnitude > cap)
            magnitude = cap;
    }
    return magnitude;
}

std::optional<std::int32_t> parse(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);

    constexpr std::uint64_t maxPositive = 2147483647;
    constexpr std::uint64_t maxNegative = 2147483648;

    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X'))
        text.remove_prefix(1);
    else if (text.starts_with("0x"))
        text.remove_prefix(2);
    else {
        // A sign is looked for in this branch only, so "$-1" fails in parseMagnitude at the '-'.
        bool negative = false;
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            negative = text.front() == '-';
            text.remove_prefix(1);
        }
        const auto magnitude = parseMagnitude(text, 10);
        if (!magnitude || *magnitude > (negative ? maxNegative : maxPositive))
            return std::nullopt;
        const auto value = static_cast<std::int64_t>(*magnitude);
        // "-2147483648" has the magnitude 2147483648, which 32 signed bits cannot hold, so it is
        // negated in 64 bits before narrowing.
        return static_cast<std::int32_t>(negative ? -value : value);
    }

    const auto magnitude = parseMagnitude(text, 16);
    if (!magnitude || *magnitude > maxPositive)
        return std::nullopt;
    return static_cast<std::int32_t>(*magnitude);
}

} // namespace

std::string notAnIntegerMessage(std::string_view text)
{
    std::string message = "'";
    message += text;
    message += "' は整数ではありません";
    return message;
}

std::int32_t StrToInt(std::string_view text)
{
    if (const auto value = parse(text))
        return *value;
    throw EConvertError(notAnIntegerMessage(text));
}

} // namespace ml
