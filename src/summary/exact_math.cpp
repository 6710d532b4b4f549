// Each function is a short argument reduction followed by a series whose
// terms are literal constants (the nearest doubles to the rationals named
// beside them), summed in a fixed order: the same operations in every build,
// so the same bits.
#include "summary/exact_math.h"

#include <cmath> // std::sqrt only: IEEE square root is correctly rounded
#include <cstdint>
#include <cstring>
#include <limits>

namespace ml::summary {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ln 2 split so that k × kLn2Hi is exact for every |k| < 2¹¹ (kLn2Hi has 32
// significant bits): reducing by whole multiples of ln 2 then loses nothing.
constexpr double kLn2Hi = 6.93147180369123816490e-01;
constexpr double kLn2Lo = 1.90821492927058770002e-10;
constexpr double kInvLn2 = 1.4426950408889634;
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kInvSqrt2Pi = 0.3989422804014327; // 1/√(2π)

// The bits of a double and back (std::bit_cast is not in every build's
// library).
std::uint64_t bitsOf(double value) noexcept
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits) noexcept
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

/// 2^k for k in [−1022, 1023], made from the exponent's bits.
double powerOfTwo(int k) noexcept
{
    return fromBits(static_cast<std::uint64_t>(k + 1023) << 52);
}

/// v × 2^k for k in [−1100, 2046], rounded once: a result below the normal
/// range is reached by an exact step and a single rounding one.
double scaled(double v, int k) noexcept
{
    if (k > 1023) {
        v *= powerOfTwo(1023);
        k -= 1023;
    }
    if (k < -1022)
        return v * powerOfTwo(k + 60) * powerOfTwo(-60);
    return v * powerOfTwo(k);
}

/// Φ(−t) for t ≥ 2.5 by Laplace's continued fraction for the Mills ratio,
/// Φ(−t) = φ(t) / (t + 1/(t + 2/(t + 3/(t + …)))), evaluated from depth 80
/// backwards. It converges faster the larger t is; at t = 2.5, 80 levels leave
/// an error below 1e−15 relative, and the value keeps its relative accuracy
/// however deep the tail, where 1 − (something near 1) would not.
double normalUpperTail(double t) noexcept
{
    double fraction = t;
    for (int k = 80; k >= 1; --k)
        fraction = t + k / fraction;
    return normalDensity(t) / fraction;
}

} // namespace

double exactExp(double x) noexcept
{
    if (x != x)
        return x;
    if (x > 709.782712893384)
        return kInfinity;
    if (x < -745.1332191019412)
        return 0.0;
    // x = k ln 2 + r with |r| ≤ ln 2 / 2, so e^x = 2^k e^r.
    const double t = x * kInvLn2;
    const int k = static_cast<int>(t < 0 ? t - 0.5 : t + 0.5);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    // Taylor's series to r¹³/13!: at |r| ≤ 0.347 the first term left out is
    // below 4e−18, under a tenth of a unit in the last place of e^r.
    double p = 1.6059043836821613e-10;  // 1/13!
    p = 2.08767569878681e-09 + r * p;   // 1/12!
    p = 2.505210838544172e-08 + r * p;  // 1/11!
    p = 2.755731922398589e-07 + r * p;  // 1/10!
    p = 2.7557319223985893e-06 + r * p; // 1/9!
    p = 2.48015873015873e-05 + r * p;   // 1/8!
    p = 0.0001984126984126984 + r * p;  // 1/7!
    p = 0.001388888888888889 + r * p;   // 1/6!
    p = 0.008333333333333333 + r * p;   // 1/5!
    p = 0.041666666666666664 + r * p;   // 1/4!
    p = 0.16666666666666666 + r * p;    // 1/3!
    p = 0.5 + r * p;                    // 1/2!
    p = 1.0 + r * p;
    p = 1.0 + r * p;
    return scaled(p, k);
}

double exactLog(double x) noexcept
{
    if (x != x || x == kInfinity)
        return x;
    if (x < 0)
        return kNaN;
    if (x == 0)
        return -kInfinity;
    // x = m 2^e with m in (√½, √2], read from the bits (a subnormal x is
    // first made normal by an exact 2⁵⁴).
    int e = 0;
    if (x < 0x1p-1022) {
        x *= 0x1p54;
        e = -54;
    }
    const std::uint64_t bits = bitsOf(x);
    e += static_cast<int>(bits >> 52) - 1023;
    double m = fromBits((bits & 0x000fffffffffffffULL) | (1023ULL << 52));
    if (m > kSqrt2) {
        m *= 0.5;
        e += 1;
    }
    // log m = 2 artanh s = 2(s + s³/3 + s⁵/5 + …) with s = (m − 1)/(m + 1);
    // |s| ≤ 0.1716, so s² ≤ 0.0295 and the terms to s²³/23 leave out less
    // than 1e−18 relative. m − 1 is exact (Sterbenz).
    const double f = m - 1.0;
    const double s = f / (2.0 + f);
    const double s2 = s * s;
    double p = 0.043478260869565216;   // 1/23
    p = 0.047619047619047616 + s2 * p; // 1/21
    p = 0.05263157894736842 + s2 * p;  // 1/19
    p = 0.058823529411764705 + s2 * p; // 1/17
    p = 0.06666666666666667 + s2 * p;  // 1/15
    p = 0.07692307692307693 + s2 * p;  // 1/13
    p = 0.09090909090909091 + s2 * p;  // 1/11
    p = 0.1111111111111111 + s2 * p;   // 1/9
    p = 0.14285714285714285 + s2 * p;  // 1/7
    p = 0.2 + s2 * p;                  // 1/5
    p = 0.3333333333333333 + s2 * p;   // 1/3
    const double logM = (s + s) + (s + s) * (s2 * p);
    return e * kLn2Hi + (e * kLn2Lo + logM);
}

double normalDensity(double z) noexcept
{
    return exactExp(-0.5 * (z * z)) * kInvSqrt2Pi;
}

double normalCdf(double z) noexcept
{
    if (z != z)
        return z;
    if (z <= -2.5)
        return normalUpperTail(-z);
    if (z >= 2.5)
        return 1.0 - normalUpperTail(z);
    // Φ(z) = ½ + φ(z)(z + z³/3 + z⁵/(3·5) + z⁷/(3·5·7) + …): every term has
    // the sign of z, so nothing cancels inside the sum, and at |z| < 2.5 it
    // has settled to the last bit within 30 terms.
    const double z2 = z * z;
    double sum = z;
    double term = z;
    for (int n = 0; n < 100; ++n) {
        term = term * z2 / (2 * n + 3);
        const double next = sum + term;
        if (next == sum)
            break;
        sum = next;
    }
    return 0.5 + normalDensity(z) * sum;
}

double normalQuantile(double p) noexcept
{
    if (!(p >= 0 && p <= 1))
        return kNaN;
    if (p == 0)
        return -kInfinity;
    if (p == 1)
        return kInfinity;
    if (p == 0.5)
        return 0.0;
    if (p > 0.5)
        return -normalQuantile(1.0 - p); // 1 − p is exact here (Sterbenz)
    // A start within 4.5e−4 for every p ≤ ½ (Hastings' rational form in
    // t = √(−2 log p), Abramowitz and Stegun 26.2.23), then three of Halley's
    // steps on Φ(z) − p, each of which roughly cubes the relative error:
    // 4.5e−4 → 1e−10 → below a unit in the last place.
    const double t = std::sqrt(-2.0 * exactLog(p));
    const double numerator = 2.515517 + t * (0.802853 + t * 0.010328);
    const double denominator = 1.0 + t * (1.432788 + t * (0.189269 + t * 0.001308));
    double z = numerator / denominator - t;
    for (int step = 0; step < 3; ++step) {
        const double density = normalDensity(z);
        if (density == 0)
            break;
        const double u = (normalCdf(z) - p) / density;
        z = z - u / (1.0 + 0.5 * z * u);
    }
    return z;
}

double logistic(double z) noexcept
{
    if (z != z)
        return z;
    if (z >= 0)
        return 1.0 / (1.0 + exactExp(-z));
    const double e = exactExp(z); // no overflow, and relative accuracy as z → −∞
    return e / (1.0 + e);
}

double logit(double p) noexcept
{
    if (!(p >= 0 && p <= 1))
        return kNaN;
    return exactLog(p / (1.0 - p)); // −inf at 0, and p/0 = +inf at 1
}

} // namespace ml::summary
