// Judging two slot sets against each other, as the drawing and every window do: whether the
// second set gives way to the first, and why, for sets of a few slots and for the thousands a
// saw file may hold. Each iteration asks about a saw not asked about before (its general data
// changed), so that no remembered answer is used.
#include "HeavySaws.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/FeatureLimits.h"
#include "features/SlotGeneration.h"
#include "geometry/TeethEntities.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// A 24 in Round Back of `teeth` teeth with two sets of `number` small Quiet slots, the second
// one tooth on from the first (`over`: on the first's teeth).
SawData TwoQuietSets(int teeth, std::int16_t number, bool over) {
    SawData s = bench::Teeth(24, teeth);
    s.HasSlots = kOn;
    for (int i = 0; i < 2; ++i) {
        SlotSet& q = s.SlotSet[static_cast<std::size_t>(i)];
        q.Style = QuietSlot;
        q.Sets = 2;
        q.Number = number;
        q.HoleDiameter = 0.015;
        q.TotalLength = 2;
        q.StartAngle = over ? 0 : 360.0 / teeth * i;
    }
    return s;
}

void BM_SecondSetBuilt(benchmark::State& state, int teeth, std::int16_t number, bool over) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    SawData saw = TwoQuietSets(teeth, number, over);
    for (auto _ : state) {
        ++saw.General.NumberOfSaws;
        benchmark::DoNotOptimize(SlotSetBuilt(saw, 1));
    }
}

void BM_SecondSetNamed(benchmark::State& state, SawData saw) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    for (auto _ : state) {
        ++saw.General.NumberOfSaws;
        benchmark::DoNotOptimize(SlotSetDrawingFault(saw, 1));
    }
}

// A saw file of a reported case.
SawData Reported(const char* name) {
    return ReadSawFile(QStringLiteral(VANTREL_SAW_DATA "/") + QString::fromLatin1(name)).Saw;
}

} // namespace

BENCHMARK_CAPTURE(BM_SecondSetBuilt, apart_12_of_60, 60, 12, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondSetBuilt, apart_750_of_1500, 1500, 750, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondSetBuilt, over_750_of_1500, 1500, 750, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondSetNamed, over_12_of_60, TwoQuietSets(60, 12, true))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondSetNamed, over_750_of_1500, TwoQuietSets(1500, 750, true))
    ->Unit(benchmark::kMillisecond);
// The heavy file of the opening benchmarks: two sets of 2,730 slots, one on the other.
BENCHMARK_CAPTURE(BM_SecondSetNamed, over_2730_of_2730,
                  bench::SlotSetsOverEachOther(kMaxOutlineTeeth, 0, true))
    ->Unit(benchmark::kMillisecond);
// A 100 in blade's second set of long Quiet slots on the first, alone and with the saw's keyways
// and pinholes: the total length that clears it is searched.
BENCHMARK_CAPTURE(BM_SecondSetNamed, long_quiet_sets, Reported("slow-open-two-quiet-sets-minimal.saw"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondSetNamed, long_quiet_sets_keyways_pinholes, Reported("slow-open-two-quiet-sets.saw"))
    ->Unit(benchmark::kMillisecond);
