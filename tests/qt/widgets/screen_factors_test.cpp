/*
 * Runs wholeScreenScaleFactors over a table of strings: each entry between semicolons is rounded
 * on its own, a screen name in front is kept, and an entry that is no positive number comes back
 * unchanged.
 */
#include "qt/widgets/screen_factors.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

struct FactorsCase {
    const char* given;
    const char* whole;
};

// Halves go up, so 2.5 gives 3, and 0.4 is raised to 1. In "odd=name=1.5" the factor starts after
// the last equals sign.
TEST(ScreenFactors, AreRoundedToWholeNumbersOfAtLeastOne)
{
    // clang-format off
    const FactorsCase cases[] = {
        {"1",                           "1"},
        {"1.25",                        "1"},
        {"1.499",                       "1"},
        {"1.5",                         "2"},
        {"1.75",                        "2"},
        {"2.5",                         "3"},
        {"0.4",                         "1"},
        {"1.25;1.5;3",                  "1;2;3"},
        {"HDMI-1=1.5;eDP-1=1.25",       "HDMI-1=2;eDP-1=1"},
        {"odd=name=1.5",                "odd=name=2"},
        {"big;0;-2;x=;1.5",             "big;0;-2;x=;2"}, // not factors: Qt's to judge
        {"",                            ""},
    };
    // clang-format on
    for (const FactorsCase& c : cases)
        EXPECT_EQ(wholeScreenScaleFactors(c.given), QByteArray(c.whole)) << c.given;
}

} // namespace
} // namespace ml
