// Runs the benchmarks (all of Google Benchmark's options apply) and ends with a line of `name value` for each figure.
// A benchmark states a figure by setting a counter: state.counters["frame_vs_bare_sdl"] = ratio.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

namespace {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed = failed || run.error_occurred;
            for (const auto& [name, counter] : run.counters)
                figures[name] = counter.value;
        }
    }

    std::map<std::string, double> figures;
    bool failed = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [name, value] : reporter.figures)
        fmt::print("{} {:.6g}\n", name, value);
    return reporter.failed ? 1 : 0;
}
