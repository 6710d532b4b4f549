#include "platform/rtl/extended_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ml {
namespace {

TEST(Round, TiesGoToEven)
{
    const struct {
        long double value;
        std::int64_t rounded;
    } cases[] = {
        // clang-format off
        {75.5L, 76}, {2.5L, 2}, {-49.5L, -50}, {0.5L, 0}, {1.5L, 2}, {-0.5L, 0},
        {2.0L, 2},   {2.4999L, 2}, {2.5001L, 3}, {-2.5001L, -3}, {1073741823.5L, 1073741824},
        {-1073741824.0L, -1073741824},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(Round(c.value), c.rounded);
    }
}

TEST(Round, SaturatesOutsideTheIntegerRange)
{
    EXPECT_EQ(Round(1e30L), INT64_MAX);
    EXPECT_EQ(Round(-1e30L), INT64_MIN);
    EXPECT_EQ(Round(NAN), 0);
}

TEST(ExtendedPi, IsPiRoundedToNearestSixtyFourBitSignificand)
{
    // The compiler rounds the long decimal literal to the nearest long double;
    // pi's 65th significant bit onwards (0xC4C6…) make that round upwards.
    EXPECT_EQ(kPi, 3.14159265358979323846264338327950288L);
}

} // namespace
} // namespace ml
