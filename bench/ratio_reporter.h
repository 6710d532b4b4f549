#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace ml::bench {

/// Runs the registered benchmarks and prints, after the usual table, each
/// benchmark's time per iteration divided by the baseline's (a benchmark whose
/// name is `baseline`). Returns 0, or 1 when a benchmark named in `limits`
/// exceeded its ratio — but only when `enforce` is set, since timing on a busy
/// machine is no test verdict.
int runWithRatios(int argc, char** argv, const std::string& baseline);

} // namespace ml::bench
