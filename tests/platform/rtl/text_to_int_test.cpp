/*
 * Pins down which texts StrToInt takes as a 32-bit integer and how it refuses the rest. One table
 * pairs accepted texts with their values; the other lists texts that have to end in an
 * EConvertError quoting the text unchanged.
 */
#include "platform/rtl/exception.h"
#include "platform/rtl/text_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace ml {
namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};

// Leading spaces are skipped, while a trailing one is refused below. Hexadecimal starts with $, x,
// X or 0x, but not 0X.
TEST(StrToInt, AcceptsDecimalAndHexadecimalForms)
{
    const Accepted cases[] = {
        // clang-format off
        {"0", 0},
        {"150", 150},
        {"007", 7},
        {"+42", 42},
        {"-42", -42},
        {"-0", 0},
        {"   12", 12},
        {"  -3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"+2147483647", 2147483647},
        {"00000000000000000000001", 1},
        {"$10", 16},
        {"$ff", 255},
        {"$FF", 255},
        {"x1A", 26},
        {"X1a", 26},
        {"0x1f", 31},
        {"  $7FFFFFFF", 2147483647},
        {"$0", 0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.value);
    }
}

// Hexadecimal takes no sign and stops at $7FFFFFFF: $FFFFFFFF is refused, not read as -1.
TEST(StrToInt, RejectsEverythingElseWithTheTextInTheMessage)
{
    const char* const cases[] = {
        "",          " ",         "12 ",        "1 2",         "+",
        "-",         "- 5",       "abc",        "1.5",         "1e3",
        "0X1",       "0x",        "$",          "x",           "-$10",
        "+0x10",     "$g",        "2147483648", "-2147483649", "99999999999999999999",
        "$80000000", "$FFFFFFFF", "\t1",
        "１２", // full-width digits
        "++1",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            // Reached only when nothing was thrown; the loop still goes on to the other texts.
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' は整数ではありません");
        }
    }
}

} // namespace
} // namespace ml
