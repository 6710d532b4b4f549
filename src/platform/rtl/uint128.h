#pragma once

#include <bit>
#include <cstdint>

namespace ml {

// GCC and Clang give a 128-bit unsigned integer on every target we build for
// (x86-64, MinGW-w64, aarch64, wasm32). __extension__ keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 uint128;

constexpr std::uint64_t high64(uint128 v) noexcept
{
    return static_cast<std::uint64_t>(v >> 64);
}

constexpr std::uint64_t low64(uint128 v) noexcept
{
    return static_cast<std::uint64_t>(v);
}

/// Number of leading zero bits; 128 for zero.
constexpr int countLeadingZeros(uint128 v) noexcept
{
    return high64(v) != 0 ? std::countl_zero(high64(v)) : 64 + std::countl_zero(low64(v));
}

/// The upper 128 bits of the 256-bit product a × b, truncated.
constexpr uint128 mulHigh(uint128 a, uint128 b) noexcept
{
    const uint128 p00 = static_cast<uint128>(low64(a)) * low64(b);
    const uint128 p01 = static_cast<uint128>(low64(a)) * high64(b);
    const uint128 p10 = static_cast<uint128>(high64(a)) * low64(b);
    const uint128 p11 = static_cast<uint128>(high64(a)) * high64(b);
    const uint128 middle = (p00 >> 64) + low64(p01) + low64(p10);
    return p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
}

} // namespace ml
