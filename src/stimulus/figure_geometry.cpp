#include "stimulus/figure_geometry.h"

#include "platform/rtl/extended.h"
#include "platform/rtl/wrap32.h"

namespace ml {

std::int32_t roundHalf(std::int32_t value)
{
    // Halving is exact in extended precision, so only the tie needs a rule: an
    // odd value's half lies between floor and floor + 1, and goes to the even one.
    // (>> on a negative value floors, as C++20 defines it.)
    const std::int32_t floorHalf = value >> 1;
    const bool tie = (value & 1) != 0;
    return tie && (floorHalf & 1) != 0 ? floorHalf + 1 : floorHalf;
}

FigureGeometry deriveGeometry(const StimulusSettings& s)
{
    FigureGeometry g;
    g.B = wrapAdd(s.ShaftLength, 1);
    g.C = wrapAdd(s.ShaftThickness, 1);
    g.X0 = wrapSub(300, roundHalf(g.B));
    g.Y0 = wrapSub(200, roundHalf(g.C));
    g.H = roundHalf(s.StackGap);
    g.frameColor = GrayToColor(s.FrameGray);
    g.fillColor = GrayToColor(s.FillGray);
    g.finColor = GrayToColor(s.FinGray);
    return g;
}

FinVector finVector(std::int32_t finLength, std::int32_t finAngleDegrees)
{
    // The product angle × pi comes first and the division second: with pi in
    // extended precision this decides which side of a half the results fall on
    // (fin length 51 at 60 degrees gives dx 25, not 26).
    const Extended a
        = divRoundNearestEven(mulRoundNearestEven(toExtended(finAngleDegrees), kPi), toExtended(180));
    const Extended length = toExtended(finLength);
    // |length × cos a| reaches 2^31 (length -2^31 at 180 degrees), one past
    // the largest 32-bit value: it wraps like any 32-bit assignment.
    return {wrapTo32(Round(mulRoundNearestEven(length, Cos(a)))),
            wrapTo32(Round(mulRoundNearestEven(length, Sin(a))))};
}

} // namespace ml
