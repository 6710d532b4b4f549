/*
 * Checks, from tables of cases, two functions that prepare a file name for a browser download.
 * downloadName cuts typed text to what follows its last slash or backslash, and gives no name
 * rather than an altered one. fittedFileName shortens a name by bytes, taking them from the middle
 * so that its start and its extension survive.
 */
#include "web/download_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NameCase {
    const char* typed;
    // nullopt means that no name is offered; an empty string in its place would fail the
    // comparison.
    std::optional<std::string> name;
};

TEST(DownloadName, TheLastComponentOrNoneWhereABrowserWouldChangeIt)
{
    // clang-format off
    const NameCase cases[] = {
        {"c:\\stimulus.bmp",        "stimulus.bmp"},
        {"/home/me/刺激 1.bmp",     "刺激 1.bmp"},
        {"a/b\\c.png",              "c.png"},
        {"stimulus",                "stimulus"},
        {".hidden",                 ".hidden"},
        {"",                        std::nullopt},
        {"c:\\folder\\",            std::nullopt},
        {"..",                      std::nullopt},
        {"name.",                   std::nullopt},
        {"name ",                   std::nullopt},
        {" name",                   std::nullopt},
        {"a:b.bmp",                 std::nullopt},
        {"what?.bmp",               std::nullopt},
        {"tab\there.bmp",           std::nullopt},
        {"<x>.bmp",                 std::nullopt},
    };
    // clang-format on
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ml::web::downloadName(c.typed), c.name);
    }
}

struct FitCase {
    std::string name;
    std::string fitted;
};

// In the dated case 12 + 300 + 22 = 334 bytes come in, so 90 of the x go and 210 stay.
TEST(DownloadName, FittedTo244BytesOfWholeCharactersKeepingTheEnds)
{
    // 1 + 100 × 3 = 301 bytes, 305 with the extension, as long as narrow literals are UTF-8.
    std::string a100 = "a"; // あ is 3 bytes
    for (int i = 0; i < 100; ++i)
        a100 += "\u3042";
    // With the extension 1 + 79 × 3 + 4 = 242 bytes; an 80th character would make 245, one over
    // the limit.
    std::string a79 = "a";
    for (int i = 0; i < 79; ++i)
        a79 += "\u3042";
    // clang-format off
    const FitCase cases[] = {
        {"muller-lyer-P-07-2026-12-16-022437.csv",  "muller-lyer-P-07-2026-12-16-022437.csv"},
        // 244 bytes fit; 245 lose one byte from the middle
        {std::string(240, 'y') + ".csv",            std::string(240, 'y') + ".csv"},
        {std::string(241, 'y') + ".csv",            std::string(240, 'y') + ".csv"},
        // the date and time at the end stay
        {"muller-lyer-" + std::string(300, 'x') + "-2026-12-16-022437.csv",
                                                    "muller-lyer-" + std::string(210, 'x') + "-2026-12-16-022437.csv"},
        // no character is split: 79 whole ones, 242 bytes
        {a100 + ".csv",                             a79 + ".csv"},
        {std::string(300, 'z'),                     std::string(244, 'z')},
    };
    // clang-format on
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ml::web::fittedFileName(c.name), c.fitted);
    }
}

} // namespace
