#pragma once

#include "platform/rtl/extended.h"
#include "platform/rtl/uint128.h"

namespace ml {

/// Packs (-1)^negative × bits × 2^(exponent − 127) into an extended value,
/// rounding to 64 significant bits once, to nearest, ties to even. sticky says
/// that nonzero bits lie below the 128 given (it only matters for ties).
Extended roundPackNearestEven(bool negative, std::int32_t exponent, uint128 bits, bool sticky);

} // namespace ml
