#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace ml::web {

/// A UTF-8 text as a JSON string, quotes included: quotes and backslashes
/// escaped, control characters as \u00XX, everything else as it is.
std::string jsonString(std::string_view text);

/// value in lower-case hexadecimal, zero-padded to at least width digits (the
/// page's module formats without printf, which would bring its floating point).
std::string hexDigits(unsigned value, int width);

/// Any integer type but char (a piece of JSON) and bool, written as a number.
template <typename T>
concept WholeNumber = std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>;

/// A JSON text built by appending one piece at a time. Chains of string
/// concatenation make a temporary, and with it a clean-up path for the
/// exception tables, at every '+': in the window page's module that was most
/// of the code that describes the window, in the summary page's a twentieth
/// of the module.
class JsonText {
public:
    /// JSON as it stands: punctuation and keys, e.g. ",\"left\":".
    JsonText& operator<<(std::string_view json)
    {
        text_ += json;
        return *this;
    }
    JsonText& operator<<(char json)
    {
        text_ += json;
        return *this;
    }
    /// A whole number of any width.
    template <WholeNumber Number> JsonText& operator<<(Number number)
    {
        if constexpr (std::is_signed_v<Number>)
            return number64(static_cast<std::int64_t>(number));
        else
            return number64(static_cast<std::uint64_t>(number));
    }
    /// true or false.
    JsonText& literal(bool value) { return *this << (value ? "true" : "false"); }
    /// text as a JSON string (jsonString's rules).
    JsonText& quoted(std::string_view text);
    /// "name": inside an object, after a comma unless the object has just
    /// opened.
    JsonText& key(std::string_view name);
    /// "name":"text", as key and quoted.
    JsonText& field(std::string_view name, std::string_view text);

    std::string take() { return std::move(text_); }

private:
    JsonText& number64(std::int64_t number);
    JsonText& number64(std::uint64_t number);

    std::string text_;
};

} // namespace ml::web
