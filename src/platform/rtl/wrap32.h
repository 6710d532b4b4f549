#pragma once

#include <cstdint>

// The settings are 32-bit integers whose arithmetic wraps (a setting of
// 2147483647 plus one is -2147483648). Signed overflow is undefined in C++, so
// every such operation goes through unsigned arithmetic, which wraps by
// definition, and converts back (modular since C++20).
namespace ml {

constexpr std::int32_t wrapAdd(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapSub(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t wrapMul(std::int32_t a, std::int32_t b) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

/// Keeps the low 32 bits of a wider result, as an assignment to a 32-bit
/// integer does.
constexpr std::int32_t wrapTo32(std::int64_t value) noexcept
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

} // namespace ml
