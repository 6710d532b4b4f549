#include "platform/canvas/int_math.h"

#include <gtest/gtest.h>

namespace ml::detail {
namespace {

TEST(IntMath, IsqrtIsExactNearLargeSquares)
{
    // Above 2⁵³ the double nearest s² − 1 is often s² itself, so a plain
    // floating-point root would answer s.
    const std::uint64_t roots[] = {1, 2, 1518500249, 2147483645, 2147483647, 3037000499, 4294967295};
    for (std::uint64_t s : roots) {
        EXPECT_EQ(isqrt(s * s), s) << s;
        EXPECT_EQ(isqrt(s * s - 1), s - 1) << s;
        if (s < 4294967295ULL) {
            EXPECT_EQ(isqrt(s * s + 2 * s), s) << s; // (s + 1)² − 1
        }
    }
    EXPECT_EQ(isqrt(0), 0u);
    EXPECT_EQ(isqrt(UINT64_MAX), 4294967295u);
}

TEST(IntMath, CeilDivRoundsTowardPlusInfinity)
{
    EXPECT_EQ(static_cast<long long>(ceilDiv(7, 2)), 4);
    EXPECT_EQ(static_cast<long long>(ceilDiv(-7, 2)), -3);
    EXPECT_EQ(static_cast<long long>(ceilDiv(6, 2)), 3);
    EXPECT_EQ(static_cast<long long>(ceilDiv(-6, 2)), -3);
    EXPECT_EQ(static_cast<long long>(ceilDiv(0, 5)), 0);
    const Int128 big = Int128{1} << 66;
    EXPECT_TRUE(ceilDiv(big + 1, 3) == big / 3 + 1);
}

} // namespace
} // namespace ml::detail
