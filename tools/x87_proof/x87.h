#pragma once

#include "platform/rtl/extended.h"

#include <cstdint>

// The real x87 instructions, one by one, for comparing the integer model of
// platform/rtl/extended.h with them. x86-64 with GCC or Clang only.
namespace ml::x87 {

/// The x87 register format in memory: 64-bit significand, then sign and
/// exponent biased by 16383.
struct Register {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
};

/// Sets the control word to 64-bit precision, round to nearest, every
/// exception masked (0x037F), the state the model stands for.
void useExtendedPrecision();

Register load(std::int32_t value);    // fild
Register mul(Register a, Register b); // fmul
Register div(Register a, Register b); // fdiv
Register sin(Register x);             // fsin
Register cos(Register x);             // fcos
std::int64_t round(Register x);       // fistp

Register fromModel(const Extended& value);
Extended toModel(const Register& value);

} // namespace ml::x87
