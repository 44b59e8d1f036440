// Building the tooth outline of a whole blade, as the main window does on every edit.
#include "features/ClippedTeeth.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

SawData roundBack(double diameter, int teeth) {
    SawData saw;
    const double pitch = diameter * 3.14159265358979 / teeth;
    saw.ToothStyle = RoundBack;
    saw.Diameter = diameter;
    saw.NumTeeth = static_cast<std::int16_t>(teeth);
    saw.HookAngle = 20;
    saw.ClearanceAngle = 12;
    saw.GulletBackAngle = 20;
    saw.GulletRadius = 0.18 * pitch;
    saw.GulletBackRadius = 0.06 * pitch;
    return saw;
}

void BM_GenerateTeethRoundBack24in60(benchmark::State& state) {
    const SawData design = roundBack(24, 60);
    EntityList list;
    for (auto _ : state) {
        SawData saw = design;
        GenerateTeeth(saw, list, true);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_GenerateTeethRoundBack24in60)->Unit(benchmark::kMicrosecond);

void BM_GenerateTeethVariablePitch48in200(benchmark::State& state) {
    SawData design = roundBack(48, 200);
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

} // namespace
