// Judging two slot sets against each other, as the drawing and every window do: whether the
// second set gives way to the first, and why, for sets of a few slots and for the thousands a
// saw file may hold. Each iteration asks about a saw not asked about before (its general data
// changed), so that no remembered answer is used.
#include "HeavySaws.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/DrawingRoom.h"
#include "features/FeatureLimits.h"
#include "features/SlotGeneration.h"
#include "geometry/TeethEntities.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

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

// Every hole rule a window asks, on saws of thousands of slots, each iteration about a saw not
// asked about before: the blade's diameter moved by a millionth of a thousandth of an inch, so
// that every part is drawn anew and no answer is remembered from the one before.
namespace {

enum class Rule { SlotEntered, SetDrawn, SecondSetEntered, BorePinholes, KeywayWidth, PinholeDiameter, TeethLimit };

void BM_HoleRule(benchmark::State& state, SawData saw, Rule rule) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    const double diameter = saw.Diameter;
    int asked = 0;
    for (auto _ : state) {
        saw.Diameter = diameter + 1e-9 * ++asked;
        switch (rule) {
        case Rule::SlotEntered:
            benchmark::DoNotOptimize(SlotSetEntryFault(saw, 0, saw.SlotSet[0]));
            break;
        case Rule::SecondSetEntered:
            benchmark::DoNotOptimize(SlotSetEntryFault(saw, 1, saw.SlotSet[1]));
            break;
        case Rule::SetDrawn:
            benchmark::DoNotOptimize(SlotSetDrawingFault(saw, 1));
            break;
        case Rule::BorePinholes:
            benchmark::DoNotOptimize(BorePinholesFault(saw, saw.Bore));
            break;
        case Rule::KeywayWidth:
            benchmark::DoNotOptimize(KeywayPinholesFault(saw, 0, saw.KeywaySet[0], KeywayValue::Width));
            break;
        case Rule::PinholeDiameter:
            benchmark::DoNotOptimize(PinholeSetFault(saw, 0, saw.PinholeSet[0], PinholeValue::Diameter));
            break;
        case Rule::TeethLimit:
            benchmark::DoNotOptimize(MostTeethDrawn(saw));
            break;
        }
    }
}

// The 48 in saw of 2,730 teeth with its bore, four keyways and three pinhole sets, its two slot
// sets made of `first` and `second` styles, of `number` slots each.
SawData StylePair(std::int16_t first, std::int16_t second, std::int16_t number) {
    SawData saw = Reported("two-simple-sets-1365-48in.saw");
    saw.SlotSet[0].Style = first;
    saw.SlotSet[1].Style = second;
    saw.SlotSet[0].Number = saw.SlotSet[1].Number = number;
    return saw;
}

struct HoleRuleCases {
    HoleRuleCases() {
        const std::pair<const char*, Rule> rules[] = {
            {"slot_entered", Rule::SlotEntered},       {"second_set_entered", Rule::SecondSetEntered},
            {"set_drawn", Rule::SetDrawn},             {"bore_pinholes", Rule::BorePinholes},
            {"keyway_width", Rule::KeywayWidth},       {"pinhole_diameter", Rule::PinholeDiameter},
            {"teeth_limit", Rule::TeethLimit}};
        const char* files[] = {"two-simple-sets-1365-48in.saw", "two-simple-sets-36in-1440T.saw",
                               "simple-and-outside-1365-48in.saw", "quiet-then-simple-100in.saw",
                               "control-seat-16in.saw"};
        for (const char* file : files)
            for (const auto& [name, rule] : rules)
                benchmark::RegisterBenchmark((std::string("BM_HoleRule/") + file + "/" + name).c_str(),
                                             BM_HoleRule, Reported(file), rule)
                    ->Unit(benchmark::kMillisecond);
        // The same pair of 1,440 teeth at 2,730 teeth.
        SawData fine = Reported("two-simple-sets-36in-1440T.saw");
        fine.NumTeeth = kMaxOutlineTeeth;
        for (const auto& [name, rule] : rules)
            benchmark::RegisterBenchmark((std::string("BM_HoleRule/36in-2730T/") + name).c_str(), BM_HoleRule,
                                         fine, rule)
                ->Unit(benchmark::kMillisecond);
        const std::pair<const char*, std::int16_t> styles[] = {
            {"simple", SimpleSlot}, {"outside", OutsideSlot}, {"inside", InsideSlot}, {"quiet", QuietSlot}};
        for (const std::int16_t number : {std::int16_t{1365}, std::int16_t{2730}})
            for (const auto& [a, first] : styles)
                for (const auto& [b, second] : styles)
                    for (const auto& [name, rule] : rules)
                        if (rule != Rule::TeethLimit)
                            benchmark::RegisterBenchmark((std::string("BM_HoleRule/pair_") + a + "_" + b + "_" +
                                                          std::to_string(number) + "/" + name)
                                                             .c_str(),
                                                         BM_HoleRule, StylePair(first, second, number), rule)
                                ->Unit(benchmark::kMillisecond);
    }
};

const HoleRuleCases kHoleRuleCases;

} // namespace
