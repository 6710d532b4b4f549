#include "platform/rtl/extended.h"
#include "platform/rtl/round_pack.h"

namespace ml {
namespace {

// The instruction's pi/2: pi cut to 66 significant bits, 0xC90FDAA22168C234C × 2^-67.
// Reduced arguments are multiples of 2^-67 beside it.
constexpr uint128 kHalfPi = (uint128{0xC90FDAA22168C234} << 4) | 0xC;
constexpr int kHalfPiScale = 67;

/// |x| = k × pi/2 + r with |r| ≤ pi/4 and pi the instruction's: the quadrant k
/// mod 4 and r = ±magnitude × 2^-scale, exactly.
struct Reduced {
    unsigned quadrant = 0;
    bool negative = false;
    uint128 magnitude = 0;
    int scale = 0;
};

Reduced reduce(const Extended& x)
{
    // Below 1/8 there is nothing to reduce, and the value keeps all its bits.
    if (x.exponent < -(kHalfPiScale - 63))
        return {0, false, x.significand, 63 - x.exponent};
    // In units of 2^-67, |x| is the significand followed by exponent + 4 zero
    // bits. Dividing by pi/2 one bit at a time, as the x87's partial remainder
    // does, keeps the remainder below 2^69 however large x is (x < 2^63) and
    // leaves it exact; of the quotient only its last two bits matter.
    uint128 rest = x.significand; // < 2^64 < pi/2 in these units
    unsigned quotient = 0;
    for (int bit = 0; bit < x.exponent + (kHalfPiScale - 63); ++bit) {
        rest <<= 1;
        quotient <<= 1;
        if (rest >= kHalfPi) {
            rest -= kHalfPi;
            quotient |= 1;
        }
    }
    // Past pi/4 the next multiple of pi/2 is nearer: r turns negative.
    if (2 * rest > kHalfPi)
        return {(quotient + 1) & 3, true, kHalfPi - rest, kHalfPiScale};
    return {quotient & 3, false, rest, kHalfPiScale};
}

// Fixed point: r² and the reciprocals in Q0.128, the series in Q1.127.
constexpr uint128 kOne = uint128{1} << 127;
constexpr Extended kOneExtended{false, 0, std::uint64_t{1} << 63};

/// 1 / (n × (n + 1)) in Q0.128, for the Horner steps of the two series.
constexpr uint128 reciprocalOfPair(unsigned n)
{
    return ~uint128{0} / (static_cast<std::uint64_t>(n) * (n + 1));
}

/// The Taylor series of sin(r)/r (first = 2) or cos r (first = 1) in
/// z = r², by Horner from the back: h ← 1 − z·h / (n (n + 1)) with
/// n = 2k + first − 2, that is the steps 2·3, 4·5, … or 1·2, 3·4, …
/// Fifteen steps leave the dropped terms below 2^-128 for |r| ≤ pi/4, and
/// each step loses less than 2^-126 to truncation: about 120 good bits.
uint128 series(uint128 rSquared, unsigned first)
{
    constexpr unsigned kSteps = 15;
    uint128 h = kOne;
    for (unsigned k = kSteps; k >= 1; --k)
        h = kOne - mulHigh(mulHigh(rSquared, h), reciprocalOfPair(2 * k + first - 2));
    return h;
}

/// sin r or cos r of the reduced argument, rounded once to 64 bits.
Extended evaluate(const Reduced& r, bool sine)
{
    if (r.magnitude == 0)
        return sine ? Extended{r.negative, 0, 0} : kOneExtended;
    // r = normalized × 2^(t − 128), normalized with bit 127 set.
    const int leading = countLeadingZeros(r.magnitude);
    const uint128 normalized = r.magnitude << leading;
    const int t = 128 - r.scale - leading; // ≤ 0: r < 1
    const int squareShift = -2 * t;
    const uint128 rSquared = squareShift >= 128 ? 0 : mulHigh(normalized, normalized) >> squareShift;
    if (sine) // r × (sin r / r) = mulHigh(normalized, series) × 2^(t − 127)
        return roundPackNearestEven(r.negative, t, mulHigh(normalized, series(rSquared, 2)), false);
    return roundPackNearestEven(false, 0, series(rSquared, 1), false);
}

Extended negate(Extended v)
{
    v.negative = !v.negative;
    return v;
}

/// Zero, and arguments of 2^63 or more, which the instructions leave unreduced.
bool returnedAsItIs(const Extended& x)
{
    return x.significand == 0 || x.exponent >= 63;
}

Extended magnitudeOf(Extended x)
{
    x.negative = false;
    return x;
}

} // namespace

Extended Sin(Extended x)
{
    // sin ±0 = ±0; at 2^63 and beyond the instruction leaves its operand as it is.
    if (returnedAsItIs(x))
        return x;
    const Reduced r = reduce(magnitudeOf(x));
    // sin(k·pi/2 + r) by quadrant: sin r, cos r, −sin r, −cos r; odd in x.
    const Extended s = evaluate(r, r.quadrant % 2 == 0);
    return (r.quadrant >= 2) != x.negative ? negate(s) : s;
}

Extended Cos(Extended x)
{
    if (x.significand == 0)
        return kOneExtended;
    if (x.exponent >= 63)
        return x;
    const Reduced r = reduce(magnitudeOf(x));
    // cos(k·pi/2 + r) by quadrant: cos r, −sin r, −cos r, sin r; even in x.
    const Extended c = evaluate(r, r.quadrant % 2 == 1);
    return r.quadrant == 1 || r.quadrant == 2 ? negate(c) : c;
}

} // namespace ml
