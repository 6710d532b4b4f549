#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ml {

/// Converts a setting's text (UTF-8) to a 32-bit integer.
///
/// Accepted: any number of leading spaces, then either an optional "+" or "-"
/// with decimal digits, or (no sign) a hexadecimal number after "$", "x", "X"
/// or "0x", in the range -2147483648 ... 2147483647. Anything else (empty text,
/// a trailing space, a lone sign, "0X1", a value out of range) throws
/// EConvertError with the message "'<text>' は整数ではありません".
std::int32_t StrToInt(std::string_view text);

/// The message StrToInt throws for a text that is not an integer.
std::string notAnIntegerMessage(std::string_view text);

} // namespace ml
