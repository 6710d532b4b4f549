// One draw pass against the bare clear of the 600 × 400 bitmap it starts with.
// Targets: the default pass within 1.2× the clear, an extreme pass (pen widths
// 2147483647, lengths ±2147483647) within 20×.
#include "platform/canvas/picture.h"
#include "ratio_reporter.h"
#include "stimulus/draw_pass.h"
#include "support/table_setting_source.h"

#include <benchmark/benchmark.h>

namespace {

using ml::Setting;

// Times two loops over a 600 × 400 picture: clear paints one white rectangle, while drawPass runs
// the whole of drawStimulus. Each picture is made before its loop, so creating it stays out of the
// measured time. The drawPass cases differ only in the setting source bound at registration, and
// main hands the run to runWithRatios.
void clear(benchmark::State& state)
{
    ml::Picture picture(600, 400);
    ml::Canvas& canvas = picture.canvas();
    for (auto _ : state) {
        canvas.SetBrushColor(ml::clWhite);
        canvas.SetPenColor(ml::clNone);
        canvas.Rectangle(0, 0, 600, 400);
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}

void drawPass(benchmark::State& state, const ml::test::TableSettingSource& source)
{
    ml::Picture picture(600, 400);
    for (auto _ : state) {
        ml::drawStimulus(source, picture);
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}

ml::test::TableSettingSource defaults()
{
    return {};
}

// The sign of length reaches S, the shaft and the fins alike, while the widths stay at the maximum
// and the gap stays negative.
ml::test::TableSettingSource extreme(std::int32_t figureType, std::int32_t length)
{
    ml::test::TableSettingSource s;
    s.type = figureType;
    s.S = length;
    s.set(Setting::ShaftLength, std::to_string(length))
        .set(Setting::ShaftWidth, "2147483647")
        .set(Setting::FillGray, "128")
        .set(Setting::FrameWidth, "2147483647")
        .set(Setting::FinWidth, "2147483647")
        .set(Setting::FinLength, std::to_string(length))
        .set(Setting::FinAngle, "33")
        .set(Setting::Gap, "-2147483647");
    return s;
}

} // namespace

// This name must match the one main passes to runWithRatios, or no ratios are printed.
BENCHMARK(clear)->Name("baseline");
BENCHMARK_CAPTURE(drawPass, defaults_stacked, defaults());
BENCHMARK_CAPTURE(drawPass, extreme_stacked_plus, extreme(0, 2147483647));
// One above the lowest int32, so that it is the exact negation of the plus case.
BENCHMARK_CAPTURE(drawPass, extreme_stacked_minus, extreme(0, -2147483647));
BENCHMARK_CAPTURE(drawPass, extreme_brentano_plus, extreme(1, 2147483647));
BENCHMARK_CAPTURE(drawPass, extreme_brentano_minus, extreme(1, -2147483647));

int main(int argc, char** argv)
{
    return ml::bench::runWithRatios(argc, argv, "baseline");
}
