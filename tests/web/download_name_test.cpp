#include "web/download_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct NameCase {
    const char* typed;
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

} // namespace
