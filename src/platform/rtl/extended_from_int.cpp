#include "platform/rtl/extended.h"

#include <bit>

namespace ml {

Extended toExtended(std::int32_t value)
{
    if (value == 0)
        return {};
    // The magnitude of -2^31 is computed in 64 bits, where it fits.
    const std::uint64_t magnitude = value < 0
        ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
        : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return {value < 0, 63 - shift, magnitude << shift};
}

} // namespace ml
