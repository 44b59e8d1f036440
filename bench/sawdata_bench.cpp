// Baseline benchmark: copying a whole saw record, as every hand-over does.
#include "document/SawData.h"

#include <benchmark/benchmark.h>

static void BM_CopySawData(benchmark::State& state) {
    vantrel::SawData a;
    a.General.TypeOfSaw = "Edger Saw";
    for (auto _ : state) {
        vantrel::SawData b = a;
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_CopySawData);
