#pragma once

#include "summary/psychometric_fit.h"
#include "summary/summary_conditions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ml::summary {

/// One participant's judgments in one condition: the levels shown (x, how
/// often, how often answered "longer"), sorted by x, and both fits.
struct ConstantCell {
    std::size_t participant = 0; // index into ConstantSummary::grouping.participants
    std::size_t condition = 0;   // index into ConstantSummary::grouping.conditions
    std::vector<PsychometricLevel> levels;
    PsychometricFit probit;
    PsychometricFit logit;

    const PsychometricFit& fit(PsychometricModel model) const noexcept
    {
        return model == PsychometricModel::Probit ? probit : logit;
    }
};

/// The judgment trials of the method of constant stimuli, summarised per
/// condition and participant. A condition is what the adjustment summary
/// calls one (the figure type and its settings: the stimulus without the
/// comparison's length), named alike; its standard is shaft_length.
struct ConstantSummary {
    /// The conditions and participants, ordered and labelled as the
    /// adjustment summary does (its lengths are of no use here).
    Summary grouping;
    /// By participant (in the order first met), then by condition.
    std::vector<ConstantCell> cells;
    std::size_t judgments = 0;
};

/// judgments: trials with a response (method constant), as readRecordFiles
/// keeps them. A cell with fewer than 3 levels has both fits Refused.
ConstantSummary summariseConstant(const std::vector<RecordedTrial>& judgments);

/// "probit" or "logit", as the tables name the model.
std::string_view modelWord(PsychometricModel model) noexcept;

/// A fit's figures as the tables print them: four decimals, or "NA" where
/// the fit gives none. constantError is pse − standard and magnitude the
/// illusion in percent of the standard, (standard − pse) / standard × 100,
/// as the adjustment summary defines it ("NA" for a standard of 0).
/// interpolated is the 50 % point of the observed proportions by linear
/// interpolation, the figure to read when the fit is not estimable.
struct ConstantFigures {
    std::string outcome; // fitted, not_estimable, not_converged or refused
    std::string pse;
    std::string x25;
    std::string x75;
    std::string dl;
    std::string pseStandardError;
    std::string constantError;
    std::string magnitude;
    std::string interpolated;
};

ConstantFigures constantFigures(const PsychometricFit& fit, std::int32_t standard);

/// A condition's figures over the class for one model: the mean of the PSEs
/// of the participants whose fit is estimable (estimable of participants
/// with judgments there), their sd (n − 1) and se = sd / √n (NA for fewer
/// than 2), and the constant error and magnitude of that mean.
struct ConstantClassFigures {
    std::size_t participants = 0;
    std::size_t estimable = 0;
    std::string pse;
    std::string sd;
    std::string se;
    std::string constantError;
    std::string magnitude;
};

ConstantClassFigures constantClassFigures(const ConstantSummary& summary, std::size_t condition,
                                          PsychometricModel model);

/// What a reader of the figures must know about a cell: a fit refused (too
/// few levels), not estimable (with the 50 % point by interpolation) or not
/// converged, a proportion of "longer" that falls as x rises, and a fitted
/// curve that falls. "participant P01, figure_type=stacked: not estimable: …".
std::vector<std::string> constantNotes(const ConstantSummary& summary);

} // namespace ml::summary
