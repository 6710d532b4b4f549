// A batch of 1000 default stimuli written as BMP files against writing 1000
// ready-made BMP-sized buffers to the same folder the same way (a complete
// new file, flushed, renamed over the old one): what drawing, encoding and
// reading the CSV file add to the file writes themselves.
//
// --images=N sets another count (the suite's quick run uses a few).
#include "export/file_sink.h"
#include "export/replace_file.h"
#include "ratio_reporter.h"
#include "render/batch.h"
#include "render/console.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int images = 1000;
constexpr std::size_t kBmpBytes = 720054;

/// The n-th stimulus file in the folder.
std::string stimulusFile(const ml::test::TempFolder& folder, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "stimulus%04d.bmp", n);
    return folder / name;
}

void writeBuffers(benchmark::State& state)
{
    const ml::test::TempFolder folder;
    const std::vector<std::uint8_t> bytes(kBmpBytes, 0xFF);
    for (auto _ : state)
        for (int i = 0; i < images; ++i)
            if (ml::replaceFile(stimulusFile(folder, i), bytes, ml::systemFileSink()) != ml::ReplaceResult::Replaced)
                state.SkipWithError("a write failed");
}

void batchOfDefaults(benchmark::State& state)
{
    const ml::test::TempFolder folder;
    const std::string csv = folder.path() + "/stimuli.csv";
    {
        std::ofstream out(csv);
        out << "output\n";
        for (int i = 0; i < images; ++i)
            out << stimulusFile(folder, i) << '\n';
    }
    // Not a terminal: no progress line; good rows print nothing.
    ml::render::Console console(stderr, false);
    for (auto _ : state)
        if (ml::render::runBatch(csv, console) != 0)
            state.SkipWithError("the batch failed");
}

} // namespace

BENCHMARK(writeBuffers)->Name("baseline");
BENCHMARK(batchOfDefaults)->Name("batch_of_default_bmp");

int main(int argc, char** argv)
{
    // Takes our own option out before the library sees the rest.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--images="))
            images = std::atoi(argv[i] + 9);
        else
            argv[kept++] = argv[i];
    }
    return ml::bench::runWithRatios(kept, argv, "baseline");
}
