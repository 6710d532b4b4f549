#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ml::summary {

/// One level of the method of constant stimuli: the comparison's length x,
/// n presentations, k of them answered "longer" (0 ≤ k ≤ n, n ≥ 1).
struct PsychometricLevel {
    double x = 0;
    int n = 0;
    int k = 0;
};

/// The psychometric function fitted: p(x) = F((x − mean) / scale) with F the
/// standard normal distribution function (probit, the default) or the
/// logistic function; guess and lapse rates are 0.
enum class PsychometricModel { Probit, Logit };

enum class FitOutcome {
    Fitted,       ///< every figure below is the maximum-likelihood fit's
    NotEstimable, ///< the answers separate completely: no finite fit exists
    NotConverged, ///< the iteration cap was reached (not seen with real data)
    Refused,      ///< fewer than 3 levels, or a level that makes no sense
};

struct PsychometricFit {
    FitOutcome outcome = FitOutcome::Refused;
    /// Why the fit is not given (empty when Fitted).
    std::string message;

    /// The levels as fitted: sorted by x, levels of equal x pooled.
    std::vector<PsychometricLevel> levels;
    /// The x of each level whose proportion of "longer" is below that of the
    /// level before it: a p that falls as x rises.
    std::vector<double> fallsAt;
    /// The 50 % point of the observed proportions by linear interpolation
    /// between the first two neighbouring levels on either side of (or at)
    /// 0.5; none when no two do (every p above, or every p below, 0.5). Given
    /// whatever the outcome, it is the figure to report when NotEstimable.
    std::optional<double> interpolated50;

    // The fit (Fitted only; 0 otherwise).
    double mean = 0;  ///< where p = 0.5: the PSE
    double scale = 0; ///< σ of the normal, or s of the logistic; < 0 when p falls
    double pse = 0;   ///< = mean
    double x25 = 0;   ///< where the fitted p is 0.25
    double x75 = 0;   ///< where the fitted p is 0.75
    double dl = 0;    ///< (x75 − x25) / 2; negative when the fitted curve falls
    /// The PSE's standard error by the delta method from the inverse of the
    /// expected (Fisher) information matrix at the fit.
    double pseStandardError = 0;
    bool falling = false; ///< the fitted curve falls as x rises
    int iterations = 0;   ///< Fisher scoring steps taken
};

/// The maximum-likelihood fit of the binomial likelihood of levels, by Fisher
/// scoring (for the logistic, Newton–Raphson) with step halving from a
/// weighted least-squares line through the empirical probits or logits of
/// (k + ½)/(n + 1); at most 100 steps, stopping when a step changes neither
/// parameter by more than 1e−10 of its size. Deterministic: the same levels
/// give the same bits in every build.
///
/// Refused with a message: fewer than 3 distinct levels, a level with n < 1,
/// k outside [0, n] or x not finite. NotEstimable when no finite maximum
/// exists: all answers the same, or every "shorter" at or below every
/// "longer" (or the reverse), including a perfect step with one mixed level.
PsychometricFit fitPsychometric(std::span<const PsychometricLevel> levels,
                                PsychometricModel model = PsychometricModel::Probit);

} // namespace ml::summary
