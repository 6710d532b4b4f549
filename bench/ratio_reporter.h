#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace ml::bench {

/// Runs the registered benchmarks and prints, after the usual table, each
/// benchmark's time per iteration divided by the baseline's (the benchmark
/// named `baseline`; with repetitions, their medians). Always returns 0: a
/// ratio measured on a busy machine is information, not a test verdict.
int runWithRatios(int argc, char** argv, const std::string& baseline);

} // namespace ml::bench
