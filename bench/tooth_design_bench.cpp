// Designing one tooth of each style, as every keystroke in the tooth editor does.
#include "HeavySaws.h"

#include "document/SawData.h"
#include "geometry/ToothDesign.h"

#include <benchmark/benchmark.h>

namespace {

vantrel::SawData toothOfStyle(std::int16_t style) {
    vantrel::SawData s;
    s.ToothStyle = style;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.TipClearance = 0.0625;
    s.HookAngle = 20;
    s.ClearanceAngle = 10;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.3;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.4;
    s.Gullet3rdRadius = 0.2;
    s.GulletWidth = 0.5;
    s.GulletDepth = 0.6;
    s.GulletBackRadius = 0.1;
    return s;
}

void BM_CalculateTooth(benchmark::State& state) {
    const vantrel::SawData saw = toothOfStyle(static_cast<std::int16_t>(state.range(0)));
    for (auto _ : state) {
        vantrel::SawData s = saw;
        vantrel::ToothGeometry t;
        vantrel::CalculateTooth(s, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_CalculateTooth)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

// A back radius far too large: the design lowers it 0.025 at a time, 1.5 to 0.725 in 32
// passes.
void BM_CalculateToothManyPasses(benchmark::State& state) {
    vantrel::SawData saw = toothOfStyle(vantrel::RoundBack);
    saw.GulletDepth = 0;
    saw.GulletBackRadius = 1.5;
    for (auto _ : state) {
        vantrel::SawData s = saw;
        vantrel::ToothGeometry t;
        vantrel::CalculateTooth(s, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_CalculateToothManyPasses)->Unit(benchmark::kMicrosecond);

// The 24 in, 60-tooth Round Back of the example saws, its back radius stepped down 0.025 at a
// time from `backRadius` to the radius that fits (the counter "radius").
void BM_CalculateToothBackRadius(benchmark::State& state, double backRadius) {
    vantrel::SawData saw = vantrel::bench::Teeth(24, 60);
    saw.TipClearance = 0.02;
    saw.GulletRadius = 0.25;
    saw.GulletDepth = 0.55;
    saw.GulletBackRadius = backRadius;
    for (auto _ : state) {
        vantrel::SawData s = saw;
        vantrel::ToothGeometry t;
        vantrel::CalculateTooth(s, t);
        benchmark::DoNotOptimize(t);
    }
    vantrel::ToothGeometry t;
    vantrel::CalculateTooth(saw, t);
    state.counters["radius"] = saw.GulletBackRadius;
}
BENCHMARK_CAPTURE(BM_CalculateToothBackRadius, From0_75, 0.75)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateToothBackRadius, From1_0, 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalculateToothBackRadius, From1_5, 1.5)->Unit(benchmark::kMicrosecond);

} // namespace
