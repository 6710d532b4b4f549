// The fit of the method of constant stimuli and the functions under it. The
// expected values are literals from independent sources (a reference
// implementation of each elementary function; the fits worked out
// separately), never recomputed here; every build must print the same digits.
#include "summary/decimal_text.h"
#include "summary/exact_math.h"
#include "summary/psychometric_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ml::summary {
namespace {

// The arguments reach into the far tails and down to the smallest subnormal, 5e-324, where a plain
// series or a subtraction from 1 would lose its digits.
TEST(ExactMath, MatchesReferenceValues)
{
    // clang-format off
    const struct { const char* name; double (*f)(double); double x, expected; } cases[] = {
        {"exp", exactExp, 1, 2.718281828459045},           {"exp", exactExp, -1, 0.36787944117144233},
        {"exp", exactExp, 10, 22026.465794806718},         {"exp", exactExp, -20, 2.061153622438558e-09},
        {"exp", exactExp, 700, 1.0142320547350045e+304},
        {"log", exactLog, 2, 0.6931471805599453},          {"log", exactLog, 10, 2.302585092994046},
        {"log", exactLog, 1e-3, -6.907755278982137},       {"log", exactLog, 1e-300, -690.7755278982137},
        {"log", exactLog, 1.0000000000009095, 9.094947017725146e-13},
        {"log", exactLog, 5e-324, -744.4400719213812},
        {"Phi", normalCdf, 0, 0.5},                         {"Phi", normalCdf, -1, 0.15865525393145707},
        {"Phi", normalCdf, 1.96, 0.9750021048517795},       {"Phi", normalCdf, -5, 2.866515718791939e-07},
        {"Phi", normalCdf, -10, 7.61985302416047e-24},      {"Phi", normalCdf, -30, 4.906713927148187e-198},
        {"Phi^-1", normalQuantile, 0.75, 0.6744897501960817},
        {"Phi^-1", normalQuantile, 0.975, 1.959963984540054},
        {"Phi^-1", normalQuantile, 0.025, -1.959963984540054},
        {"Phi^-1", normalQuantile, 1e-10, -6.361340902404056},
        {"Phi^-1", normalQuantile, 1e-300, -37.0470962993612},
        {"logistic", logistic, 2, 0.8807970779778823},     {"logistic", logistic, -40, 4.248354255291589e-18},
        {"logit", logit, 0.75, 1.0986122886681098},        {"logit", logit, 1e-6, -13.815509557963773},
    };
    // clang-format on
    for (const auto& c : cases) {
        // std::to_string writes six decimals, so an argument such as 1e-300 shows as 0.000000 in a
        // failure message.
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.x) + ")");
        const double value = c.f(c.x);
        // The tolerance is relative, 1e-12 of the expected size. With a fixed tolerance of 1e-12 a
        // result of 0 would pass for Phi(−30), whose value is about 4.9e-198. The expected value's
        // sign is removed because a tolerance must not be negative.
        EXPECT_NEAR(value, c.expected, 1e-12 * (c.expected < 0 ? -c.expected : c.expected));
    }
}

TEST(ExactMath, EdgesOfTheDomains)
{
    const double inf = 1.0 / 0.0;
    // The largest double is about e to the 709.78, so 710 overflows to infinity.
    EXPECT_EQ(exactExp(710), inf);
    // Half the smallest subnormal is about e to the −745.13. An argument of −746 falls below that
    // and rounds to zero, while −745 lies above it and rounds up to 5e-324.
    EXPECT_EQ(exactExp(-746), 0.0);
    EXPECT_EQ(exactExp(-745), 5e-324); // rounded once into the smallest subnormal
    EXPECT_EQ(exactLog(0), -inf);
    EXPECT_EQ(exactLog(inf), inf);
    // NaN is unequal even to itself, so this inequality holds when the logarithm of a negative
    // number is NaN; an equality check against NaN could not pass.
    EXPECT_NE(exactLog(-1), exactLog(-1)); // NaN
    EXPECT_EQ(normalQuantile(0), -inf);
    EXPECT_EQ(normalQuantile(1), inf);
    // 1.5 is no probability, so the quantile is NaN, tested by the same self-inequality. The end
    // points 0 and 1 above are still in the domain and give infinities.
    EXPECT_NE(normalQuantile(1.5), normalQuantile(1.5));
    EXPECT_EQ(normalCdf(-inf), 0.0);
    EXPECT_EQ(normalCdf(inf), 1.0);
    EXPECT_EQ(logit(0), -inf);
    EXPECT_EQ(logit(1), inf);
}

// Builds levels that share one number of presentations n; the i-th count in ks belongs to the i-th
// x.
std::vector<PsychometricLevel> levelsOf(std::vector<double> xs, std::vector<int> ks, int n)
{
    std::vector<PsychometricLevel> levels;
    // The loop is bounded by xs alone, so ks must be at least as long or the indexing runs past
    // its end.
    for (std::size_t i = 0; i < xs.size(); ++i)
        levels.push_back({xs[i], n, ks[i]});
    return levels;
}

struct FitCase {
    const char* name;
    std::vector<PsychometricLevel> levels;
    // The figures are compared as printed text, so a change in the fourth decimal fails a case.
    PsychometricModel model;
    // As the summary prints them: PSE, x25, x75, DL, SE(PSE).
    const char *pse, *x25, *x75, *dl, *se;
};

// DL is half the distance from x25 to x75: (102.2218 − 97.7782) / 2 = 2.2218. When p falls with x
// the two points change places, and the same formula gives a negative DL, (1.6965 − 4.0738) / 2 =
// −1.1887.
TEST(PsychometricFit, FitsAndPrintsTheFiguresOfTheTable)
{
    using enum PsychometricModel;
    // The proportions 0.1, 0.3, 0.5, 0.7, 0.9 mirror each other around 100, so both models must
    // put the PSE exactly there.
    const auto a = levelsOf({96, 98, 100, 102, 104}, {1, 3, 5, 7, 9}, 10);
    // Levels at 0 and 10 out of 10 do not prevent a fit as long as others lie between. These
    // counts mirror around 105.
    const auto b = levelsOf({90, 95, 100, 105, 110, 115, 120}, {0, 1, 2, 5, 8, 9, 10}, 10);
    const auto c = levelsOf({1, 2, 3, 4, 5}, {2, 7, 31, 61, 90}, 100);
    const auto falling = levelsOf({1, 2, 3, 4, 5}, {9, 6, 5, 3, 1}, 10);
    // clang-format off
    const FitCase cases[] = {
        {"symmetric", a, Probit, "100.0000", "97.7782",  "102.2218", "2.2218", "0.6615"},
        {"symmetric", a, Logit,  "100.0000", "97.8288",  "102.1712", "2.1712", "0.6790"},
        {"wide",      b, Probit, "105.0000", "100.5143", "109.4857", "4.4857", "1.3657"},
        {"wide",      b, Logit,  "105.0000", "100.8394", "109.1606", "4.1606", "1.3887"},
        {"n = 100",   c, Probit, "3.6055",   "2.8250",   "4.3860",   "0.7805", "0.0838"},
        {"n = 100",   c, Logit,  "3.6192",   "2.8905",   "4.3479",   "0.7287", "0.0845"},
        {"falling",   falling, Probit, "2.8852", "4.0738", "1.6965", "-1.1887", "0.3494"},
        {"falling",   falling, Logit,  "2.8793", "4.0531", "1.7056", "-1.1738", "0.3595"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // From here c is the case at hand and hides the level set c declared above.
        SCOPED_TRACE(std::string(c.name) + (c.model == Probit ? " probit" : " logit"));
        const PsychometricFit fit = fitPsychometric(c.levels, c.model);
        // The figures below mean something only after a successful fit, so any other outcome ends
        // the test and shows its message.
        ASSERT_EQ(fit.outcome, FitOutcome::Fitted) << fit.message;
        EXPECT_EQ(decimalText(fit.pse, 4), c.pse);
        EXPECT_EQ(decimalText(fit.x25, 4), c.x25);
        EXPECT_EQ(decimalText(fit.x75, 4), c.x75);
        EXPECT_EQ(decimalText(fit.dl, 4), c.dl);
        EXPECT_EQ(decimalText(fit.pseStandardError, 4), c.se);
        // Guards convergence: a fit that reaches the right digits slowly still fails.
        EXPECT_LT(fit.iterations, 20);
    }
}

TEST(PsychometricFit, NotesAPThatFallsAsXRises)
{
    // The proportions are 0.1, 0.4, 0.3 and 0.9. The one drop is from 20 to 30, and it is reported
    // under the higher x, 30.
    const auto rising = fitPsychometric(levelsOf({10, 20, 30, 40}, {1, 4, 3, 9}, 10));
    ASSERT_EQ(rising.outcome, FitOutcome::Fitted);
    EXPECT_EQ(rising.fallsAt, std::vector<double>{30});
    // A single drop does not make the curve a falling one; the fit as a whole still rises, and its
    // DL stays positive.
    EXPECT_FALSE(rising.falling);
    EXPECT_EQ(decimalText(rising.pse, 4), "28.4073");
    EXPECT_EQ(decimalText(rising.dl, 4), "9.7554");

    const auto falling = fitPsychometric(levelsOf({1, 2, 3, 4, 5}, {9, 6, 5, 3, 1}, 10));
    // Every x after the first has a lower proportion than the one before it, so all four are
    // listed, and here the fitted curve itself falls.
    EXPECT_EQ(falling.fallsAt, (std::vector<double>{2, 3, 4, 5}));
    EXPECT_TRUE(falling.falling);
}

// The fallback is linear interpolation at p = 0.5 between neighbouring levels. From 0.4 at 100 to
// 1 at 104 that is 100 + 4 × 0.1 / 0.6 = 100.6667; from 0 to 1, rising or falling, it is the
// middle, 102. Data that stay at 0 or at 1 do not cross 0.5 and have no such value.
TEST(PsychometricFit, CompleteSeparationIsNotEstimableAndInterpolated)
{
    // clang-format off
    const struct { const char* name; std::vector<PsychometricLevel> levels; const char* interpolated; } cases[] = {
        {"no level between 0 and 1", levelsOf({96, 100, 104}, {0, 0, 10}, 10),    "102.0000"},
        {"a perfect step",           levelsOf({96, 100, 104}, {0, 4, 10}, 10),    "100.6667"},
        {"a falling step",           levelsOf({96, 100, 104}, {10, 10, 0}, 10),   "102.0000"},
        {"all shorter",              levelsOf({96, 100, 104}, {0, 0, 0}, 10),     "NA"},
        {"all longer",               levelsOf({96, 100, 104}, {10, 10, 10}, 10),  "NA"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto model : {PsychometricModel::Probit, PsychometricModel::Logit}) {
            const PsychometricFit fit = fitPsychometric(c.levels, model);
            EXPECT_EQ(fit.outcome, FitOutcome::NotEstimable);
            EXPECT_NE(fit.message.find("not estimable"), std::string::npos) << fit.message;
            // A missing interpolation is replaced by NaN, which decimalText prints as NA, so one
            // comparison covers both kinds of case.
            EXPECT_EQ(decimalText(fit.interpolated50.value_or(0.0 / 0.0), 4), c.interpolated);
        }
    }
}

// Levels are counted by distinct x, so three entries at 96, 104 and 96 count as two. The other
// cases have enough levels and fail on the counts of one of them: 11 answers out of 10, or 0
// presentations.
TEST(PsychometricFit, RefusesTooFewLevelsAndBadCounts)
{
    // clang-format off
    const struct { const char* name; std::vector<PsychometricLevel> levels; const char* message; } cases[] = {
        {"two levels",             levelsOf({96, 104}, {2, 8}, 10),          "at least 3 levels; these trials have 2"},
        {"three, two of one x",    levelsOf({96, 104, 96}, {2, 8, 3}, 10),   "at least 3 levels; these trials have 2"},
        {"k above n",              {{96, 10, 2}, {100, 10, 11}, {104, 10, 8}}, "k between 0 and n"},
        {"no presentations",       {{96, 10, 2}, {100, 0, 0}, {104, 10, 8}},   "at least 1 presentation"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PsychometricFit fit = fitPsychometric(c.levels);
        // Refused marks input that cannot be fitted as given, apart from NotEstimable, where valid
        // counts have no finite fit.
        EXPECT_EQ(fit.outcome, FitOutcome::Refused);
        // Just the reason is searched for, so the wording around it may change freely.
        EXPECT_NE(fit.message.find(c.message), std::string::npos) << fit.message;
    }
}

// Ties that a double holds exactly, 0.125 and 2.5, move away from zero; rounding to even would
// give 0.12 and 2. A negative value that rounds to zero loses its sign, a request for 20 places is
// cut to nine, and 1e15 is refused as NA.
TEST(PsychometricFit, PrintsExactlyRoundedDecimals)
{
    // clang-format off
    const struct { double value; int places; const char* text; } cases[] = {
        {2.22178851, 4, "2.2218"}, {-0.00004, 4, "0.0000"}, {100, 4, "100.0000"}, {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},      {0.1, 20, "0.100000000"}, {2.5, 0, "3"},         {1e15, 4, "NA"},
        {5e-324, 4, "0.0000"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(decimalText(c.value, c.places), c.text) << c.value;
}

} // namespace
} // namespace ml::summary
