// Building the tooth outline of a whole blade, as the main window does on every edit, and the
// checks the rules make of such an outline.
#include "HeavySaws.h"

#include "features/rules/ClippedTeeth.h"
#include "geometry/OutlineCheck.h"
#include "geometry/OutlineRuns.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

void BM_GenerateTeethRoundBack24in60(benchmark::State& state) {
    const SawData design = bench::Teeth(24, 60);
    EntityList list;
    for (auto _ : state) {
        SawData saw = design;
        GenerateTeeth(saw, list, true);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_GenerateTeethRoundBack24in60)->Unit(benchmark::kMicrosecond);

void BM_GenerateTeethVariablePitch48in200(benchmark::State& state) {
    SawData design = bench::Teeth(48, 200);
    design.General.VariablePitch = kOn;
    design.General.TeethPerSegment = 4;
    design.General.SegmentAngle = {1.6, 1.8, 2.0, 1.8, 0, 0, 0};
    design.General.VariableDepth = kOn;
    design.General.SegmentDepth = {0.3, 0.35, 0.4, 0.35, 0, 0, 0};
    EntityList list;
    for (auto _ : state) {
        SawData saw = design;
        GenerateTeeth(saw, list, true);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_GenerateTeethVariablePitch48in200)->Unit(benchmark::kMicrosecond);

void BM_GenerateTeeth(benchmark::State& state, const SawData& design) {
    EntityList list;
    for (auto _ : state) {
        SawData saw = design;
        GenerateTeeth(saw, list, true);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK_CAPTURE(BM_GenerateTeeth, RoundBack48in200, bench::Teeth(48, 200))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateTeeth, RoundBack240in2730, bench::Teeth(240, 2730))
    ->Unit(benchmark::kMillisecond);

// The whole check of a blade's outline (ends, rim, crossings, nesting), its count of runs, and
// whether it meets a circle inside it (the runs of both found and tried for lying inside each other).
EntityList TeethOf(const SawData& design) {
    SawData saw = design;
    EntityList list;
    GenerateTeeth(saw, list, true);
    return list;
}

void BM_CheckOutline(benchmark::State& state, const SawData& design) {
    const EntityList list = TeethOf(design);
    OutlineCutEnds cuts;
    cuts.rim = design.Diameter / 2;
    cuts.bladeCount = EntityCount(list);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckOutline(list, OutlineTolerance(), cuts));
}
BENCHMARK_CAPTURE(BM_CheckOutline, RoundBack240in2730, bench::Teeth(240, 2730))->Unit(benchmark::kMillisecond);

void BM_OutlineRunCount(benchmark::State& state, const SawData& design) {
    const EntityList list = TeethOf(design);
    const EntityRange all{0, EntityCount(list)};
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineRunCount(list, std::span(&all, 1), OutlineTolerance()));
}
BENCHMARK_CAPTURE(BM_OutlineRunCount, RoundBack240in2730, bench::Teeth(240, 2730))->Unit(benchmark::kMillisecond);

void BM_OutlinesMeet(benchmark::State& state, const SawData& design) {
    const EntityList list = TeethOf(design);
    EntityList hole = NewEntityList();
    AddEntity(hole, MakeCircle(0, 0, design.Diameter / 4));
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlinesMeet(list, hole, OutlineTolerance()));
}
BENCHMARK_CAPTURE(BM_OutlinesMeet, RoundBack240in2730, bench::Teeth(240, 2730))->Unit(benchmark::kMillisecond);

} // namespace
