/*
 * Checks how arbitrary bytes are made fit to show and to put into XML. Both functions replace each
 * byte that may not appear with \x and two hexadecimal digits and leave other UTF-8 text alone;
 * shownText also shortens a long text in the middle, while xmlAllowedText keeps its full length.
 */
#include "platform/text/shown_text.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

// hasControlCharacter answers for control characters only: stray and overlong bytes are escaped
// too, yet leave it false. The C1 control is one character of two bytes, C2 9B, and both are
// escaped.
TEST(ShownText, ControlCharactersAndStrayBytesAreEscapedAndTheRestKept)
{
    // clang-format off
    const struct { const char* name; std::string text; bool control; std::string shown; } cases[] = {
        {"plain",              "angles/a10.bmp",       false, "angles/a10.bmp"},
        {"Japanese and a \\",  "c:\\刺激.bmp",         false, "c:\\刺激.bmp"},
        {"NUL",                std::string("a\0b", 3), true,  "a\\x00b"},
        {"title sequence",     "\x1b]0;x\x07",         true,  "\\x1b]0;x\\x07"},
        {"line breaks, tab",   "a\r\n\tb",             true,  "a\\x0d\\x0a\\x09b"},
        {"DEL",                "a\x7f",                true,  "a\\x7f"},
        {"C1 control (CSI)",   "a\xC2\x9B" "2J",       true,  "a\\xc2\\x9b2J"},
        {"NBSP, just past C1", "\xC2\xA0",             false, "\xC2\xA0"},
        {"stray bytes",        "a\xFF\xC3",            false, "a\\xff\\xc3"},
        {"overlong slash",     "\xC0\xAF",             false, "\\xc0\\xaf"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasControlCharacter(c.text), c.control);
        EXPECT_EQ(shownText(c.text), c.shown);
    }
}

// The default limit is 200 characters, not counting the ellipsis, so 10200 become 100, the
// ellipsis and 100.
TEST(ShownText, ALongTextKeepsItsStartAndEndAroundAnEllipsis)
{
    EXPECT_EQ(shownText(std::string(200, 'a')), std::string(200, 'a'));
    EXPECT_EQ(shownText(std::string(100, 'a') + std::string(10000, 'x') + std::string(100, 'b')),
              std::string(100, 'a') + "…" + std::string(100, 'b'));
    // Counted in shown characters: a character or an escape is never cut.
    EXPECT_EQ(shownText("刺刺刺刺刺", 4), "刺刺…刺刺");
    EXPECT_EQ(shownText(std::string("\0\0\0\0\0", 5), 4), "\\x00\\x00…\\x00\\x00");
    // An odd limit gives its extra character to the end: 3 splits into 1 and 2.
    EXPECT_EQ(shownText("abcde", 3), "a…de");
}

// U+FFFE and U+FFFF are well-formed UTF-8 but not XML characters. < and & pass through, so markup
// has to be escaped separately.
TEST(ShownText, XmlTextEscapesWhatXmlDoesNotAllowAndIsNeverCut)
{
    // clang-format off
    const struct { const char* name; std::string text; std::string xml; } cases[] = {
        {"U+FFFE",               "P\xEF\xBF\xBE" "1",     "P\\xef\\xbf\\xbe1"},
        {"U+FFFF",               "\xEF\xBF\xBF",          "\\xef\\xbf\\xbf"},
        {"U+FFFD, just before",  "\xEF\xBF\xBD",          "\xEF\xBF\xBD"},
        {"U+10000, just past",   "\xF0\x90\x80\x80",      "\xF0\x90\x80\x80"},
        {"NUL, a stray byte",    std::string("\0\xFF", 2), "\\x00\\xff"},
        {"markup kept",          "<a&b>",                "<a&b>"},
        {"long",                 std::string(300, 'x'),  std::string(300, 'x')},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(xmlAllowedText(c.text), c.xml);
    }
}

} // namespace
} // namespace ml
