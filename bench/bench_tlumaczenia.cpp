#include "core/tlumaczenia.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

// Text lookup sits under every label and every filter pass.
static void BM_Tlumacz(benchmark::State& stan)
{
    ustawJezyk("pl");
    for (auto _ : stan)
        benchmark::DoNotOptimize(tlumacz("UNKNOWN_FILE_NAME"));
}
BENCHMARK(BM_Tlumacz);

BENCHMARK_MAIN();
