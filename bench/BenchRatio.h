#pragma once
// The main of a benchmark that compares two of its benchmarks: runs those the command line asks for, printed
// as usual, and gives the time per iteration of each of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

enum class Clock { Real, Cpu };

struct Ratio {
    double numerator = 0, denominator = 0;
    double value() const { return numerator / denominator; }
};

// Keeps each benchmark's time per iteration by its function name.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    explicit RatioReporter(Clock clock) : clock_(clock) {}
    std::map<std::string, double, std::less<>> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                times[r.run_name.function_name] =
                    clock_ == Clock::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

  private:
    Clock clock_;
};

// Runs the benchmarks, then each pair's ratio (numerator, denominator): nullopt, with a line saying so,
// when either of a pair was filtered out or failed.
inline std::vector<std::optional<Ratio>> RunWithRatios(
    int argc, char** argv, const std::vector<std::pair<std::string_view, std::string_view>>& pairs,
    Clock clock) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(clock);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::vector<std::optional<Ratio>> out;
    for (auto [numerator, denominator] : pairs) {
        auto a = reporter.times.find(numerator);
        auto b = reporter.times.find(denominator);
        if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) {
            std::printf("ratio %.*s / %.*s: not measured (run both benchmarks)\n",
                        static_cast<int>(numerator.size()), numerator.data(),
                        static_cast<int>(denominator.size()), denominator.data());
            out.emplace_back();
            continue;
        }
        out.push_back(Ratio{a->second, b->second});
    }
    return out;
}

inline std::optional<Ratio> RunWithRatio(int argc, char** argv, std::string_view numerator,
                                         std::string_view denominator, Clock clock) {
    return RunWithRatios(argc, argv, {{numerator, denominator}}, clock).front();
}

}  // namespace bench
