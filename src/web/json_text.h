#pragma once

#include <string>
#include <string_view>

namespace ml::web {

/// A UTF-8 text as a JSON string, quotes included: quotes and backslashes
/// escaped, control characters as \u00XX, everything else as it is.
std::string jsonString(std::string_view text);

/// value in lower-case hexadecimal, zero-padded to at least width digits (the
/// page's module formats without printf, which would bring its floating point).
std::string hexDigits(unsigned value, int width);

} // namespace ml::web
