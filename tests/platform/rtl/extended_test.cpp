/*
 * Checks the extended-precision arithmetic bit for bit: conversion, multiplication, division,
 * rounding to an integer, sine and cosine. An Extended stands for significand / 2^63 × 2^exponent
 * with the top significand bit set, except for zero: 180 is 1.40625 × 2^7, so exponent 7 and a
 * significand of 0xB4 followed by zeros. The tables chain: 30 pi from the multiplication table is
 * the dividend in the division table, and that quotient is the argument of the 30-degree sine row.
 */
#include "platform/rtl/extended.h"
#include "platform/rtl/round_pack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

namespace ml {

// googletest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below. std::dec puts the stream back to decimal before the exponent; 1 prints as
// +0x8000000000000000p0.
void PrintTo(const Extended& v, std::ostream* os)
{
    *os << (v.negative ? "-" : "+") << "0x" << std::hex << v.significand << std::dec << "p" << v.exponent;
}

namespace {

// Every expected value below is what the x87 instructions (fild, fmul, fdiv,
// fistp, fsin, fcos at 64-bit precision, round to nearest) give on x86-64.

/// A value that a double holds exactly, as an extended value: its 53 bits
/// head the 64-bit significand.
Extended exact(double v)
{
    // Zero has no leading bit to normalise, and -0.0 < 0 is false, so the sign has to come from
    // signbit.
    if (v == 0)
        return {std::signbit(v), 0, 0};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(v), &exponent); // in [1/2, 1)
    // frexp's fraction is half of the form with one bit before the point, hence exponent - 1.
    // Scaling by 2^64 lands in [2^63, 2^64), which fits 64 bits with the top one set: 3 is 0.75 ×
    // 2^2 and becomes exponent 1, significand 0xC000000000000000.
    return {v < 0, exponent - 1, static_cast<std::uint64_t>(std::ldexp(fraction, 64))};
}

constexpr std::int32_t kMin32 = -2147483647 - 1;

TEST(Extended, ConvertsEveryThirtyTwoBitIntegerExactly)
{
    const struct {
        std::int32_t value;
        Extended expected;
    } cases[] = {
        // clang-format off
        {0,           {false, 0,  0}},
        {1,           {false, 0,  0x8000000000000000}},
        {-1,          {true,  0,  0x8000000000000000}},
        {180,         {false, 7,  0xB400000000000000}},
        {2147483647,  {false, 30, 0xFFFFFFFE00000000}},
        {kMin32,      {true,  31, 0x8000000000000000}}, // its magnitude does not fit 32 bits
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(toExtended(c.value), c.expected);
    }
}

// The upper half ends in C234 and the half rounded away starts with 0xC4, above 0x80, so the
// result has to end in C235.
TEST(Extended, PiIsRoundedToTheNearestSixtyFourBitSignificand)
{
    // Pi's first 128 bits; the 65th onwards (0xC4C6…) lie above a half.
    const uint128 piBits = (uint128{0xC90FDAA22168C234} << 64) | 0xC4C6628B80DC1CD1;
    EXPECT_EQ(roundPackNearestEven(false, 1, piBits, true), kPi);
}

// In [1, 2) one ulp is 2^-63. (1 + 2^-63) × 1.5 lies 1.5 ulp past 1.5, a tie that goes to the even
// 2; three ulp times 1.5 give 4.5, which goes to 4. The square of the largest significand is 4 -
// 2^-61 + 2^-126, two steps of 2^-62 below 4, hence the final E.
TEST(Extended, MultipliesWithOneRoundingToNearestEven)
{
    const struct {
        const char* what;
        Extended a, b, product;
    } cases[] = {
        // clang-format off
        {"1.5 ulp past 1.5: tie, up to even", {false, 0, 0x8000000000000001}, {false, 0, 0xC000000000000000}, {false, 0, 0xC000000000000002}},
        {"4.5 ulp past 1.5: tie, down to even", {false, 0, 0x8000000000000003}, {false, 0, 0xC000000000000000}, {false, 0, 0xC000000000000004}},
        {"rounding carries into the exponent", {false, 0, 0xFFFFFFFFFFFFFFFF}, {false, 0, 0x8000000000000001}, {false, 1, 0x8000000000000000}},
        {"just below 4", {false, 0, 0xFFFFFFFFFFFFFFFF}, {false, 0, 0xFFFFFFFFFFFFFFFF}, {false, 1, 0xFFFFFFFFFFFFFFFE}},
        {"signs", {true, 0, 0xC000000000000000}, {true, 0, 0xC000000000000000}, {false, 1, 0x9000000000000000}},
        {"30 pi", exact(30), kPi, {false, 6, 0xBC7EDCF7FF523612}},
        {"750 pi", exact(750), kPi, {false, 11, 0x93431CA1BF783A3E}},
        {"-2^31 pi is exact", exact(-2147483648.0), kPi, {true, 32, 0xC90FDAA22168C235}},
        {"zero keeps the sign", exact(-0.0), exact(3), {true, 0, 0}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mulRoundNearestEven(c.a, c.b), c.product);
        EXPECT_EQ(mulRoundNearestEven(c.b, c.a), c.product);
    }
}

// A quotient of two 64-bit significands never falls exactly halfway between two others, so the
// table has no tie. 1/3 has the significand 0xAAAA… with two thirds of a unit left over, which
// rounds the last digit up to B.
TEST(Extended, DividesWithOneRoundingToNearest)
{
    const struct {
        const char* what;
        Extended a, b, quotient;
    } cases[] = {
        // clang-format off
        {"1/3 rounds up",       exact(1),  exact(3),   {false, -2, 0xAAAAAAAAAAAAAAAB}},
        {"2/3",                 exact(2),  exact(3),   {false, -1, 0xAAAAAAAAAAAAAAAB}},
        {"largest/3 rounds down", {false, 0, 0xFFFFFFFFFFFFFFFF}, exact(3), {false, -1, 0xAAAAAAAAAAAAAAAA}},
        {"-7/180",              exact(-7), exact(180), {true, -5, 0x9F49F49F49F49F4A}},
        {"exact",               exact(180), exact(180), {false, 0, 0x8000000000000000}},
        {"1/(1 + ulp)",         exact(1),  {false, 0, 0x8000000000000001}, {false, -1, 0xFFFFFFFFFFFFFFFE}},
        {"30 pi / 180",         {false, 6, 0xBC7EDCF7FF523612}, exact(180), {false, -1, 0x860A91C16B9B2C24}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(divRoundNearestEven(c.a, c.b), c.quotient);
    }
}

// 0.49999999999999994 is the largest double below 1/2: adding 1/2 in double arithmetic and
// truncating would give 1, not 0.
TEST(Round, TiesGoToEven)
{
    const struct {
        double value;
        std::int64_t rounded;
    } cases[] = {
        // clang-format off
        {75.5, 76}, {2.5, 2}, {-49.5, -50}, {0.5, 0}, {1.5, 2}, {-0.5, 0},
        {2.0, 2},   {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {1073741823.5, 1073741824},
        {-1073741824.0, -1073741824}, {0.0, 0}, {0.49999999999999994, 0}, {-2147483648.0, -2147483647 - 1},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Round(exact(c.value)), c.rounded);
    }
    // This is 1/2 + 2^-64, which no double holds, so exact() cannot build it; its last bit alone
    // turns the tie into a round up.
    EXPECT_EQ(Round({false, -1, 0x8000000000000001}), 1); // a hair above 1/2
}

// Values out of range give INT64_MIN whatever their sign, so a large positive number does not
// saturate at INT64_MAX. The range has to be judged on the rounded value, as the first case shows.
TEST(Round, GivesTheIntegerIndefiniteBeyondSixtyFourBits)
{
    const std::int64_t indefinite = INT64_MIN;
    EXPECT_EQ(Round({false, 62, 0xFFFFFFFFFFFFFFFF}), indefinite); // 2^63 − 1/2 rounds to 2^63
    EXPECT_EQ(Round({false, 63, 0x8000000000000000}), indefinite);
    EXPECT_EQ(Round({true, 64, 0x8000000000000000}), indefinite);
    EXPECT_EQ(Round({false, 62, 0xFFFFFFFFFFFFFFFE}), INT64_MAX);
    // The same bits as the indefinite value, here as the right answer: the result alone does not
    // tell the two apart.
    EXPECT_EQ(Round({true, 63, 0x8000000000000000}), INT64_MIN); // −2^63 itself fits
}

// For 2^-20, x^3/6 takes about 0x2AAAAB units off the end of the sine and x^2/2 takes 0x800000 off
// the cosine. 750 degrees is two turns and 30 degrees, so it gives the 30-degree bits; -750 flips
// only the sine. From 2^63 on both functions return the argument itself, far outside [-1, 1].
TEST(SinCos, MatchTheInstructions)
{
    // Arguments are the fin angles' a = (angle × pi) / 180 where given in degrees.
    const struct {
        const char* what;
        Extended x, sin, cos;
    } cases[] = {
        // clang-format off
        {"0",                 {false, 0, 0},                  {false, 0, 0},                    {false, 0, 0x8000000000000000}},
        {"-0",                {true, 0, 0},                   {true, 0, 0},                     {false, 0, 0x8000000000000000}},
        {"2^-70: sin x = x",  {false, -70, 0xC000000000000000}, {false, -70, 0xC000000000000000}, {false, 0, 0x8000000000000000}},
        {"2^-20",             {false, -20, 0x8000000000000000}, {false, -21, 0xFFFFFFFFFFD55555}, {false, -1, 0xFFFFFFFFFF800000}},
        {"1",                 exact(1),                       {false, -1, 0xD76AA47848677021},  {false, -1, 0x8A51407DA8345C92}},
        {"30 degrees",        {false, -1, 0x860A91C16B9B2C24}, {false, -1, 0x8000000000000001}, {false, -1, 0xDDB3D742C265539D}},
        // The extended pi lies 2^-64 above the instruction's pi, so sin pi = −2^-64.
        {"180 degrees = pi",  kPi,                            {true, -64, 0x8000000000000000},  {true, 0, 0x8000000000000000}},
        {"750 degrees",       {false, 3, 0xD17083BE382274F7}, {false, -1, 0x8000000000000001},  {false, -1, 0xDDB3D742C265539D}},
        {"-750 degrees",      {true, 3, 0xD17083BE382274F7},  {true, -1, 0x8000000000000001},   {false, -1, 0xDDB3D742C265539D}},
        {"10^6",              exact(1e6),                     {true, -2, 0xB332592B46C28C7F},   {false, -1, 0xEFCEFCC8369983CF}},
        {"-10^9",             exact(-1e9),                    {true, -1, 0x8BBC65741F647991},   {false, -1, 0xD67FC639B14BCF40}},
        {"just below 2^63",   {false, 62, 0xFFFFFFFFFFFFFFFF}, {false, -1, 0xE0AB9300DA6D2684}, {false, -2, 0xF56EC1E0A37C4176}},
        {"2^63: left as it is", {false, 63, 0x8000000000000000}, {false, 63, 0x8000000000000000}, {false, 63, 0x8000000000000000}},
        {"-2^64: left as it is", {true, 64, 0x8000000000000000}, {true, 64, 0x8000000000000000}, {true, 64, 0x8000000000000000}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Sin(c.x), c.sin);
        EXPECT_EQ(Cos(c.x), c.cos);
    }
}

} // namespace
} // namespace ml
