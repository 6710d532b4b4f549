// The default draw pass's time, without a benchmark library, so that the same
// program runs natively and as WebAssembly under Node.js; a script compares
// the two in one run (bench/web/draw_pass_ratio.mjs). Prints the fastest of
// several rounds in nanoseconds per pass: the machine's other work then weighs
// on neither.
#include "platform/canvas/picture.h"
#include "stimulus/draw_pass.h"
#include "support/table_setting_source.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

int main()
{
    const ml::test::TableSettingSource source; // the window's default texts
    ml::Picture picture(600, 400);
    constexpr int kRounds = 30;
    constexpr int kPasses = 200;
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPasses; ++i)
            ml::drawStimulus(source, picture);
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kPasses);
    }
    std::printf("%.0f\n", best);
    return picture.bitmap().pixel(300, 200) == 0x123456 ? 1 : 0; // keeps the passes
}
