// Judging two slot sets against each other, as the drawing and every window do: whether the
// second set gives way to the first, and why, for sets of a few slots and for the thousands a
// saw file may hold. Each iteration asks about a saw not asked about before (a value of each of
// its parts moved by a millionth of a thousandth of an inch), so that no remembered answer is used.
#include "HeavySaws.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/drawing/DrawingFit.h"
#include "features/export/EntryOutline.h"
#include "features/export/SawExport.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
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

// The refusals of the reports whose limits are searched: each repetition asks about a saw not
// asked about before (its diameter moved by a millionth of a thousandth of an inch), and the
// refusal names its limit, as a window tells it.
enum class Named { SecondSetEntered, SecondSetDrawn, FirstSetOwn, Bore };

void BM_NamedLimit(benchmark::State& state, SawData saw, SlotSet set, double bore, Named rule) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    const double diameter = saw.Diameter;
    int asked = 0;
    for (auto _ : state) {
        saw.Diameter = diameter + 1e-9 * ++asked;
        switch (rule) {
        case Named::SecondSetEntered: {
            SawData before = saw;
            before.SlotSet[1].Number = 0;
            benchmark::DoNotOptimize(SlotSetEntryFault(before, 1, set));
            break;
        }
        case Named::SecondSetDrawn:
            benchmark::DoNotOptimize(SlotSetDrawingFault(saw, 1));
            break;
        case Named::FirstSetOwn:
            benchmark::DoNotOptimize(SlotSetFault(saw, set));
            break;
        case Named::Bore: {
            BoreData b = saw.Bore;
            b.BoreDiameter = bore;
            benchmark::DoNotOptimize(BoreEntryFault(saw, b));
            break;
        }
        }
    }
}

SlotSet SlotsOf(std::int16_t style, std::int16_t number, double hole, double width, double placed,
                double start, double hook) {
    SlotSet s{};
    s.Style = style;
    s.Sets = 2;
    s.Number = number;
    s.HoleDiameter = hole;
    s.Width = width;
    s.StartAngle = start;
    s.HookAngle = hook;
    (style == SimpleSlot || style == QuietSlot ? s.TotalLength : s.BoltCircle) = placed;
    return s;
}

struct NamedLimitCases {
    static void add(const char* name, const SawData& saw, const SlotSet& set, double bore, Named rule) {
        benchmark::RegisterBenchmark((std::string("BM_NamedLimit/") + name).c_str(), BM_NamedLimit, saw, set,
                                     bore, rule)
            ->Unit(benchmark::kMillisecond);
    }
    NamedLimitCases() {
        const SawData hundred = Reported("quiet-then-simple-100in.saw");
        add("outside_over_bore_100in", hundred,
            SlotsOf(OutsideSlot, 13, 0.193, 0.101, 39.754, 2.864, -12.343), 0, Named::SecondSetEntered);
        add("outside_among_pinholes", Reported("quiet-pinholes-clear.saw"),
            SlotsOf(OutsideSlot, 7, 0.253, 0.215, 15.780, 5.108, 7.827), 0, Named::SecondSetEntered);
        const SawData inBore = Reported("none-fits-said-outside-set2-w92_00212.saw");
        add("outside_in_bore_drawn", inBore, inBore.SlotSet[1], 0, Named::SecondSetDrawn);
        add("outside_in_bore_entered", inBore, inBore.SlotSet[1], 0, Named::SecondSetEntered);
        SlotSet simple = SlotsOf(SimpleSlot, 12, 1.4022, 0.2058, 0.2437, 0, 24.952);
        simple.Sets = 1;
        add("simple_shortest_refused_7in", Reported("square-back-7in.saw"), simple, 0, Named::FirstSetOwn);
        SawData keyed = Reported("keyed-bore-limit-names-reach-20in-bore5.saw");
        keyed.Bore.BoreDiameter = 4;
        add("keyed_bore_under_slots", keyed, {}, 5, Named::Bore);
        add("keyed_bore_beyond_blade", keyed, {}, 19, Named::Bore);
        add("bore_over_pinholes_and_slots", inBore, {}, 16.3, Named::Bore);
    }
};

const NamedLimitCases kNamedLimitCases;

// An entry with the last word: a value of each part entered at its door, timed three ways: its
// rules alone, the door (the rules, then the export's own outline check of the saw with the value
// in place), and that outline check alone. The door costs its rules and no more than the check on
// top. Each iteration enters a value not entered before into the part it asks about; `fresh`
// moves the blade's diameter too, so that nothing is remembered, as for a program just started.
enum class Door { SlotSet, Bore, Keyway, Pinhole };
enum class Timed { Rules, Door, Check };

void BM_Entry(benchmark::State& state, SawData saw, Door door, Timed timed, bool fresh) {
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    const SawData was = saw;
    int asked = 0;
    for (auto _ : state) {
        const double by = 1e-9 * ++asked;
        if (fresh)
            saw.Diameter = was.Diameter + by;
        SawData after = saw;
        switch (door) {
        case Door::SlotSet: {
            SlotSet entered = saw.SlotSet[0];
            entered.StartAngle += by;
            after.SlotSet[0] = entered;
            if (timed == Timed::Rules)
                benchmark::DoNotOptimize(SlotSetEntryFault(saw, 0, entered));
            else if (timed == Timed::Door)
                benchmark::DoNotOptimize(JudgeSlotSetEntry(saw, 0, entered));
            break;
        }
        case Door::Bore: {
            BoreData entered = saw.Bore;
            entered.BoreDiameter -= by;
            after.Bore = entered;
            if (timed == Timed::Rules)
                benchmark::DoNotOptimize(BoreEntryFault(saw, entered));
            else if (timed == Timed::Door)
                benchmark::DoNotOptimize(JudgeBoreEntry(saw, entered));
            break;
        }
        case Door::Keyway: {
            KeywaySet entered = saw.KeywaySet[0];
            entered.Width += by;
            after.KeywaySet[0] = entered;
            if (timed == Timed::Rules)
                benchmark::DoNotOptimize(KeywayEntryFault(saw, 0, entered, KeywayValue::Width));
            else if (timed == Timed::Door)
                benchmark::DoNotOptimize(JudgeKeywayEntry(saw, 0, entered, KeywayValue::Width));
            break;
        }
        case Door::Pinhole: {
            PinholeSet entered = saw.PinholeSet[0];
            entered.Diameter += by;
            after.PinholeSet[0] = entered;
            if (timed == Timed::Rules)
                benchmark::DoNotOptimize(PinholeSetFault(saw, 0, entered, PinholeValue::Diameter));
            else if (timed == Timed::Door)
                benchmark::DoNotOptimize(JudgePinholeEntry(saw, 0, entered, PinholeValue::Diameter));
            break;
        }
        }
        if (timed == Timed::Check)
            benchmark::DoNotOptimize(CheckSawOutline(after));
    }
}

struct EntryCases {
    EntryCases() {
        const std::pair<const char*, Door> doors[] = {
            {"slot_set", Door::SlotSet}, {"bore", Door::Bore}, {"keyway_width", Door::Keyway},
            {"pinhole_diameter", Door::Pinhole}};
        const std::pair<const char*, Timed> ways[] = {
            {"rules", Timed::Rules}, {"door", Timed::Door}, {"check", Timed::Check}};
        for (const char* file : {"two-simple-sets-1365-48in.saw", "simple-and-outside-1365-48in.saw",
                                 "quiet-then-simple-100in.saw", "control-seat-16in.saw"})
            for (const auto& [door, which] : doors)
                for (const bool fresh : {false, true})
                    for (const auto& [way, timed] : ways)
                        benchmark::RegisterBenchmark((std::string("BM_Entry/") + file + "/" + door +
                                                      (fresh ? "/fresh/" : "/entered/") + way)
                                                         .c_str(),
                                                     BM_Entry, Reported(file), which, timed, fresh)
                            ->Unit(benchmark::kMillisecond);
    }
};

const EntryCases kEntryCases;

} // namespace
