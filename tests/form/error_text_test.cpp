#include "form/error_text.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

TEST(ErrorText, APeriodIsAppendedWhenTheLastCharacterSortsAfterIt)
{
    // clang-format off
    const struct { const char* message; const char* shown; } cases[] = {
        {"'abc' は整数ではありません", "'abc' は整数ではありません."},
        {"ストリームへの書き込みエラー", "ストリームへの書き込みエラー."},
        {"done.", "done."},
        {"a-",    "a-"},     // '-' sorts before '.'
        {"ok!",   "ok!"},
        {"a/",    "a/."},    // '/' sorts after '.'
        {"x 1",   "x 1."},
        {"",      ""},
        {"😀",    "😀."},    // as UTF-16, the last code unit is a low surrogate
        {"é",     "é."},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(withClosingPeriod(c.message), c.shown);
    }
    EXPECT_EQ(withClosingPeriod(unknownFailureMessage()).back(), '.');
}

} // namespace
} // namespace ml
