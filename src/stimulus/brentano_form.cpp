#include "stimulus/brentano_form.h"

#include "platform/canvas/canvas.h"
#include "platform/rtl/wrap32.h"
#include "stimulus/figure_blocks.h"

namespace ml {

void drawBrentanoForm(Canvas& canvas, const StimulusSettings& s, const FigureGeometry& g)
{
    const std::int32_t S = s.OutwardLength;
    // The junction xj = 198 + Round(FinLength / 2) stays put whatever L and S
    // are; the left end moves with L and the right end with S.
    const std::int32_t X1 = wrapSub(wrapAdd(roundHalf(s.FinLength), 200), g.B);
    const std::int32_t junctionFill = wrapSub(wrapAdd(X1, g.B), 1); // xj + 1
    const std::int32_t xj = wrapSub(junctionFill, 1);
    const std::int32_t xr = wrapAdd(xj, S);
    const std::int32_t yt = g.Y0;
    const std::int32_t yb = wrapSub(wrapAdd(g.Y0, g.C), 2);

    blocks::fillSetUp(canvas, g);
    if (g.C > 2) {
        // Under the clear pen neither fill reaches the junction column or xr.
        blocks::mainLineFill(canvas, X1, g.Y0, junctionFill, wrapAdd(g.Y0, g.C));
        blocks::mainLineFill(canvas, junctionFill, g.Y0, wrapAdd(junctionFill, S), wrapAdd(g.Y0, g.C));
    }

    blocks::finSetUp(canvas, g, s.FinWidth);
    const auto [dx, dy] = finVector(s.FinLength, s.FinAngle);
    const auto plus = [](std::int32_t a, std::int32_t b) { return wrapAdd(a, b); };
    const auto minus = [](std::int32_t a, std::int32_t b) { return wrapSub(a, b); };

    blocks::fin(canvas, {X1, yt}, {plus(X1, dx), minus(yt, dy)});
    blocks::fin(canvas, {X1, yb}, {plus(X1, dx), plus(yb, dy)});
    // The junction's fins serve both figures: arrowheads for the left one,
    // tails for the right one.
    blocks::fin(canvas, {xj, yt}, {minus(xj, dx), minus(yt, dy)});
    blocks::fin(canvas, {xj, yb}, {minus(xj, dx), plus(yb, dy)});
    blocks::fin(canvas, {xr, yt}, {plus(xr, dx), minus(yt, dy)});
    blocks::fin(canvas, {xr, yb}, {plus(xr, dx), plus(yb, dy)});

    if (s.FrameWidth > 0) {
        blocks::frameSetUp(canvas, g, s.FrameWidth);
        blocks::frameOutline(canvas, X1, yt, xj, yb);
        blocks::frameOutline(canvas, xj, yt, xr, yb);
    }
}

} // namespace ml
