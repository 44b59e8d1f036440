// Designing one tooth of each style, as every keystroke in the tooth editor does, and judging
// whether the teeth can be cut, as every Send, opening and export does.
#include "HeavySaws.h"

#include "document/SawData.h"
#include "features/export/SawExport.h"
#include "features/teeth/ToothCut.h"
#include "geometry/ToothDesign.h"

#include <benchmark/benchmark.h>

#include <thread>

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

// The rule asked about a saw for the first time (on a thread of its own, which remembers no
// verdict), and asked again about the same values, as the opening, the panel and the export do
// in turn.
void BM_ToothCutFault(benchmark::State& state, const vantrel::SawData& saw, bool again) {
    for (auto _ : state) {
        if (again) {
            benchmark::DoNotOptimize(vantrel::ToothCutFault(saw));
        } else {
            std::thread([&] { benchmark::DoNotOptimize(vantrel::ToothCutFault(saw)); }).join();
        }
    }
}
BENCHMARK_CAPTURE(BM_ToothCutFault, RoundBack24in60, vantrel::bench::Teeth(24, 60), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, RefusedCoarseFlatBottom, vantrel::bench::CoarseFlatBottom(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, RefusedCoarseFlatBottomAgain, vantrel::bench::CoarseFlatBottom(), true)
    ->Unit(benchmark::kMillisecond);
// Hooks far beyond any blade's: each answered at once, the search for a clearance held to a turn.
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus1e4, vantrel::bench::FarOffHook(-1e4), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus1e14, vantrel::bench::FarOffHook(-1e14), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus1e15, vantrel::bench::FarOffHook(-1e15), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus1e17, vantrel::bench::FarOffHook(-1e17), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus2_8e168, vantrel::bench::FarOffHook(-2.8e168), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus1e300, vantrel::bench::FarOffHook(-1e300), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToothCutFault, Hook1e300, vantrel::bench::FarOffHook(1e300), false)
    ->Unit(benchmark::kMillisecond);
// The longest search a hook leaves: a whole turn of clearances, from -270.5 down.
BENCHMARK_CAPTURE(BM_ToothCutFault, HookMinus270_6, vantrel::bench::FarOffHook(-270.6), false)
    ->Unit(benchmark::kMillisecond);

// The export of the same blade, refused as Export Dxf File refuses it: the outline not built,
// and the reason, on a thread that has asked about no saw.
void BM_ExportRefusal(benchmark::State& state, const vantrel::SawData& saw) {
    for (auto _ : state) {
        std::thread([&] {
            vantrel::SawData copy = saw;
            vantrel::EntityList list;
            if (!vantrel::GenerateSawForExport(copy, list))
                benchmark::DoNotOptimize(vantrel::ExportRefusal(copy));
        }).join();
    }
}
BENCHMARK_CAPTURE(BM_ExportRefusal, RefusedCoarseFlatBottom, vantrel::bench::CoarseFlatBottom())
    ->Unit(benchmark::kMillisecond);

} // namespace
