// Judging two slot sets against each other, as the drawing and every window do: whether the
// second set gives way to the first, and why, for sets of a few slots and for the thousands a
// saw file may hold. Each iteration asks about a saw not asked about before (a value of each of
// its parts moved by a millionth of a thousandth of an inch), so that no remembered answer is used.
#include "HeavySaws.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/drawing/DrawingFit.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/teeth/ToothCut.h"
#include "geometry/TeethEntities.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <string>
#include <utility>

using namespace vantrel;

namespace {

// `saw` with a value of each of its parts moved by `by` from `was`: the blade's diameter, and the
// bore's diameters, each keyway set's width and each pinhole set's diameter that are given.
void MoveEveryPart(SawData& saw, const SawData& was, double by) {
    const auto move = [by](double& value, double from) {
        if (from != 0)
            value = from + by;
    };
    move(saw.Diameter, was.Diameter);
    move(saw.Bore.BoreDiameter, was.Bore.BoreDiameter);
    move(saw.Bore.MajorDiameter, was.Bore.MajorDiameter);
    for (std::size_t k = 0; k < saw.KeywaySet.size(); ++k)
        move(saw.KeywaySet[k].Width, was.KeywaySet[k].Width);
    for (std::size_t p = 0; p < saw.PinholeSet.size(); ++p)
        move(saw.PinholeSet[p].Diameter, was.PinholeSet[p].Diameter);
}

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
    const SawData was = saw;
    int asked = 0;
    for (auto _ : state) {
        MoveEveryPart(saw, was, 1e-9 * ++asked);
        benchmark::DoNotOptimize(SlotSetBuilt(saw, 1));
    }
}

void BM_SecondSetNamed(benchmark::State& state, SawData saw) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    const SawData was = saw;
    int asked = 0;
    for (auto _ : state) {
        MoveEveryPart(saw, was, 1e-9 * ++asked);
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
BENCHMARK_CAPTURE(BM_SecondSetNamed, long_quiet_sets_keyways_pinholes,
                  Reported("slow-open-two-quiet-sets.saw"))
    ->Unit(benchmark::kMillisecond);

// Every hole rule a window asks, on saws of thousands of slots, each iteration about a saw not
// asked about before. `fresh`: a value of every part of the saw moved by a millionth of a
// thousandth of an inch (the blade's diameter, the bore, each keyway set's width, each pinhole
// set's diameter), so that every part is drawn anew and nothing is remembered from the iteration
// before, as for a program just started; else the value the window enters moved by as little,
// the saw it is entered into kept (the slot set's start angle, the bore, a keyway's width, a
// pinhole's diameter, the hook), as a window asks of a value typed for the first time.
namespace {

enum class Rule {
    SlotEntered,
    FirstSetDrawn,
    SetDrawn,
    SecondSetEntered,
    SecondSetStep,
    BoreEntered,
    KeywayWidth,
    PinholeDiameter,
    TeethLimit,
    TeethCut
};

void BM_HoleRule(benchmark::State& state, SawData saw, Rule rule, bool fresh) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    const SawData was = saw;
    int asked = 0;
    for (auto _ : state) {
        const double by = 1e-9 * ++asked;
        if (fresh)
            MoveEveryPart(saw, was, by);
        switch (rule) {
        case Rule::SlotEntered:
        case Rule::SecondSetEntered:
        case Rule::SecondSetStep: {
            const int index = rule == Rule::SlotEntered ? 0 : 1;
            SlotSet entered = saw.SlotSet[static_cast<std::size_t>(index)];
            if (!fresh)
                entered.StartAngle = was.SlotSet[static_cast<std::size_t>(index)].StartAngle + by;
            if (rule == Rule::SecondSetStep)
                benchmark::DoNotOptimize(SlotSetValueFault(saw, index, entered, SlotValue::StartAngle));
            else
                benchmark::DoNotOptimize(SlotSetEntryFault(saw, index, entered));
            break;
        }
        case Rule::FirstSetDrawn:
        case Rule::SetDrawn: {
            const std::size_t index = rule == Rule::FirstSetDrawn ? 0 : 1;
            if (!fresh)
                saw.SlotSet[index].StartAngle = was.SlotSet[index].StartAngle + by;
            benchmark::DoNotOptimize(SlotSetDrawingFault(saw, static_cast<int>(index)));
            break;
        }
        case Rule::BoreEntered: {
            BoreData entered = saw.Bore;
            if (!fresh)
                entered.BoreDiameter = was.Bore.BoreDiameter + by;
            benchmark::DoNotOptimize(BoreEntryFault(saw, entered));
            break;
        }
        case Rule::KeywayWidth: {
            KeywaySet entered = saw.KeywaySet[0];
            if (!fresh)
                entered.Width = was.KeywaySet[0].Width + by;
            benchmark::DoNotOptimize(KeywayEntryFault(saw, 0, entered, KeywayValue::Width));
            break;
        }
        case Rule::PinholeDiameter: {
            PinholeSet entered = saw.PinholeSet[0];
            if (!fresh)
                entered.Diameter = was.PinholeSet[0].Diameter + by;
            benchmark::DoNotOptimize(PinholeSetFault(saw, 0, entered, PinholeValue::Diameter));
            break;
        }
        case Rule::TeethLimit:
        case Rule::TeethCut:
            if (!fresh)
                saw.HookAngle = was.HookAngle + by;
            if (rule == Rule::TeethLimit)
                benchmark::DoNotOptimize(MostTeethDrawn(saw));
            else
                benchmark::DoNotOptimize(ToothCutFault(saw));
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

// The 48 in saw of a Simple and an Outside set made of variable pitch: 2,728 teeth in segments of
// two, the sets of 1,364 slots one pitch apart.
SawData VariablePitchSimpleAndOutside() {
    SawData saw = Reported("simple-and-outside-1365-48in.saw");
    saw.NumTeeth = 2728;
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 2;
    saw.General.SegmentAngle = {0.125, 0.13893, 0, 0, 0};
    saw.SlotSet[0].Number = saw.SlotSet[1].Number = 1364;
    saw.SlotSet[1].StartAngle = 360.0 / saw.NumTeeth;
    return saw;
}

struct HoleRuleCases {
    static void add(const std::string& name, const SawData& saw, Rule rule) {
        for (const bool fresh : {false, true})
            benchmark::RegisterBenchmark(("BM_HoleRule/" + name + (fresh ? "/fresh" : "/entered")).c_str(),
                                         BM_HoleRule, saw, rule, fresh)
                ->Unit(benchmark::kMillisecond);
    }
    HoleRuleCases() {
        const std::pair<const char*, Rule> rules[] = {{"slot_entered", Rule::SlotEntered},
                                                      {"first_set_drawn", Rule::FirstSetDrawn},
                                                      {"second_set_entered", Rule::SecondSetEntered},
                                                      {"second_set_step_start", Rule::SecondSetStep},
                                                      {"set_drawn", Rule::SetDrawn},
                                                      {"bore_entered", Rule::BoreEntered},
                                                      {"keyway_width", Rule::KeywayWidth},
                                                      {"pinhole_diameter", Rule::PinholeDiameter},
                                                      {"teeth_limit", Rule::TeethLimit},
                                                      {"teeth_cut", Rule::TeethCut}};
        const char* files[] = {"two-simple-sets-1365-48in.saw",
                               "two-simple-sets-36in-1440T.saw",
                               "simple-and-outside-1365-48in.saw",
                               "quiet-then-simple-100in.saw",
                               "control-seat-16in.saw",
                               "slow-outside-set2-bore-limit-34.7in-12T.saw",
                               "slow-self-overlap-1.2in-1461T.saw"};
        for (const char* file : files)
            for (const auto& [name, rule] : rules)
                add(std::string(file) + "/" + name, Reported(file), rule);
        for (const auto& [name, rule] : rules)
            add(std::string("vp-simple-and-outside-1364-48in/") + name, VariablePitchSimpleAndOutside(),
                rule);
        // The same pair of 1,440 teeth at 2,730 teeth.
        SawData fine = Reported("two-simple-sets-36in-1440T.saw");
        fine.NumTeeth = kMaxOutlineTeeth;
        for (const auto& [name, rule] : rules)
            add(std::string("36in-2730T/") + name, fine, rule);
        const std::pair<const char*, std::int16_t> styles[] = {
            {"simple", SimpleSlot}, {"outside", OutsideSlot}, {"inside", InsideSlot}, {"quiet", QuietSlot}};
        for (const std::int16_t number : {std::int16_t{1365}, std::int16_t{2730}})
            for (const auto& [a, first] : styles)
                for (const auto& [b, second] : styles)
                    for (const auto& [name, rule] : rules)
                        if (rule != Rule::TeethLimit && rule != Rule::TeethCut)
                            add(std::string("pair_") + a + "_" + b + "_" + std::to_string(number) + "/" +
                                    name,
                                StylePair(first, second, number), rule);
    }
};

const HoleRuleCases kHoleRuleCases;

// The teeth limit of every tooth style, with a seat and without: the 16 in Control tooth
// with its seat, and the example saw of each style given a seat of 0.02 by 0.02. The blade's
// diameter moves by a millionth of a thousandth of an inch at each repetition, so the limit is
// found anew each time.
void BM_TeethLimitOfStyle(benchmark::State& state, SawData saw, bool seat) {
    Settings() = AppSettings{};
    if (!seat)
        saw.Seat = kOff;
    else if (!isOn(saw.Seat)) {
        saw.Seat = kOn;
        saw.SeatWidth = saw.SeatHeight = 0.02;
    }
    const double diameter = saw.Diameter;
    int asked = 0;
    for (auto _ : state) {
        saw.Diameter = diameter + 1e-9 * ++asked;
        benchmark::DoNotOptimize(MostTeethDrawn(saw));
    }
}

struct TeethLimitCases {
    TeethLimitCases() {
        const char* files[] = {
            VANTREL_SAW_DATA "/control-seat-16in.saw", VANTREL_EXAMPLE_DATA "/square-back.saw",
            VANTREL_EXAMPLE_DATA "/round-back.saw",    VANTREL_EXAMPLE_DATA "/control-style.saw",
            VANTREL_EXAMPLE_DATA "/double-radius.saw", VANTREL_EXAMPLE_DATA "/triple-radius.saw",
            VANTREL_EXAMPLE_DATA "/flat-bottom.saw"};
        for (const char* file : files) {
            const QString path = QString::fromLatin1(file);
            const SawData saw = ReadSawFile(path).Saw;
            for (const bool seat : {true, false})
                benchmark::RegisterBenchmark(("BM_TeethLimitOfStyle/" +
                                              QFileInfo(path).baseName().toStdString() +
                                              (seat ? "/seat" : "/no_seat"))
                                                 .c_str(),
                                             BM_TeethLimitOfStyle, saw, seat)
                    ->Unit(benchmark::kMillisecond);
        }
    }
};

const TeethLimitCases kTeethLimitCases;

} // namespace
