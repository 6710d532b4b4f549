#include "platform/rtl/extended.h"
#include "platform/rtl/round_pack.h"

namespace ml {

Extended mulRoundNearestEven(Extended a, Extended b)
{
    const bool negative = a.negative != b.negative;
    if (a.significand == 0 || b.significand == 0)
        return {negative, 0, 0};
    // The full 128-bit product of the significands is exact: a single rounding follows.
    // a × b = product × 2^(ea + eb − 126) = product × 2^((ea + eb + 1) − 127).
    const uint128 product = static_cast<uint128>(a.significand) * b.significand;
    return roundPackNearestEven(negative, a.exponent + b.exponent + 1, product, false);
}

} // namespace ml
