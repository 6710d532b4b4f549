/*
 * Runs one x87 instruction per call through inline assembly, on values held as plain Register
 * structs. Each operation loads its operands from memory images and pops its result into another,
 * so the x87 stack is left as it was found between calls. Only the control word carries over:
 * useExtendedPrecision must come first on the thread, since the rounding in mul, div and round
 * follows it.
 */
#include "x87.h"

#include <cstring>

namespace ml::x87 {
namespace {

// Every operand travels through memory as the 10-byte register image, so no
// compiler rounding or long double convention comes between the instructions.
struct alignas(16) Image {
    unsigned char bytes[16] = {};
};

Image toImage(const Register& r)
{
    Image image;
    std::memcpy(image.bytes, &r.significand, 8);
    std::memcpy(image.bytes + 8, &r.signAndExponent, 2);
    return image;
}

Register fromImage(const Image& image)
{
    Register r;
    std::memcpy(&r.significand, image.bytes, 8);
    std::memcpy(&r.signAndExponent, image.bytes + 8, 2);
    return r;
}

} // namespace

void useExtendedPrecision()
{
    const std::uint16_t control = 0x037F;
    asm volatile("fldcw %0" : : "m"(control));
}

Register load(std::int32_t value)
{
    Image out;
    asm volatile("fildl %1\n\tfstpt %0" : "=m"(out) : "m"(value));
    return fromImage(out);
}

Register mul(Register a, Register b)
{
    const Image x = toImage(a), y = toImage(b);
    Image out;
    asm volatile("fldt %1\n\tfldt %2\n\tfmulp\n\tfstpt %0" : "=m"(out) : "m"(x), "m"(y));
    return fromImage(out);
}

Register div(Register a, Register b)
{
    const Image x = toImage(a), y = toImage(b);
    Image out;
    // AT&T's fdivrp with the divisor on top computes st(1) ÷ st(0).
    asm volatile("fldt %1\n\tfldt %2\n\tfdivrp\n\tfstpt %0" : "=m"(out) : "m"(x), "m"(y));
    return fromImage(out);
}

Register sin(Register x)
{
    const Image in = toImage(x);
    Image out;
    // fsin and fcos need |x| below 2^63; beyond that they leave the operand unchanged.
    asm volatile("fldt %1\n\tfsin\n\tfstpt %0" : "=m"(out) : "m"(in));
    return fromImage(out);
}

Register cos(Register x)
{
    const Image in = toImage(x);
    Image out;
    asm volatile("fldt %1\n\tfcos\n\tfstpt %0" : "=m"(out) : "m"(in));
    return fromImage(out);
}

std::int64_t round(Register x)
{
    const Image in = toImage(x);
    std::int64_t out = 0;
    // Rounds by the control word's mode, so under nearest-even 2.5 gives 2 and 3.5 gives 4.
    asm volatile("fldt %1\n\tfistpll %0" : "=m"(out) : "m"(in));
    return out;
}

Register fromModel(const Extended& value)
{
    // Zero needs a biased exponent of 0; adding the bias would make an invalid encoding.
    if (value.significand == 0)
        return {0, static_cast<std::uint16_t>(value.negative ? 0x8000 : 0)};
    // For 1.0, exponent 0 becomes 0x3FFF, and 0xBFFF with the sign for -1.0.
    const auto biased = static_cast<std::uint16_t>(value.exponent + 16383);
    return {value.significand, static_cast<std::uint16_t>((value.negative ? 0x8000 : 0) | biased)};
}

Extended toModel(const Register& value)
{
    const bool negative = (value.signAndExponent & 0x8000) != 0;
    // Zero gets exponent 0 here, not -16383, and keeps its sign.
    if (value.significand == 0)
        return {negative, 0, 0};
    return {negative, (value.signAndExponent & 0x7FFF) - 16383, value.significand};
}

} // namespace ml::x87
