// Every figure here is IEEE basic arithmetic on the fit's results (and the
// square root, which IEEE rounds correctly), printed by decimalText: the same
// digits in every build.
#include "summary/constant_summary.h"

#include "summary/decimal_text.h"
#include "summary/table_text.h"

#include <cmath> // std::sqrt only
#include <map>
#include <utility>

namespace ml::summary {

namespace {

constexpr int kPlaces = 4;
const std::string kNotAvailable = "NA";

std::string figure(double value)
{
    return decimalText(value, kPlaces);
}

std::string magnitudeText(double pse, std::int32_t standard)
{
    if (standard == 0)
        return kNotAvailable;
    // Positive when the PSE lies below the standard: a PSE of 190 for a standard of 200 gives (200
    // − 190) / 200 × 100 = 5.0000.
    return figure((standard - pse) / standard * 100);
}

std::string_view outcomeWord(FitOutcome outcome) noexcept
{
    switch (outcome) {
    case FitOutcome::Fitted:
        return "fitted";
    case FitOutcome::NotEstimable:
        return "not_estimable";
    case FitOutcome::NotConverged:
        return "not_converged";
    case FitOutcome::Refused:
        // Refused leaves the switch for the return below it, so that the function ends in a return
        // on every path.
        break;
    }
    return "refused";
}

std::string xText(double x)
{
    return figure(x);
}

} // namespace

// Groups the trials through summarise, tallies them in nested maps and fits both models to each
// cell. The maps keep their keys sorted, so cells come out by participant, then condition, and
// levels by rising x, without a separate sort.
ConstantSummary summariseConstant(const std::vector<RecordedTrial>& judgments)
{
    ConstantSummary summary;
    summary.grouping = summarise(judgments);
    summary.judgments = judgments.size();
    // (participant, condition) → x → (n, k): the map's order is the cells'.
    std::map<std::pair<std::size_t, std::size_t>, std::map<std::int32_t, std::pair<int, int>>> counts;
    for (std::size_t i = 0; i < judgments.size(); ++i) {
        // Relies on summarise giving one point per trial in the order of judgments, since the same
        // i indexes both.
        const SummaryPoint& point = summary.grouping.points[i];
        // The first access to a level creates its pair as (0, 0). Three trials at x = 210, two of
        // them answered Longer, end as (3, 2).
        auto& [n, k] = counts[{point.participant, point.condition}][judgments[i].comparisonLength];
        ++n;
        if (judgments[i].response == Judgment::Longer)
            ++k;
    }
    for (const auto& [key, levels] : counts) {
        ConstantCell cell;
        cell.participant = key.first;
        cell.condition = key.second;
        for (const auto& [x, nk] : levels)
            cell.levels.push_back({static_cast<double>(x), nk.first, nk.second});
        // Both fits read cell.levels, so the levels must be complete before this point.
        cell.probit = fitPsychometric(cell.levels, PsychometricModel::Probit);
        cell.logit = fitPsychometric(cell.levels, PsychometricModel::Logit);
        summary.cells.push_back(std::move(cell));
    }
    return summary;
}

std::string_view modelWord(PsychometricModel model) noexcept
{
    return model == PsychometricModel::Probit ? "probit" : "logit";
}

ConstantFigures constantFigures(const PsychometricFit& fit, std::int32_t standard)
{
    ConstantFigures figures;
    figures.outcome = outcomeWord(fit.outcome);
    // Set ahead of the outcome check, because the interpolated point does not depend on the
    // model's fit and stays readable when that fit fails.
    figures.interpolated = fit.interpolated50 ? xText(*fit.interpolated50) : kNotAvailable;
    // Any outcome but Fitted prints NA for all seven model figures, so numbers left in an
    // unfinished fit never reach a table.
    if (fit.outcome != FitOutcome::Fitted) {
        for (std::string* text : {&figures.pse, &figures.x25, &figures.x75, &figures.dl,
                                  &figures.pseStandardError, &figures.constantError, &figures.magnitude})
            *text = kNotAvailable;
        return figures;
    }
    figures.pse = xText(fit.pse);
    figures.x25 = xText(fit.x25);
    figures.x75 = xText(fit.x75);
    figures.dl = figure(fit.dl);
    figures.pseStandardError = figure(fit.pseStandardError);
    // The constant error has the opposite sign to the magnitude: a PSE of 190 for a standard of
    // 200 gives −10.0000 here and 5.0000 below.
    figures.constantError = figure(fit.pse - standard);
    figures.magnitude = magnitudeText(fit.pse, standard);
    return figures;
}

ConstantClassFigures constantClassFigures(const ConstantSummary& summary, std::size_t condition,
                                          PsychometricModel model)
{
    ConstantClassFigures figures;
    std::vector<double> pses;
    for (const ConstantCell& cell : summary.cells) {
        if (cell.condition != condition)
            continue;
        // Counted before the outcome is looked at, so participants covers everyone with judgments
        // in the condition, while estimable covers only those whose PSE enters the mean.
        ++figures.participants;
        if (cell.fit(model).outcome == FitOutcome::Fitted)
            pses.push_back(cell.fit(model).pse);
    }
    figures.estimable = pses.size();
    // NA goes in first, so that the early return and the case of a single PSE leave the figures
    // they cannot give already filled.
    figures.pse = figures.sd = figures.se = figures.constantError = figures.magnitude = kNotAvailable;
    if (pses.empty())
        return figures;
    const auto n = static_cast<double>(pses.size());
    double sum = 0;
    for (const double pse : pses)
        sum += pse;
    const double mean = sum / n;
    const std::int32_t standard = summary.grouping.conditions[condition].standard();
    figures.pse = xText(mean);
    // Worked from the unrounded mean rather than the printed PSE, so each figure is rounded only
    // once.
    figures.constantError = figure(mean - standard);
    figures.magnitude = magnitudeText(mean, standard);
    // The sd divides by n − 1, which is 0 for one PSE. PSEs of 190 and 194 have the mean 192 and
    // squares summing to 8, so sd = √8 = 2.8284 and se = 2.0000.
    if (pses.size() >= 2) {
        double squares = 0;
        for (const double pse : pses)
            squares += (pse - mean) * (pse - mean);
        const double sd = std::sqrt(squares / (n - 1));
        figures.sd = figure(sd);
        figures.se = figure(sd / std::sqrt(n));
    }
    return figures;
}

// Walks the cells in their stored order; one cell can add several notes, for instance falling
// proportions together with a fit that did not converge, and a cell with nothing to report adds
// none.
std::vector<std::string> constantNotes(const ConstantSummary& summary)
{
    std::vector<std::string> notes;
    for (const ConstantCell& cell : summary.cells) {
        const std::string who = "participant "
            + participantWord(summary.grouping.participants[cell.participant]) + ", "
            + conditionName(summary.grouping.conditions[cell.condition]) + ": ";
        const PsychometricFit& probit = cell.probit;
        // The proportions belong to the observed levels that both models share, so they are
        // reported once, from the probit fit.
        if (!probit.fallsAt.empty()) {
            std::string at;
            for (const double x : probit.fallsAt)
                at += (at.empty() ? "" : ", ") + decimalText(x, 0);
            notes.push_back(who + "the proportion of \"longer\" falls as x rises (at x = " + at + ")");
        }
        // The probit fit also speaks for the cell when it is not estimable or refused; the logit
        // fit adds a note of its own only for non-convergence.
        switch (probit.outcome) {
        case FitOutcome::Fitted:
            if (probit.falling)
                notes.push_back(who + "the fitted curve falls as x rises (dl negative)");
            break;
        case FitOutcome::NotEstimable:
            notes.push_back(who + probit.message + "; the 50 % point by linear interpolation: "
                            + (probit.interpolated50 ? xText(*probit.interpolated50) : "none"));
            break;
        case FitOutcome::NotConverged:
            notes.push_back(who + "probit: " + probit.message);
            break;
        case FitOutcome::Refused:
            notes.push_back(who + "no fit: " + probit.message);
            break;
        }
        // Left out when the probit fit did not converge either, so a cell where both fail gets the
        // probit note alone.
        if (cell.logit.outcome == FitOutcome::NotConverged && probit.outcome != FitOutcome::NotConverged)
            notes.push_back(who + "logit: " + cell.logit.message);
    }
    return notes;
}

} // namespace ml::summary
