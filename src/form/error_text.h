#pragma once

#include <string>
#include <string_view>

namespace ml {

/// The message as the error box shows it (UTF-8): "." appended when the last
/// character sorts after "." (compared as UTF-16 code units, so every
/// non-ASCII character does); an empty message stays empty.
/// "abc" → "abc.", "abc." → "abc.", "a-" → "a-", "は" → "は.".
std::string withClosingPeriod(std::string_view message);

/// What is reported for a failure that carries no message of its own.
std::string_view unknownFailureMessage() noexcept;

} // namespace ml
