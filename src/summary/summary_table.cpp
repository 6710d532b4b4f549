/*
 * Formats a summary as three text tables: per condition, per condition across the class, and per
 * participant and condition. Each function collects a header and rows of cells as strings and
 * hands them to alignedColumns, which sets the widths. Means and the constant error in pseTable
 * are formed here from integer sums by fixedDecimal, while the other two tables take their figures
 * from conditionFigures and participantFigures.
 */
#include "summary/summary_table.h"

#include "summary/summary_conditions.h"
#include "summary/summary_figures.h"
#include "summary/table_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ml::summary {

namespace {

constexpr std::size_t kColumnCount = 9;
// The order must match the cells pushed in pseTable, as nothing but position ties a heading to its
// column.
constexpr std::array<const char*, kColumnCount> kHeader = {
    "condition", "standard", "n_asc", "pse_asc", "n_desc", "pse_desc", "n", "pse", "constant_error",
};

std::string meanText(const SeriesTotal& series)
{
    // The count is tested first because it becomes the divisor in fixedDecimal.
    return series.count == 0 ? "NA" : fixedDecimal(series.sum, series.count);
}

} // namespace

std::string fixedDecimal(std::int64_t numerator, std::int64_t denominator, bool plus)
{
    const bool negative = numerator < 0;
    // The sums behind a mean stay far below 2^63 / 200 (see kMaxSummaryTrials).
    const std::uint64_t magnitude
        = negative ? 0 - static_cast<std::uint64_t>(numerator) : static_cast<std::uint64_t>(numerator);
    const auto divisor = static_cast<std::uint64_t>(denominator);
    // Adding half the divisor before dividing rounds to nearest; both sides are doubled to keep
    // that half whole. For 1 / 8: (200 + 8) / 16 = 13, so 0.125 becomes "0.13".
    const std::uint64_t hundredths = (magnitude * 200 + divisor) / (2 * divisor);
    // A single digit needs a leading zero: 305 hundredths are "3.05", not "3.5".
    std::string cents = std::to_string(hundredths % 100);
    std::string text = std::to_string(hundredths / 100) + '.' + (cents.size() == 1 ? "0" : "") + cents;
    // The sign depends on the rounded value, so -1 / 300 prints "0.00" and not "-0.00"; the plus
    // sign follows the same rule.
    if (negative && hundredths != 0)
        return '-' + text;
    if (plus && hundredths != 0)
        return '+' + text;
    return text;
}

std::string pseTable(const Summary& summary)
{
    std::vector<std::vector<std::string>> rows;
    rows.emplace_back(kHeader.begin(), kHeader.end());
    for (const SummaryCondition& condition : summary.conditions) {
        const SeriesTotal both = condition.both();
        // For the constant error the standard is subtracted from the sum, not from the rounded
        // mean, so rounding happens once: a sum of 303 over 3 trials with standard 100 gives 3 /
        // 3, "+1.00".
        rows.push_back({
            conditionName(condition),
            std::to_string(condition.standard()),
            std::to_string(condition.ascending.count),
            meanText(condition.ascending),
            std::to_string(condition.descending.count),
            meanText(condition.descending),
            std::to_string(both.count),
            meanText(both),
            fixedDecimal(both.sum - both.count * condition.standard(), both.count, true),
        });
    }

    return alignedColumns(rows, 1);
}

std::string classTable(const Summary& summary)
{
    std::vector<std::vector<std::string>> rows{
        {"condition", "standard", "participants", "pse", "sd", "se", "magnitude_pct", "pse_asc", "pse_desc"}};
    for (const SummaryCondition& condition : summary.conditions) {
        const ConditionFigures figures = conditionFigures(condition);
        rows.push_back({conditionName(condition), std::to_string(condition.standard()),
                        std::to_string(figures.participants), figures.pse, figures.sd, figures.se,
                        figures.magnitude, figures.pseAscending, figures.pseDescending});
    }
    return alignedColumns(rows, 1);
}

std::string participantTable(const Summary& summary)
{
    std::vector<std::vector<std::string>> rows{
        {"participant", "condition", "trials", "pse", "magnitude_pct"}};
    // The figures hold indices into the participants and conditions of this same summary, from
    // which the names are looked up.
    for (const ParticipantFigures& figures : participantFigures(summary))
        rows.push_back({participantWord(summary.participants[figures.participant]),
                        conditionName(summary.conditions[figures.condition]), std::to_string(figures.trials),
                        figures.pse, figures.magnitude});
    // Two columns are left-aligned here, as both the participant and the condition are words.
    return alignedColumns(rows, 2);
}

} // namespace ml::summary
