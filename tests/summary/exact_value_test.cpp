// The exact fractions the adaptive methods' figures are printed from:
// rounding half away from zero at the fourth decimal, and square roots
// rounded from their exact value.
#include "summary/exact_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ml::summary {
namespace {

// 1/20000 is exactly 0.00005, a tie, and moves away from zero on both sides. 1/20001 is just below
// the tie and becomes zero, which carries neither a minus nor the requested plus sign.
TEST(ExactValue, RoundsHalfAwayFromZeroAtTheLastPlace)
{
    // clang-format off
    const struct { Wide numerator, denominator; bool plus; const char* text; } cases[] = {
        {1, 20000, false, "0.0001"},   {-1, 20000, false, "-0.0001"}, {1, 20001, true, "0.0000"},
        {-1, 20001, false, "0.0000"},  {2, 3, true, "+0.6667"},       {-2, 3, true, "-0.6667"},
        {-800, 2, false, "-400.0000"}, {1, 1, true, "+1.0000"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(figureText(ExactValue{c.numerator, c.denominator}, c.plus), c.text);
    }
    EXPECT_EQ(figureText(std::nullopt), "NA");
}

// The magnitude is the shortfall from the standard in percent: 403/4 is 100.75, so against 100 it
// is −0.75, while the constant error is the same distance with the opposite sign. 75 against 150
// gives 50.
TEST(ExactValue, MeansDifferencesAndTheIllusionsMagnitude)
{
    const std::vector<ExactValue> values = {{1, 2}, {1, 3}};
    EXPECT_EQ(figureText(meanOf(values)), "0.4167"); // 5/12
    // An empty list has no mean, which must stay distinct from a mean of zero; a missing operand
    // below likewise leaves no difference.
    EXPECT_EQ(meanOf(std::vector<ExactValue>{}), std::nullopt);
    EXPECT_EQ(figureText(differenceOf(ExactValue{1, 3}, ExactValue{1, 2}), true), "-0.1667");
    EXPECT_EQ(differenceOf(ExactValue{1, 3}, std::nullopt), std::nullopt);
    EXPECT_EQ(magnitudeText(ExactValue{403, 4}, 100), "-0.7500");
    EXPECT_EQ(magnitudeText(ExactValue{300, 4}, 150), "50.0000");
    // A percentage of a zero standard would divide by zero, so the text is NA.
    EXPECT_EQ(magnitudeText(ExactValue{1, 1}, 0), "NA");
    EXPECT_EQ(constantErrorText(ExactValue{403, 4}, 100), "+0.7500");
}

// The result is the root times 10 to the given places, as an integer: √2 with 4 places is 14142.
// One more in the denominator than the exact tie already rounds down to 0. A negative value or a
// zero denominator has no result.
TEST(ExactValue, RootsRoundHalfUpFromTheirExactValue)
{
    // clang-format off
    const struct { Wide numerator, denominator; std::optional<Wide> scaled; } cases[] = {
        {2, 1, 14142},          {1, 400000000, 1}, // √ = 0.00005 exactly: up
        {1, 400000001, 0},      {0, 5, 0},
        {-1, 1, std::nullopt},  {1, 0, std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(scaledRootOf(c.numerator, c.denominator, 4), c.scaled)
            << static_cast<long long>(c.numerator) << " / " << static_cast<long long>(c.denominator);
}

} // namespace
} // namespace ml::summary
