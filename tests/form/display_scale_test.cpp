/*
 * Runs a table of DPI values through wholeScaleFactor, where 96 is factor 1 and halves go up: 144
 * is 1.5 times 96 and gives 2, 143 stays at 1, and 0 still gives 1.
 */
#include "form/display_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeScaleFactor, RoundsTheDisplayScaleToTheNearestWholeFactorAtLeastOne)
{
    struct Case {
        int dpi;
        int factor;
    };
    // clang-format off
    const Case cases[] = {
        {   0, 1 }, {  72, 1 },
        {  96, 1 }, { 120, 1 }, { 143, 1 }, // 100 %, 125 %
        { 144, 2 }, { 168, 2 }, { 192, 2 }, // 150 % goes up, 175 %, 200 %
        { 239, 2 }, { 240, 3 }, { 288, 3 }, // 250 % goes up, 300 %
        { 384, 4 },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(ml::wholeScaleFactor(c.dpi), c.factor);
    }
}

} // namespace
