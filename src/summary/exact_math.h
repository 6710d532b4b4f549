#pragma once

// The elementary functions the summary's statistics use, computed from IEEE
// basic operations alone (+, −, ×, ÷, comparisons and the exponent's bits),
// never the C library's: each build's library rounds its own way, and the
// figures must come out the same in every build. exp, log and the logistic
// are within 4e-16 relative; the normal functions within 1e-13 (rounding of
// z², and the series' cancellation just above z = −2.5); the tests hold them
// to literal values within 1e-12. The summary prints four decimals.

namespace ml::summary {

/// e^x. +inf above 709.78, 0 below −745.13 (subnormal results in between
/// are rounded once); NaN stays NaN.
double exactExp(double x) noexcept;

/// The natural logarithm. −inf at 0 (either sign), +inf at +inf, NaN below 0
/// and for NaN; subnormal arguments are exact.
double exactLog(double x) noexcept;

/// The standard normal density, e^(−z²/2)/√(2π); 0 beyond |z| ≈ 38.6.
double normalDensity(double z) noexcept;

/// Φ(z), the standard normal distribution function, in [0, 1]. Accurate
/// relative to its value in the lower tail (Φ(−37) ≈ 5.7e−300 is not 0), so
/// 1 − Φ(z) is best taken as Φ(−z). 0 at −inf, 1 at +inf, NaN for NaN.
double normalCdf(double z) noexcept;

/// Φ⁻¹(p), the z with Φ(z) = p: −inf at 0, +inf at 1, NaN outside [0, 1].
double normalQuantile(double p) noexcept;

/// The logistic function 1/(1 + e^(−z)), in [0, 1]; accurate relative to its
/// value for z < 0, so 1 − logistic(z) is best taken as logistic(−z).
double logistic(double z) noexcept;

/// Its inverse, log(p/(1 − p)): −inf at 0, +inf at 1, NaN outside [0, 1].
double logit(double p) noexcept;

} // namespace ml::summary
