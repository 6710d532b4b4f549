#include "form/display_scale.h"

namespace ml {

int wholeScaleFactor(int dpi) noexcept
{
    // 144 dpi (150 %) is halfway between 1 and 2 and goes up to 2.
    const int factor = (dpi + kBaseDotsPerInch / 2) / kBaseDotsPerInch;
    return factor < 1 ? 1 : factor;
}

} // namespace ml
