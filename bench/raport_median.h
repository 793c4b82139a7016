#pragma once

// The benchmarks' console table, which also keeps one time per benchmark ("name" or
// "name/argument"): its median when repeated, else its only run. A program prints its
// ratios from these after the run.
//
// A benchmark that times its iterations through czasIteracji() also gets its very first
// iteration printed beside that time: the library runs a benchmark a few times before the
// runs it reports, and a cost paid only the first time (what a user meets once after
// opening a project) would otherwise never show.

#include <benchmark/benchmark.h>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace raport_median {

// The first iteration's time, in seconds, of the benchmark running now; negative until it
// has one.
inline double& pierwszyPrzebieg()
{
    static double sekundy = -1;
    return sekundy;
}

} // namespace raport_median

// The manual time of one iteration; the first one of each benchmark is kept for the report.
inline void czasIteracji(benchmark::State& state, double sekundy)
{
    state.SetIterationTime(sekundy);
    if (raport_median::pierwszyPrzebieg() < 0)
        raport_median::pierwszyPrzebieg() = sekundy;
}

class RaportMedian : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& przebiegi) override
    {
        ConsoleReporter::ReportRuns(przebiegi);
        std::string nazwa;
        double czas = 0;
        benchmark::TimeUnit jednostka = benchmark::kNanosecond;
        bool mediana = false;
        for (const Run& r : przebiegi)
            if (r.aggregate_name.empty() || r.aggregate_name == "median") {
                nazwa = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
                czas = r.GetAdjustedRealTime();
                jednostka = r.time_unit;
                mediana = !r.aggregate_name.empty();
                czasy_[nazwa] = czas;
            }
        double& pierwszy = raport_median::pierwszyPrzebieg();
        if (pierwszy >= 0 && !nazwa.empty()) {
            const double wJednostce = pierwszy * benchmark::GetTimeUnitMultiplier(jednostka);
            pierwsze_[nazwa] = wJednostce;
            GetOutputStream() << "  " << nazwa << ": first run " << wJednostce << ' '
                              << benchmark::GetTimeUnitString(jednostka) << ", " << (mediana ? "median " : "mean ")
                              << czas << ' ' << benchmark::GetTimeUnitString(jednostka) << ", first / "
                              << (mediana ? "median " : "mean ") << (czas > 0 ? wJednostce / czas : 0.0) << '\n';
        }
        pierwszy = -1;
    }

    // In the benchmark's time unit; 0 for one that did not run.
    double czas(const std::string& nazwa) const
    {
        const auto it = czasy_.find(nazwa);
        return it == czasy_.end() ? 0.0 : it->second;
    }

    // The first iteration, in the same unit; 0 for one that did not run or kept none.
    double pierwszyCzas(const std::string& nazwa) const
    {
        const auto it = pierwsze_.find(nazwa);
        return it == pierwsze_.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> czasy_;
    std::map<std::string, double> pierwsze_;
};
