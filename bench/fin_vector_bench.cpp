// One fin vector — the integer model of the x87's multiply, divide, sine,
// cosine and rounding — against one default draw pass, which computes it once.
// Target: one fin vector under 2 µs; the table gives its time, the ratio says
// what share of a draw pass it is on any machine.
#include "platform/canvas/picture.h"
#include "ratio_reporter.h"
#include "stimulus/draw_pass.h"
#include "stimulus/figure_geometry.h"
#include "support/table_setting_source.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void defaultDrawPass(benchmark::State& state)
{
    const ml::test::TableSettingSource source;
    ml::Picture picture(600, 400);
    for (auto _ : state) {
        ml::drawStimulus(source, picture);
        benchmark::DoNotOptimize(picture.bitmap().pixels().data());
    }
}

void finVector(benchmark::State& state, std::int32_t length, std::int32_t angle)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(angle);
        benchmark::DoNotOptimize(ml::finVector(length, angle));
    }
}

} // namespace

BENCHMARK(defaultDrawPass)->Name("baseline");
BENCHMARK_CAPTURE(finVector, defaults, 50, 30);
// The argument reduction divides by pi/2 one bit at a time: the largest
// angles take the most steps.
BENCHMARK_CAPTURE(finVector, many_turns, 49, 750);
BENCHMARK_CAPTURE(finVector, largest_angle, 2147483647, -2147483647 - 1);

int main(int argc, char** argv)
{
    return ml::bench::runWithRatios(argc, argv, "baseline");
}
