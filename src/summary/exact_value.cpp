/*
 * Does the fraction arithmetic behind the adaptive methods' figures and turns the results into
 * text. Means and differences stay exact fractions, and rounding happens once, in figureText,
 * through scaledOf. A missing value or an overflow travels as an empty optional through each step
 * and ends as "NA", so callers can chain these functions without checking in between.
 */
#include "summary/exact_value.h"

#include <utility>

namespace ml::summary {

namespace {

// Euclid's algorithm: (4, 6) goes to (6, 4), (4, 2), (2, 0) and gives 2. With denominators above
// zero the result is at least 1, so meanOf can divide by it.
Wide greatestCommonDivisor(Wide a, Wide b) noexcept
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a < 0 ? -a : a;
}

} // namespace

std::optional<ExactValue> meanOf(std::span<const ExactValue> values)
{
    if (values.empty())
        return std::nullopt;
    // Over the least common denominator, which stays small: the points share
    // one, the estimates' counts are a track's reversals.
    Wide denominator = 1;
    for (const ExactValue& value : values) {
        // Dividing before multiplying keeps the intermediate no larger than the least common
        // multiple itself.
        const std::optional<Wide> lcm = checkedMul(
            denominator, value.denominator / greatestCommonDivisor(denominator, value.denominator));
        if (!lcm)
            return std::nullopt;
        denominator = *lcm;
    }
    std::optional<Wide> sum = 0;
    // Needs the final denominator, hence a second pass. For 1/2 and 3/4 it is 4, the sum is 2 + 3
    // = 5, and the mean is 5/8. The result is not reduced to lowest terms.
    for (const ExactValue& value : values) {
        const std::optional<Wide> term = checkedMul(value.numerator, denominator / value.denominator);
        // Once the sum is lost to an overflow it stays empty for the remaining values.
        sum = sum && term ? checkedAdd(*sum, *term) : std::nullopt;
    }
    const std::optional<Wide> over = checkedMul(denominator, static_cast<Wide>(values.size()));
    if (!sum || !over)
        return std::nullopt;
    return ExactValue{*sum, *over};
}

std::optional<ExactValue> differenceOf(const std::optional<ExactValue>& a, const std::optional<ExactValue>& b)
{
    if (!a || !b)
        return std::nullopt;
    const std::optional<Wide> left = checkedMul(a->numerator, b->denominator);
    const std::optional<Wide> right = checkedMul(b->numerator, a->denominator);
    const std::optional<Wide> denominator = checkedMul(a->denominator, b->denominator);
    // Negation is checked too, since the most negative value has no positive counterpart.
    const std::optional<Wide> negated = right ? checkedMul(*right, -1) : std::nullopt;
    const std::optional<Wide> numerator = left && negated ? checkedAdd(*left, *negated) : std::nullopt;
    if (!numerator || !denominator)
        return std::nullopt;
    return ExactValue{*numerator, *denominator};
}

std::string figureText(const std::optional<ExactValue>& value, bool plus)
{
    const std::optional<Wide> scaled
        = value ? scaledOf(value->numerator, value->denominator, kAdaptivePlaces) : std::nullopt;
    return scaled ? scaledText(*scaled, kAdaptivePlaces, plus) : "NA";
}

std::string constantErrorText(const std::optional<ExactValue>& mean, std::int32_t standard)
{
    return figureText(differenceOf(mean, ExactValue{standard, 1}), true);
}

std::string magnitudeText(const std::optional<ExactValue>& mean, std::int32_t standard)
{
    if (standard == 0)
        return "NA";
    // (standard − mean) / standard × 100 = (standard − mean) × 100 / standard
    const std::optional<ExactValue> below = differenceOf(ExactValue{standard, 1}, mean);
    if (!below)
        return "NA";
    // A negative standard passes its sign to the numerator, because an ExactValue's denominator
    // must be above zero. For standard 100 and mean 106, −600/100 prints as "-6.0000".
    const std::optional<Wide> numerator = checkedMul(below->numerator, standard < 0 ? -100 : 100);
    const std::optional<Wide> denominator
        = checkedMul(below->denominator, standard < 0 ? -standard : standard);
    if (!numerator || !denominator)
        return "NA";
    return figureText(ExactValue{*numerator, *denominator});
}

} // namespace ml::summary
