#include "ratio_reporter.h"

#include <cstdio>
#include <map>
#include <vector>

namespace ml::bench {
namespace {

// Collects the per-iteration real time of every run while passing everything
// on to the normal console output.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name
                = run.run_type == Run::RT_Aggregate ? run.run_name.str() : run.benchmark_name();
            times_[name] = run.GetAdjustedRealTime();
        }
    }

    const std::map<std::string, double>& times() const { return times_; }

private:
    std::map<std::string, double> times_;
};

} // namespace

int runWithRatios(int argc, char** argv, const std::string& baseline)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& times = reporter.times();
    const auto base = times.find(baseline);
    if (base == times.end() || base->second <= 0) {
        std::printf("no baseline '%s' measured\n", baseline.c_str());
        return 0;
    }
    std::printf("\nRatio to %s (%.1f us):\n", baseline.c_str(), base->second / 1000.0);
    // Small shares (a fin vector of a draw pass) keep three significant digits.
    for (const auto& [name, time] : times) {
        const double ratio = time / base->second;
        std::printf(ratio < 0.1 ? "  %-40s %9.3gx\n" : "  %-40s %9.2fx\n", name.c_str(), ratio);
    }
    return 0;
}

} // namespace ml::bench
