#pragma once

// The benchmarks' console table, which also keeps one time per benchmark ("name" or
// "name/argument"): its median when repeated, else its only run. A program prints its
// ratios from these after the run.

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

class RaportMedian : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& przebiegi) override
    {
        ConsoleReporter::ReportRuns(przebiegi);
        for (const Run& r : przebiegi)
            if (r.aggregate_name.empty() || r.aggregate_name == "median")
                czasy_[r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args)] =
                    r.GetAdjustedRealTime();
    }

    // In the benchmark's time unit; 0 for one that did not run.
    double czas(const std::string& nazwa) const
    {
        const auto it = czasy_.find(nazwa);
        return it == czasy_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> czasy_;
};
