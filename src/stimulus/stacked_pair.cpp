#include "stimulus/stacked_pair.h"

#include "platform/canvas/canvas.h"
#include "platform/rtl/wrap32.h"
#include "stimulus/figure_blocks.h"

namespace ml {

void drawStackedPair(Canvas& canvas, const StimulusSettings& s, const FigureGeometry& g)
{
    const std::int32_t S = s.OutwardLength;
    // Shift of the outward figure's left end against the inward figure's.
    const std::int32_t O = roundHalf(wrapSub(g.B, S));

    // Outward (upper) figure: columns xa … xb, rows yu … yu2.
    const std::int32_t xa = wrapAdd(g.X0, O);
    const std::int32_t xb = wrapSub(wrapAdd(xa, S), 2);
    const std::int32_t yu = wrapSub(g.Y0, g.H);
    const std::int32_t yu2 = wrapSub(wrapAdd(yu, g.C), 2);
    // Inward (lower) figure: columns xc … xd, rows yl … yl2.
    const std::int32_t xc = g.X0;
    const std::int32_t xd = wrapSub(wrapAdd(g.X0, g.B), 2);
    const std::int32_t yl = wrapAdd(g.Y0, g.H);
    const std::int32_t yl2 = wrapSub(wrapAdd(yl, g.C), 2);

    blocks::fillSetUp(canvas, g);
    if (g.C > 2) {
        blocks::mainLineFill(canvas, xa, yu, wrapAdd(xa, S), wrapAdd(yu, g.C));
        blocks::mainLineFill(canvas, xc, yl, wrapAdd(xc, g.B), wrapAdd(yl, g.C));
    }

    blocks::finSetUp(canvas, g, s.FinWidth);
    const auto [dx, dy] = finVector(s.FinLength, s.FinAngle);
    const auto plus = [](std::int32_t a, std::int32_t b) { return wrapAdd(a, b); };
    const auto minus = [](std::int32_t a, std::int32_t b) { return wrapSub(a, b); };

    // Outward fins point away from the main line, like tails.
    blocks::fin(canvas, {xa, yu}, {minus(xa, dx), minus(yu, dy)});
    blocks::fin(canvas, {xa, yu2}, {minus(xa, dx), plus(yu2, dy)});
    blocks::fin(canvas, {xb, yu}, {plus(xb, dx), minus(yu, dy)});
    blocks::fin(canvas, {xb, yu2}, {plus(xb, dx), plus(yu2, dy)});
    // Inward fins point back over it, like arrowheads.
    blocks::fin(canvas, {xc, yl}, {plus(xc, dx), minus(yl, dy)});
    blocks::fin(canvas, {xc, yl2}, {plus(xc, dx), plus(yl2, dy)});
    blocks::fin(canvas, {xd, yl}, {minus(xd, dx), minus(yl, dy)});
    blocks::fin(canvas, {xd, yl2}, {minus(xd, dx), plus(yl2, dy)});

    if (s.FrameWidth > 0) {
        blocks::frameSetUp(canvas, g, s.FrameWidth);
        blocks::frameOutline(canvas, xa, yu, xb, yu2);
        blocks::frameOutline(canvas, xc, yl, xd, yl2);
    }
}

} // namespace ml
