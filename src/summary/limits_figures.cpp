/*
 * Turns one participant's series of one condition into printed figures. limitsFigures makes one
 * pass over the results, reducing each to a point in quarters of a pixel or counting why it has
 * none. The points then feed two paths: as fractions they go through meanOf and differenceOf to
 * figureText, and as plain integers they go to spreadText for the deviation and its standard
 * error. Rounding comes last, so derived figures are worked out from exact means, not from printed
 * ones.
 */
#include "summary/limits_figures.h"

#include "summary/exact_value.h"

#include <optional>
#include <vector>

namespace ml::summary {

namespace {

/// The standard deviation of points held in quarters of a pixel, over n − 1,
/// divided by √n when ofTheMean, as figureText prints it; "NA" for fewer
/// than two.
std::string spreadText(const std::vector<Wide>& quarters, std::int32_t standard, bool ofTheMean)
{
    if (quarters.size() < 2)
        return "NA";
    const auto n = static_cast<Wide>(quarters.size());
    // Offsets from the standard keep the squares small.
    std::optional<Wide> sum = 0;
    std::optional<Wide> squares = 0;
    for (const Wide q : quarters) {
        // Taking the same amount from each point leaves the spread unchanged.
        const Wide offset = q - Wide{4} * standard;
        const std::optional<Wide> square = checkedMul(offset, offset);
        // After an overflow the total stays empty, and the figure ends as "NA".
        sum = sum ? checkedAdd(*sum, offset) : std::nullopt;
        squares = squares && square ? checkedAdd(*squares, *square) : std::nullopt;
    }
    // Σ (o_i − ō)² = (n Σ o_i² − (Σ o_i)²) / n, and each o_i is 4 × a length.
    const std::optional<Wide> nSquares = squares ? checkedMul(n, *squares) : std::nullopt;
    const std::optional<Wide> sumSquared = sum ? checkedMul(*sum, *sum) : std::nullopt;
    // The 16 is 4², which brings squared quarters back to squared pixels; the further n gives the
    // variance of the mean. Points 100 and 102 with standard 100 have offsets 0 and 8: 2 × 64 − 8²
    // = 64, over 32 is 2, and the root prints as 1.4142. For the mean it is 64 / 64, so 1.0000.
    std::optional<Wide> below = checkedMul(16 * n * (n - 1), ofTheMean ? n : 1);
    if (!nSquares || !sumSquared || !below)
        return "NA";
    // The difference cannot be negative, as n times the sum of squares is at least the square of
    // the sum, so scaledRootOf accepts it.
    const std::optional<Wide> scaled = scaledRootOf(*nSquares - *sumSquared, *below, kAdaptivePlaces);
    return scaled ? scaledText(*scaled, kAdaptivePlaces) : "NA";
}

std::string leftOutNote(std::size_t leftOut, std::size_t series, std::size_t atLimit,
                        std::size_t endAnswerFirst, std::size_t limenNotCrossed, std::size_t unfinished)
{
    if (leftOut == 0)
        return {};
    std::string why;
    const auto add = [&why](std::size_t count, const char* reason) {
        if (count == 0)
            return;
        // A colon opens the list of reasons and commas separate the rest; reasons with a count of
        // zero are skipped.
        why += why.empty() ? ": " : ", ";
        why += std::to_string(count) + ' ' + reason;
    };
    add(atLimit, "at the length limit");
    add(endAnswerFirst, "with the end answer first");
    add(limenNotCrossed, "without crossing a limen");
    add(unfinished, "unfinished");
    return std::to_string(leftOut) + " of " + std::to_string(series)
        + " series left out without a transition point" + why;
}

} // namespace

LimitsFigures limitsFigures(std::span<const LimitsResult> series, std::int32_t standard, int categories)
{
    // A value other than 3 is handled as two categories.
    const bool three = categories == 3;
    std::vector<ExactValue> points;
    std::vector<ExactValue> ascending;
    std::vector<ExactValue> descending;
    std::vector<ExactValue> uppers;
    std::vector<ExactValue> lowers;
    std::vector<Wide> quarters;
    std::size_t atLimit = 0;
    std::size_t endAnswerFirst = 0;
    std::size_t limenNotCrossed = 0;
    std::size_t unfinished = 0;
    for (const LimitsResult& result : series) {
        // Each point in quarters of a pixel: twice a transition point, or the
        // sum of two limens held as twice their lengths.
        std::optional<Wide> quarter;
        if (!three && result.twiceTransition) {
            // A transition at 100.5 arrives as 201 and becomes 402 quarters.
            quarter = Wide{2} * *result.twiceTransition;
        } else if (three && result.twiceLower && result.twiceUpper) {
            // Limens of 98 and 103.5 arrive as 196 and 207; their sum, 403 quarters, is the
            // midpoint 100.75.
            quarter = Wide{*result.twiceLower} + *result.twiceUpper;
            // Limens are kept only when both exist, so their means cover the same series as pse
            // and pse stays midway between them.
            uppers.push_back({*result.twiceUpper, 2});
            lowers.push_back({*result.twiceLower, 2});
        }
        if (!quarter) {
            // The way a series ended is looked at only when it gave no point, so a series with a
            // point adds to none of these counts.
            switch (result.end) {
            case LimitsEnd::AtLimit:
                ++atLimit;
                break;
            case LimitsEnd::EndAnswerFirst:
                ++endAnswerFirst;
                break;
            case LimitsEnd::Changed:
                ++limenNotCrossed;
                break;
            case LimitsEnd::Running:
                ++unfinished;
                break;
            }
            // Skips the lines below, which read quarter and need it to hold a value.
            continue;
        }
        const ExactValue point{*quarter, 4};
        points.push_back(point);
        // The same point is kept as a bare integer, since spreadText works on a shared unit and
        // not on fractions.
        quarters.push_back(*quarter);
        (result.direction == Series::Ascending ? ascending : descending).push_back(point);
    }

    LimitsFigures figures;
    figures.series = series.size();
    figures.leftOut = series.size() - points.size();
    figures.ascending = ascending.size();
    figures.descending = descending.size();
    // A direction without points has no mean, so its figure and the difference between the
    // directions print "NA" while pse can still have a value.
    const std::optional<ExactValue> pse = meanOf(points);
    const std::optional<ExactValue> pseAscending = meanOf(ascending);
    const std::optional<ExactValue> pseDescending = meanOf(descending);
    figures.pseAscending = figureText(pseAscending);
    figures.pseDescending = figureText(pseDescending);
    figures.pse = figureText(pse);
    figures.sd = spreadText(quarters, standard, false);
    figures.se = spreadText(quarters, standard, true);
    figures.constantError = constantErrorText(pse, standard);
    figures.magnitude = magnitudeText(pse, standard);
    figures.descendingMinusAscending = figureText(differenceOf(pseDescending, pseAscending), true);
    if (three) {
        const std::optional<ExactValue> upper = meanOf(uppers);
        const std::optional<ExactValue> lower = meanOf(lowers);
        const std::optional<ExactValue> interval = differenceOf(upper, lower);
        figures.upperLimen = figureText(upper);
        figures.lowerLimen = figureText(lower);
        figures.uncertaintyInterval = figureText(interval);
        // Doubling the denominator halves the interval without rounding: 11/2 becomes 11/4,
        // printed as 2.7500.
        const std::optional<Wide> twice = interval ? checkedMul(interval->denominator, 2) : std::nullopt;
        figures.differenceLimen
            = figureText(twice ? std::optional<ExactValue>({interval->numerator, *twice}) : std::nullopt);
    }
    figures.note
        = leftOutNote(figures.leftOut, figures.series, atLimit, endAnswerFirst, limenNotCrossed, unfinished);
    return figures;
}

} // namespace ml::summary
