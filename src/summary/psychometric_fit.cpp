// The fit works in a normalised level t = (x − c)/h, with c the middle of the
// levels' range and h its half-width, so that t lies in [−1, 1] and the
// information matrix is well conditioned whatever the unit of x; the linear
// predictor is η = a + b t and p = F(η). Every function it calls is the
// product's own (exact_math), so the same levels give the same bits in every
// build.
#include "summary/psychometric_fit.h"

#include "summary/exact_math.h"

#include <algorithm>
#include <cmath> // std::sqrt only
#include <string>

namespace ml::summary {
namespace {

constexpr int kMaxIterations = 100;
constexpr double kTolerance = 1e-10;
constexpr int kMaxHalvings = 40;

struct Model {
    PsychometricModel kind;

    double cdf(double eta) const
    {
        return kind == PsychometricModel::Probit ? normalCdf(eta) : logistic(eta);
    }
    double quantile(double p) const
    {
        return kind == PsychometricModel::Probit ? normalQuantile(p) : logit(p);
    }
    /// F′(η); p and q are F(η) and F(−η), already at hand.
    double density(double eta, double p, double q) const
    {
        return kind == PsychometricModel::Probit ? normalDensity(eta) : p * q;
    }
};

struct Point {
    double t;
    double n;
    double k;
};

/// The binomial log-likelihood without its constant; −inf where a level's
/// answers have probability 0 (or NaN), which every step-halving comparison
/// then rejects.
double logLikelihood(const Model& model, const std::vector<Point>& points, double a, double b)
{
    double sum = 0;
    for (const Point& point : points) {
        const double eta = a + b * point.t;
        if (point.k > 0)
            sum += point.k * exactLog(model.cdf(eta));
        if (point.n - point.k > 0)
            sum += (point.n - point.k) * exactLog(model.cdf(-eta));
    }
    return sum;
}

/// The score vector (gradient) and the expected information at (a, b).
struct Scores {
    double g0 = 0, g1 = 0;
    double i00 = 0, i01 = 0, i11 = 0;
    double determinant() const { return i00 * i11 - i01 * i01; }
};

Scores scores(const Model& model, const std::vector<Point>& points, double a, double b)
{
    Scores s;
    for (const Point& point : points) {
        const double eta = a + b * point.t;
        const double p = model.cdf(eta);
        const double q = model.cdf(-eta); // not 1 − p: keeps its accuracy in the tail
        if (p == 0 || q == 0)
            continue; // so far out that the level weighs nothing
        const double d = model.density(eta, p, q);
        // ∂/∂η of k log p + (n − k) log q, and n F′² / (p q), in forms that
        // neither cancel nor underflow in the tails.
        const double r = point.k * (d / p) - (point.n - point.k) * (d / q);
        const double w = point.n * (d / p) * (d / q);
        s.g0 += r;
        s.g1 += r * point.t;
        s.i00 += w;
        s.i01 += w * point.t;
        s.i11 += w * point.t * point.t;
    }
    return s;
}

/// Levels sorted by x, those of equal x pooled; a message when one is bad.
std::optional<std::string> pooled(std::span<const PsychometricLevel> levels,
                                  std::vector<PsychometricLevel>& out)
{
    for (const PsychometricLevel& level : levels) {
        if (!(level.x > -1e300 && level.x < 1e300))
            return "a level's x is not a finite number";
        if (level.n < 1 || level.k < 0 || level.k > level.n)
            return "a level needs at least 1 presentation and k between 0 and n";
    }
    out.assign(levels.begin(), levels.end());
    std::stable_sort(out.begin(), out.end(), [](const auto& l, const auto& r) { return l.x < r.x; });
    std::vector<PsychometricLevel> merged;
    for (const PsychometricLevel& level : out) {
        if (!merged.empty() && merged.back().x == level.x) {
            merged.back().n += level.n;
            merged.back().k += level.k;
        } else {
            merged.push_back(level);
        }
    }
    out = std::move(merged);
    return std::nullopt;
}

double proportion(const PsychometricLevel& level)
{
    return static_cast<double>(level.k) / level.n;
}

std::optional<double> interpolated50(const std::vector<PsychometricLevel>& levels)
{
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const double p0 = proportion(levels[i]);
        const double p1 = proportion(levels[i + 1]);
        if (p0 == p1 || (p0 - 0.5) * (p1 - 0.5) > 0)
            continue;
        return levels[i].x + (0.5 - p0) / (p1 - p0) * (levels[i + 1].x - levels[i].x);
    }
    return std::nullopt;
}

/// Why no finite maximum exists, if none does. A finite one exists exactly
/// when the "longer" and "shorter" answers overlap: some "shorter" lies above
/// some "longer" and some "longer" above some "shorter".
std::optional<std::string> separation(const std::vector<PsychometricLevel>& levels)
{
    const auto anyLonger = [](const auto& l) { return l.k > 0; };
    const auto anyShorter = [](const auto& l) { return l.k < l.n; };
    const auto firstLonger = std::find_if(levels.begin(), levels.end(), anyLonger);
    const auto firstShorter = std::find_if(levels.begin(), levels.end(), anyShorter);
    if (firstLonger == levels.end())
        return "not estimable: every answer was \"shorter\"";
    if (firstShorter == levels.end())
        return "not estimable: every answer was \"longer\"";
    const double lowestLonger = firstLonger->x;
    const double lowestShorter = firstShorter->x;
    const double highestLonger = std::find_if(levels.rbegin(), levels.rend(), anyLonger)->x;
    const double highestShorter = std::find_if(levels.rbegin(), levels.rend(), anyShorter)->x;
    if (highestShorter <= lowestLonger || highestLonger <= lowestShorter)
        return "not estimable: the answers change from \"shorter\" to \"longer\" in one step "
               "(complete separation)";
    return std::nullopt;
}

/// Where the iteration starts: the n-weighted least-squares line η = a + b t
/// through F⁻¹((k + ½)/(n + 1)), which is defined at every level, whatever
/// its p.
struct Line {
    double a;
    double b;
};

Line startingLine(const Model& model, const std::vector<Point>& points)
{
    double sw = 0, st = 0, sy = 0;
    for (const Point& point : points) {
        sw += point.n;
        st += point.n * point.t;
        sy += point.n * model.quantile((point.k + 0.5) / (point.n + 1));
    }
    const double tMean = st / sw;
    const double yMean = sy / sw;
    double stt = 0, sty = 0;
    for (const Point& point : points) {
        const double y = model.quantile((point.k + 0.5) / (point.n + 1));
        stt += point.n * (point.t - tMean) * (point.t - tMean);
        sty += point.n * (point.t - tMean) * (y - yMean);
    }
    const double b = sty / stt; // stt > 0: at least 3 distinct levels
    return {yMean - b * tMean, b};
}

} // namespace

PsychometricFit fitPsychometric(std::span<const PsychometricLevel> levels, PsychometricModel kind)
{
    PsychometricFit fit;
    if (auto fault = pooled(levels, fit.levels)) {
        fit.message = *fault;
        return fit;
    }
    if (fit.levels.size() < 3) {
        fit.message = "a fit needs at least 3 levels; these trials have " + std::to_string(fit.levels.size());
        return fit;
    }
    for (std::size_t i = 1; i < fit.levels.size(); ++i)
        if (proportion(fit.levels[i]) < proportion(fit.levels[i - 1]))
            fit.fallsAt.push_back(fit.levels[i].x);
    fit.interpolated50 = interpolated50(fit.levels);
    if (auto why = separation(fit.levels)) {
        fit.outcome = FitOutcome::NotEstimable;
        fit.message = *why;
        return fit;
    }

    const Model model{kind};
    const double c = (fit.levels.front().x + fit.levels.back().x) / 2;
    const double h = (fit.levels.back().x - fit.levels.front().x) / 2;
    std::vector<Point> points;
    for (const PsychometricLevel& level : fit.levels)
        points.push_back({(level.x - c) / h, static_cast<double>(level.n), static_cast<double>(level.k)});

    auto [a, b] = startingLine(model, points);

    bool converged = false;
    for (fit.iterations = 1; fit.iterations <= kMaxIterations; ++fit.iterations) {
        const Scores s = scores(model, points, a, b);
        const double det = s.determinant();
        if (!(det > 0))
            break;
        const double da = (s.i11 * s.g0 - s.i01 * s.g1) / det;
        const double db = (s.i00 * s.g1 - s.i01 * s.g0) / det;
        // Step halving: never accept a step that lowers the likelihood.
        const double before = logLikelihood(model, points, a, b);
        double lambda = 1;
        for (int i = 0; i < kMaxHalvings; ++i, lambda /= 2)
            if (logLikelihood(model, points, a + lambda * da, b + lambda * db) >= before)
                break;
        a += lambda * da;
        b += lambda * db;
        const auto small = [](double step, double value) {
            return (step < 0 ? -step : step) <= kTolerance * (1 + (value < 0 ? -value : value));
        };
        if (small(lambda * da, a) && small(lambda * db, b)) {
            converged = true;
            break;
        }
    }
    if (!converged || b == 0) {
        fit.outcome = FitOutcome::NotConverged;
        fit.iterations = std::min(fit.iterations, kMaxIterations);
        fit.message = "the fit did not converge (" + std::to_string(fit.iterations) + " steps)";
        return fit;
    }

    // η = a + b (x − c)/h is 0 at x = c − h a / b; F⁻¹(0.75) = −F⁻¹(0.25).
    fit.outcome = FitOutcome::Fitted;
    fit.mean = c - h * a / b;
    fit.scale = h / b;
    fit.pse = fit.mean;
    const double z75 = model.quantile(0.75);
    fit.x25 = fit.mean - fit.scale * z75;
    fit.x75 = fit.mean + fit.scale * z75;
    fit.dl = (fit.x75 - fit.x25) / 2;
    fit.falling = b < 0;
    // Delta method: var(PSE) = ∇ᵀ I⁻¹ ∇ with ∇ = (∂PSE/∂a, ∂PSE/∂b).
    const Scores s = scores(model, points, a, b);
    const double det = s.determinant();
    const double ga = -h / b;
    const double gb = h * a / (b * b);
    const double variance = (ga * ga * s.i11 - 2 * ga * gb * s.i01 + gb * gb * s.i00) / det;
    fit.pseStandardError = std::sqrt(variance);
    return fit;
}

} // namespace ml::summary
