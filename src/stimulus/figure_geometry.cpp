#include "stimulus/figure_geometry.h"

#include "platform/rtl/extended_math.h"
#include "platform/rtl/wrap32.h"

namespace ml {

std::int32_t roundHalf(std::int32_t value)
{
    // |value / 2| < 2^30: the rounded half always fits.
    return static_cast<std::int32_t>(Round(static_cast<long double>(value) / 2.0L));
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
    const long double a = (static_cast<long double>(finAngleDegrees) * kPi) / 180.0L;
    const long double length = finLength;
    // |length × cos a| reaches 2^31 (length -2^31 at 180 degrees), one past
    // the largest 32-bit value: it wraps like any 32-bit assignment.
    return {wrapTo32(Round(length * Cos(a))), wrapTo32(Round(length * Sin(a)))};
}

} // namespace ml
