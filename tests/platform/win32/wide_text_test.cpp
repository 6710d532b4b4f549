/*
 * Checks two pairs of conversions between UTF-8 and UTF-16. widen and narrow are for text and lose
 * what is malformed; widenName and narrowName are for file names and carry a lone surrogate
 * through as three bytes, so that such a name comes back unchanged.
 */
#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, JapaneseAndAsciiTextSurviveTheRoundTrip)
{
    // clang-format off
    const struct { const char* utf8; std::wstring utf16; } cases[] = {
        { "",                 L"" },
        { "c:\\stimulus.bmp", L"c:\\stimulus.bmp" },
        { "ＭＳ Ｐゴシック",   L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF" },
        { "𠀋",               L"\xD840\xDC0B" }, // outside the basic plane: a surrogate pair
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(ml::widen(c.utf8), c.utf16);
        EXPECT_EQ(ml::narrow(c.utf16), c.utf8);
    }
}

// One bad byte empties the whole widened text, which then looks like an empty input; narrow
// replaces only the bad unit.
TEST(WideText, BrokenTextBecomesEmptyOrTheReplacementCharacter)
{
    EXPECT_EQ(ml::widen("\xE3\x81"), L""); // a cut-off sequence
    EXPECT_EQ(ml::widen("a\xFF"
                        "b"),
              L""); // a byte that never starts one
    // The literal is split because b is a hexadecimal digit and would be read into the escape.
    EXPECT_EQ(ml::narrow(std::wstring(L"a\xD800"
                                      L"b")),
              "a\xEF\xBF\xBD"
              "b");
}

// narrow would turn both D800 and D801 into U+FFFD and so give two files one name; here they
// become ED A0 80 and ED A0 81.
TEST(WideText, FileNamesKeepLoneSurrogatesApart)
{
    // clang-format off
    const struct { std::wstring utf16; const char* name; } cases[] = {
        { L"r.csv",                 "r.csv" },
        { L"\x8a18\x9332.csv",      "\xE8\xA8\x98\xE9\x8C\xB2.csv" },
        { L"\xD840\xDC0B",          "\xF0\xA0\x80\x8B" },
        { L"a\xD800.csv",           "a\xED\xA0\x80.csv" },
        { L"a\xD801.csv",           "a\xED\xA0\x81.csv" },
        { L"\xDC00\xD800",          "\xED\xB0\x80\xED\xA0\x80" },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ml::narrowName(c.utf16), c.name);
        EXPECT_EQ(ml::widenName(c.name), c.utf16);
    }
    EXPECT_EQ(ml::widenName("a\xFF"), L"");
    EXPECT_EQ(ml::widenName("\xC0\xAF"), L""); // an overlong '/'
}

} // namespace
