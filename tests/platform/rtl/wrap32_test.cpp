/*
 * Checks, while compiling, that 32-bit addition, subtraction, multiplication and narrowing keep
 * the low 32 bits.
 */
#include "platform/rtl/wrap32.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

TEST(Wrap32, WrapsAtBothEnds)
{
    // Signed overflow is not allowed in a constant expression, so a plain + inside wrapAdd would
    // not compile here.
    static_assert(wrapAdd(INT32_MAX, 1) == INT32_MIN);
    static_assert(wrapSub(INT32_MIN, 1) == INT32_MAX);
    static_assert(wrapAdd(-5, 3) == -2);
    static_assert(wrapMul(255, 0x010101) == 0xFFFFFF);
    static_assert(wrapMul(256, 0x010101) == 0x01010100);
    static_assert(wrapMul(-1, 0x010101) == -65793);
    // 2^31 × 65793 - 65793 leaves 2^31 - 65793 modulo 2^32, as 65793 is odd.
    static_assert(wrapMul(INT32_MAX, 0x010101) == 0x7FFEFEFF);
    static_assert(wrapTo32(std::int64_t{1} << 32) == 0);
    static_assert(wrapTo32(-(std::int64_t{1} << 31) - 1) == INT32_MAX);
    SUCCEED();
}

} // namespace
} // namespace ml
