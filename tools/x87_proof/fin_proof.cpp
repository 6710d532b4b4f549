// Compares the integer model of the x87 arithmetic (platform/rtl/extended.h)
// with the instructions themselves, on this processor: the fin vector of
// every pair in three sets, and the raw sine and cosine of every angle.
//
//   x87_fin_proof           the full sweep (minutes)
//   x87_fin_proof --sample  a seeded sample of each set (seconds), for the suite
//
// Exit status 0 when every fin vector is identical and no sine or cosine is
// more than one unit in the last place apart; 1 otherwise.
#include "x87.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/uint128.h"
#include "stimulus/figure_geometry.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace ml {
namespace {

struct Tally {
    std::uint64_t vectors = 0;
    std::uint64_t vectorMismatches = 0;
    std::uint64_t values = 0;  // raw sines and cosines compared
    std::uint64_t lastBit = 0; // one unit in the last place apart
    std::uint64_t beyondLastBit = 0;
};

/// Position of a value on the number line of extended values, so that
/// neighbours differ by one.
__extension__ typedef __int128 int128;
int128 ordinal(const Extended& v)
{
    if (v.significand == 0)
        return 0;
    const int128 magnitude
        = (static_cast<int128>(v.exponent + 32768) << 63) + (v.significand - (uint128{1} << 63));
    return v.negative ? -magnitude : magnitude;
}

void compareRaw(const Extended& model, const Extended& instruction, Tally& tally, const char* what,
                std::int32_t angle)
{
    ++tally.values;
    if (model == instruction)
        return;
    const int128 distance = ordinal(model) - ordinal(instruction);
    if (distance == 1 || distance == -1) {
        ++tally.lastBit;
        return;
    }
    ++tally.beyondLastBit;
    std::printf("  %s of angle %d: model %c0x%016llX p%d, instruction %c0x%016llX p%d\n", what, angle,
                model.negative ? '-' : '+', static_cast<unsigned long long>(model.significand),
                model.exponent, instruction.negative ? '-' : '+',
                static_cast<unsigned long long>(instruction.significand), instruction.exponent);
}

/// One angle's argument and its sine and cosine, by the instructions.
struct InstructionAngle {
    x87::Register sin;
    x87::Register cos;
};

InstructionAngle byInstructions(std::int32_t angle, Tally& tally)
{
    const x87::Register a = x87::div(x87::mul(x87::load(angle), x87::fromModel(kPi)), x87::load(180));
    const Extended modelA = divRoundNearestEven(mulRoundNearestEven(toExtended(angle), kPi), toExtended(180));
    if (!(x87::toModel(a) == modelA)) {
        ++tally.beyondLastBit;
        std::printf("  argument of angle %d differs\n", angle);
    }
    const InstructionAngle result{x87::sin(a), x87::cos(a)};
    compareRaw(Sin(modelA), x87::toModel(result.sin), tally, "sine", angle);
    compareRaw(Cos(modelA), x87::toModel(result.cos), tally, "cosine", angle);
    return result;
}

void compareVector(std::int32_t length, std::int32_t angle, const InstructionAngle& instruction, Tally& tally)
{
    ++tally.vectors;
    const x87::Register l = x87::load(length);
    // Assigning the 64-bit integer to a 32-bit one keeps its low 32 bits.
    const auto low32
        = [](std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); };
    const FinVector expected{low32(x87::round(x87::mul(l, instruction.cos))),
                             low32(x87::round(x87::mul(l, instruction.sin)))};
    const FinVector model = finVector(length, angle);
    if (model == expected)
        return;
    if (++tally.vectorMismatches <= 20)
        std::printf("  length %d angle %d: model (%d, %d), instructions (%d, %d)\n", length, angle, model.dx,
                    model.dy, expected.dx, expected.dy);
}

void report(const char* name, const Tally& t)
{
    const double values = t.values == 0 ? 1.0 : static_cast<double>(t.values);
    std::printf(
        "%s: %llu fin vectors, %llu differ; %llu sines and cosines, %llu differ in the last bit "
        "(%.3f %%), %llu by more\n",
        name, static_cast<unsigned long long>(t.vectors), static_cast<unsigned long long>(t.vectorMismatches),
        static_cast<unsigned long long>(t.values), static_cast<unsigned long long>(t.lastBit),
        100.0 * static_cast<double>(t.lastBit) / values, static_cast<unsigned long long>(t.beyondLastBit));
    std::fflush(stdout);
}

/// (a) every angle |a| ≤ maxAngle with every length |l| ≤ maxLength.
Tally smallAngles(std::int32_t maxAngle, std::int32_t maxLength, std::int32_t lengthStep)
{
    Tally t;
    for (std::int32_t angle = -maxAngle; angle <= maxAngle; ++angle) {
        const InstructionAngle instruction = byInstructions(angle, t);
        for (std::int32_t length = -maxLength; length <= maxLength; length += lengthStep)
            compareVector(length, angle, instruction, t);
    }
    return t;
}

/// (b) angles that are multiples of 30° but not of 90°, where products lie
/// nearest to halves, with every odd length of either sign.
Tally nearHalves(std::int32_t maxAngle, std::int32_t maxLength, std::int32_t angleStep)
{
    Tally t;
    for (std::int32_t angle = -maxAngle / 30 * 30; angle <= maxAngle; angle += angleStep) {
        if (angle % 90 == 0)
            continue;
        const InstructionAngle instruction = byInstructions(angle, t);
        for (std::int32_t length = 1; length <= maxLength; length += 2) {
            compareVector(length, angle, instruction, t);
            compareVector(-length, angle, instruction, t);
        }
    }
    return t;
}

/// (c) seeded random pairs over the whole 32-bit range.
Tally randomPairs(std::uint64_t count, std::uint64_t seed)
{
    Tally t;
    std::mt19937_64 random(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto bits = random();
        const auto length = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
        const auto angle = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
        compareVector(length, angle, byInstructions(angle, t), t);
    }
    return t;
}

} // namespace
} // namespace ml

int main(int argc, char** argv)
{
    using namespace ml;
    const bool sample = argc > 1 && std::strcmp(argv[1], "--sample") == 0;
    x87::useExtendedPrecision();

    // The sample thins each set (every 97th length, every 31st near-half
    // angle, fewer random pairs); the full sweep takes them all.
    const Tally a = sample ? smallAngles(720, 10000, 97) : smallAngles(720, 10000, 1);
    report(sample ? "(a) |angle| <= 720, every 97th |length| <= 10000"
                  : "(a) |angle| <= 720, |length| <= 10000",
           a);
    const Tally b = sample ? nearHalves(100000, 2001, 930) : nearHalves(100000, 20001, 30);
    report(sample ? "(b) every 31st angle 30k but not 90k, |angle| <= 100000, odd |length| <= 2001"
                  : "(b) angles 30k but not 90k, |angle| <= 100000, odd |length| <= 20001",
           b);
    const Tally c = randomPairs(sample ? 200000 : 10000000, 20261215);
    report(sample ? "(c) 200000 random 32-bit pairs" : "(c) 10000000 random 32-bit pairs", c);

    const bool identical = a.vectorMismatches + b.vectorMismatches + c.vectorMismatches == 0;
    const bool withinLastBit = a.beyondLastBit + b.beyondLastBit + c.beyondLastBit == 0;
    std::printf("%s\n",
                identical && withinLastBit ? "model and instructions agree"
                                           : "MODEL AND INSTRUCTIONS DISAGREE");
    return identical && withinLastBit ? 0 : 1;
}
