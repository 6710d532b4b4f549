/*
 * Turns each participant's trial sums into printable figures, holding every mean as an exact
 * integer fraction and dividing only at the last step. The participants' means are first brought
 * to one common denominator; the class mean, the spread and the magnitude are then each built from
 * those offsets as a single quotient. An empty optional travels along the whole way, standing
 * alike for no data and for a product or sum that did not fit, and is turned into text only at the
 * end. No state is kept between calls.
 */
#include "summary/summary_figures.h"

#include "summary/exact_ratio.h"
#include "summary/summary_conditions.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace ml::summary {

namespace {

const std::string kNotAvailable = "NA";

std::string textOf(const std::optional<Wide>& hundredths)
{
    return hundredths ? centsText(*hundredths) : kNotAvailable;
}

// Euclid's algorithm: (6, 4) becomes (4, 2), then (2, 0), and gives 2.
Wide greatestCommonDivisor(Wide a, Wide b) noexcept
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

/// The participants' means of one series (or both) over a common
/// denominator: mean_i = standard + offsets[i] / denominator, the offsets
/// taken from the standard so that they stay small.
struct CommonMeans {
    std::vector<Wide> offsets;
    Wide denominator = 1;
};

// The denominator grows to the least common multiple of the counts seen so far. With a standard of
// 100, sums 206 over 2 trials and 303 over 3 give offsets 6/2 and 3/3, kept as {18, 6} over 6:
// means of 103 and 101.
template <typename Pick> std::optional<CommonMeans> commonMeans(const SummaryCondition& condition, Pick pick)
{
    CommonMeans means;
    for (const ParticipantTotal& person : condition.byParticipant) {
        const SeriesTotal series = pick(person);
        // Someone without a trial in the picked series is left out, so offsets.size() is the n of
        // the later averages; a count of 0 would also end up as a divisor below.
        if (series.count == 0)
            continue;
        const auto count = static_cast<Wide>(series.count);
        const Wide widened = count / greatestCommonDivisor(means.denominator, count);
        const std::optional<Wide> lcm = checkedMul(means.denominator, widened);
        if (!lcm)
            return std::nullopt;
        // Offsets stored earlier must move to the new denominator before it is replaced, or the
        // list would mix fractions of different sizes.
        for (Wide& offset : means.offsets) {
            const std::optional<Wide> scaled = checkedMul(offset, widened);
            if (!scaled)
                return std::nullopt;
            offset = *scaled;
        }
        means.denominator = *lcm;
        // sum − count × standard: the trials' offsets from the standard.
        const Wide offsetSum
            = static_cast<Wide>(series.sum) - static_cast<Wide>(series.count) * condition.standard();
        const std::optional<Wide> offset = checkedMul(offsetSum, *lcm / count);
        if (!offset)
            return std::nullopt;
        means.offsets.push_back(*offset);
    }
    return means;
}

/// The mean of the means, in hundredths; nullopt for no one.
std::optional<Wide> classMean(const std::optional<CommonMeans>& means, std::int32_t standard)
{
    if (!means || means->offsets.empty())
        return std::nullopt;
    const auto n = static_cast<Wide>(means->offsets.size());
    std::optional<Wide> total = 0;
    for (const Wide offset : means->offsets)
        total = total ? checkedAdd(*total, offset) : std::nullopt;
    const std::optional<Wide> denominator = checkedMul(n, means->denominator);
    // The standard was taken out of every offset, so it is put back n times over the shared
    // denominator: {18, 6} over 6 gives (1200 + 24) / 12 = 102.
    const std::optional<Wide> base = denominator ? checkedMul(*denominator, standard) : std::nullopt;
    const std::optional<Wide> numerator = total && base ? checkedAdd(*base, *total) : std::nullopt;
    if (!numerator)
        return std::nullopt;
    return hundredthsOf(*numerator, *denominator);
}

/// (standard − mean) / standard × 100 in hundredths of a percent, the mean
/// being standard + offsetTotal / denominator.
std::optional<Wide> magnitudeOf(Wide offsetTotal, Wide denominator, std::int32_t standard)
{
    if (standard == 0)
        return std::nullopt;
    // (standard − mean) / standard × 100 = −offsetTotal × 100 / (denominator × standard)
    const std::optional<Wide> numerator = checkedMul(offsetTotal, -100);
    const std::optional<Wide> scaled = checkedMul(denominator, standard);
    if (!numerator || !scaled)
        return std::nullopt;
    // An offset total of 24 over 12 with a standard of 100 gives −2400 / 1200, that is −2 percent:
    // means above the standard come out negative.
    return hundredthsOf(*numerator, *scaled);
}

/// The sample standard deviation of the means, divided by √n when
/// perParticipant, in hundredths; nullopt for fewer than two.
std::optional<Wide> spreadOf(const std::optional<CommonMeans>& means, bool perParticipant)
{
    if (!means || means->offsets.size() < 2)
        return std::nullopt;
    const auto n = static_cast<Wide>(means->offsets.size());
    // Σ (a_i − ā)² = (n Σ a_i² − (Σ a_i)²) / n, all over denominator².
    std::optional<Wide> sum = 0;
    std::optional<Wide> squares = 0;
    for (const Wide a : means->offsets) {
        const std::optional<Wide> square = checkedMul(a, a);
        sum = sum ? checkedAdd(*sum, a) : std::nullopt;
        squares = squares && square ? checkedAdd(*squares, *square) : std::nullopt;
    }
    const std::optional<Wide> nSquares = squares ? checkedMul(n, *squares) : std::nullopt;
    const std::optional<Wide> sumSquared = sum ? checkedMul(*sum, *sum) : std::nullopt;
    if (!nSquares || !sumSquared)
        return std::nullopt;
    // Both terms are non-negative, so this subtraction needs no overflow check. Offsets {18, 6}
    // give 720 − 576 = 144.
    const Wide spread = *nSquares - *sumSquared; // ≥ 0, and no larger than nSquares
    // (2 × 100 × sd)² = 40000 × spread / (n (n − 1) denominator²), over n more for se.
    std::optional<Wide> below = checkedMul(n * (n - 1), perParticipant ? n : 1);
    // The denominator enters squared, in two steps so that each product is checked.
    below = below ? checkedMul(*below, means->denominator) : std::nullopt;
    below = below ? checkedMul(*below, means->denominator) : std::nullopt;
    const std::optional<Wide> above = checkedMul(spread, 40000);
    if (!below || !above)
        return std::nullopt;
    // ⌊√⌊x⌋⌋ = ⌊√x⌋, and rounding half up: ⌊(⌊2y⌋ + 1) / 2⌋ = ⌊y + ½⌋.
    const UWide twice = floorSqrt(static_cast<UWide>(*above / *below));
    // In the example, 5760000 / 72 = 80000, whose root is 282 rounded down, and 283 / 2 gives 141:
    // a deviation of 1.41.
    return static_cast<Wide>((twice + 1) / 2);
}

} // namespace

ConditionFigures conditionFigures(const SummaryCondition& condition)
{
    const std::int32_t standard = condition.standard();
    const std::optional<CommonMeans> both
        = commonMeans(condition, [](const ParticipantTotal& p) { return p.both(); });
    ConditionFigures figures;
    figures.participants = condition.byParticipant.size();
    figures.pse = textOf(classMean(both, standard));
    figures.sd = textOf(spreadOf(both, false));
    figures.se = textOf(spreadOf(both, true));
    std::optional<Wide> magnitude;
    // The magnitude starts from the exact offsets, not from the pse text, so it is rounded only
    // once.
    if (both && !both->offsets.empty()) {
        std::optional<Wide> total = 0;
        for (const Wide offset : both->offsets)
            total = total ? checkedAdd(*total, offset) : std::nullopt;
        const std::optional<Wide> denominator
            = checkedMul(static_cast<Wide>(both->offsets.size()), both->denominator);
        if (total && denominator)
            magnitude = magnitudeOf(*total, *denominator, standard);
    }
    figures.magnitude = textOf(magnitude);
    // Each series gets its own common means, as its counts and its participants can differ. The
    // two results need not average to pse: one trial of 90 ascending and three of 110 descending
    // give 90 and 110, but a pse of 105.
    figures.pseAscending = textOf(
        classMean(commonMeans(condition, [](const ParticipantTotal& p) { return p.ascending; }), standard));
    figures.pseDescending = textOf(
        classMean(commonMeans(condition, [](const ParticipantTotal& p) { return p.descending; }), standard));
    return figures;
}

std::vector<ParticipantFigures> participantFigures(const Summary& summary)
{
    std::vector<ParticipantFigures> rows;
    for (std::size_t index = 0; index < summary.conditions.size(); ++index) {
        const SummaryCondition& condition = summary.conditions[index];
        for (const ParticipantTotal& person : condition.byParticipant) {
            const SeriesTotal trials = person.both();
            // A single person needs no common denominator: the trial count itself serves, so
            // everyone listed must have at least one trial.
            const Wide offset
                = static_cast<Wide>(trials.sum) - static_cast<Wide>(trials.count) * condition.standard();
            rows.push_back({person.participant, index, trials.count,
                            textOf(hundredthsOf(trials.sum, trials.count)),
                            textOf(magnitudeOf(offset, trials.count, condition.standard()))});
        }
    }
    // Rows were added condition by condition, and a stable sort keeps that order within each
    // participant; a plain sort could shuffle it.
    std::stable_sort(rows.begin(), rows.end(), [](const ParticipantFigures& a, const ParticipantFigures& b) {
        return a.participant < b.participant;
    });
    return rows;
}

} // namespace ml::summary
