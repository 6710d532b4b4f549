#pragma once

#include <stdexcept>
#include <string>

namespace ml {

/// A failure that the user is told about: its message (UTF-8) is shown as it
/// stands in the program's error box. Handlers stop where one is thrown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

/// Thrown when a setting's text is not a 32-bit integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

} // namespace ml
