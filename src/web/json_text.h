#pragma once

#include <string>
#include <string_view>

namespace ml::web {

/// A UTF-8 text as a JSON string, quotes included: quotes and backslashes
/// escaped, control characters as \u00XX, everything else as it is.
std::string jsonString(std::string_view text);

} // namespace ml::web
