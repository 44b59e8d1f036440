// The limits refusals name are true: for second slot sets, pinhole sets and round bores drawn at
// random (from a fixed seed) on a few saws, and for the reported ones, each limit named for the
// value entered, typed in one shown place on its side, is taken by every rule of the entry, one
// place past it is refused, and no value between the one entered and the limit is taken; where a
// refusal says that none fits, no value of the range is taken. The limits of the rules that ask
// the export's own outline check of a part (a lobe spline, keyways past the root of variable-pitch
// teeth, slots among the teeth they open) are asked where the windows enter them, last word and
// all.
#include "features/base/LimitSearch.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotSetEntry.h"
#include "features/rules/SlotSetOwnRules.h"

#include "document/Settings.h"
#include "features/SawFilesOfTests.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/export/EntryOutline.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vantrel::named_limits {
namespace {

using testing::SawOf;

// One value typed into an entry: the rule's refusal of a value (empty where it is taken), and
// whether the rule takes it, asked without naming a limit.
struct Entry {
    std::string name;
    std::function<QString(double)> fault;
    std::function<bool(double)> taken;
    double value = 0;
    // The range a refusal that says none fits is checked over.
    double lo = 0, hi = 0;
};

// The value typed in for a quantity a refusal names (a pinhole set's bolt circle less or plus
// its diameter, say), or nothing for a refusal that names no limit of the value entered.
using TypedFor = std::function<std::optional<std::function<double(double)>>(const QString&)>;

// The value entered for the limit "<words> must be ..." itself.
TypedFor NamedBy(const QString& words) {
    return [words](const QString& told) -> std::optional<std::function<double(double)>> {
        if (!told.contains(words + QStringLiteral(" must be ")))
            return std::nullopt;
        return [](double x) { return x; };
    };
}

double ShownUnit() {
    return std::pow(10.0, -Settings().DisplayPlaces);
}

// Every limit the refusal of the value entered names, as ExpectNamedLimitsTrue judges it.
void ExpectNamedLimitsTrue(const Entry& e, const TypedFor& typedFor) {
    SCOPED_TRACE(e.name);
    const QString told = e.fault(e.value);
    if (told.isEmpty())
        return;
    SCOPED_TRACE(told.toStdString());
    const double unit = ShownUnit();
    if (told.contains(QStringLiteral(" fit")) && told.contains(QStringLiteral("no "))) {
        for (int i = 1; i < 24; ++i) {
            const double v = e.lo + (e.hi - e.lo) * i / 24;
            EXPECT_FALSE(e.taken(v)) << "said none fits, but " << v << " is taken";
        }
        return;
    }
    const std::optional<std::function<double(double)>> at = typedFor(told);
    if (!at)
        return;
    static const QRegularExpression limit(
        QStringLiteral("(less than|more than|at most|at least) (-?[0-9,]*\\.?[0-9]+)"));
    int named = 0;
    for (auto it = limit.globalMatch(told); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString how = m.captured(1);
        const double x = m.captured(2).remove(QLatin1Char(',')).toDouble();
        const bool below = how == QStringLiteral("less than") || how == QStringLiteral("at most");
        const double step = how.startsWith(QStringLiteral("at")) ? 0 : unit;
        const double taken = (*at)(below ? x - step : x + step);
        const double past = (*at)(below ? x + unit : x - unit);
        // No pinhole this narrow: a limit the bolt circle alone can meet.
        if (!(taken > 0) || !(past > 0))
            continue;
        ++named;
        EXPECT_EQ(e.fault(taken).toStdString(), "") << "the limit typed in, " << taken;
        EXPECT_NE(e.fault(past), QString()) << "one place past the limit, " << past;
        // Nothing between the value entered and the limit is taken.
        const double to = (*at)(x);
        for (int i = 1; i < 12; ++i) {
            const double v = e.value + (to - e.value) * i / 12;
            if (std::fabs(v - to) > 1.5 * unit) {
                EXPECT_FALSE(e.taken(v)) << v << " lies before the limit, and is taken";
            }
        }
    }
}

// Draws from a fixed seed, the same on every machine.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : rng_(seed) {}
    double between(double a, double b) { return a + (b - a) * (rng_() / 4294967296.0); }
    int whole(int a, int b) { return a + static_cast<int>(rng_() % static_cast<std::uint32_t>(b - a + 1)); }

private:
    std::mt19937 rng_;
};

// Slot set 2 typed onto `saw` (set 2 as it was: none), by the value it is placed by.
Entry SecondSlotSetEntry(const std::string& name, const SawData& saw, const SlotSet& set) {
    SawData before = saw;
    before.HasSlots = kOn;
    before.SlotSet[0].Sets = 2;
    before.SlotSet[1] = {};
    const bool byLength = set.Style == SimpleSlot || set.Style == QuietSlot;
    double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
    const auto with = [=](double v) {
        SlotSet s = set;
        s.*placed = v;
        return s;
    };
    return {name,
            [=](double v) { return SlotSetEntryFault(before, 1, with(v)); },
            [=](double v) { return SlotSetEntryTakes(before, 1, with(v)); },
            set.*placed,
            0,
            saw.Diameter};
}

const char* PlacedWords(const SlotSet& set) {
    return set.Style == SimpleSlot || set.Style == QuietSlot ? "the total length" : "the bolt circle";
}

// Pinhole set `index` typed onto `saw` by `member`.
Entry PinholeEntry(const std::string& name, const SawData& saw, int index, const PinholeSet& set,
                   double PinholeSet::*member) {
    const PinholeValue entered =
        member == &PinholeSet::Diameter ? PinholeValue::Diameter : PinholeValue::BoltCircle;
    const auto fault = [=](double v) {
        PinholeSet s = set;
        s.*member = v;
        return PinholeSetFault(saw, index, s, entered);
    };
    return {name,        fault, [=](double v) { return fault(v).isEmpty(); },
            set.*member, 0.001, member == &PinholeSet::Diameter ? 2.0 : saw.Diameter};
}

// The value entered for the quantities a pinhole refusal names: the bolt circle less or plus the
// pinhole diameter, with the other of the two held.
TypedFor PinholeTypedFor(const PinholeSet& set, double PinholeSet::*member) {
    const bool byBolt = member == &PinholeSet::BoltCircle;
    const double other = byBolt ? set.Diameter : set.BoltCircle;
    return [=](const QString& told) -> std::optional<std::function<double(double)>> {
        if (told.contains(QStringLiteral("the bolt circle minus the pinhole diameter must be ")))
            return [=](double x) { return byBolt ? x + other : other - x; };
        if (told.contains(QStringLiteral("the bolt circle plus the pinhole diameter must be ")))
            return [=](double x) { return x - other; };
        if (told.contains(QString::fromLatin1(byBolt ? "the bolt circle" : "the pinhole diameter") +
                          QStringLiteral(" must be ")))
            return [](double x) { return x; };
        return std::nullopt;
    };
}

// A round bore typed onto `saw`: its limits are diameters.
Entry BoreEntry(const std::string& name, const SawData& saw, double diameter) {
    const auto fault = [=](double d) {
        BoreData b = saw.Bore;
        b.BoreStyle = RoundBore;
        b.BoreDiameter = d;
        return BoreEntryFault(saw, b);
    };
    return {name, fault, [=](double d) { return fault(d).isEmpty(); }, diameter, 0.01, saw.Diameter};
}

TypedFor BoreTypedFor() {
    return [](const QString& told) -> std::optional<std::function<double(double)>> {
        if (!told.contains(QStringLiteral("it must reach less than ")) &&
            !told.contains(QStringLiteral("The bore diameter must be at least ")))
            return std::nullopt;
        return [](double x) { return x; };
    };
}

class NamedLimits : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

// Second slot sets of every style, pinhole sets by their diameter and bolt circle, and round
// bores, drawn at random on saws with bores, keyways, pinholes and a first slot set.
TEST_F(NamedLimits, AreTakenByEveryRuleAndNothingBeforeThemIs) {
    const char* files[] = {"quiet-pinholes-clear.saw", "none-fits-said-outside-set2-w92_00212.saw",
                           "keyed-bore-limit-names-reach-20in-bore5.saw", "quiet-then-simple-100in.saw"};
    Draws draw(87);
    int refused = 0;
    for (const char* file : files) {
        const SawData saw = SawOf(file);
        const double r = saw.Diameter / 2;
        for (int k = 0; k < 24; ++k) {
            SlotSet set{};
            set.Style = static_cast<std::int16_t>(draw.whole(
                SlotStyleAllowed(saw.ToothStyle, QuietSlot) ? SimpleSlot : OutsideSlot, InsideSlot));
            set.Number = static_cast<std::int16_t>(draw.whole(1, 12));
            set.HoleDiameter = draw.between(0.1, 0.8);
            set.Width = draw.between(0.03, set.HoleDiameter);
            set.StartAngle = draw.between(0, 30);
            set.HookAngle = draw.between(-15, 15);
            set.HoleCentered = draw.whole(0, 1) ? kOn : kOff;
            set.Sets = 2;
            if (set.Style == SimpleSlot || set.Style == QuietSlot)
                set.TotalLength = draw.between(0.5, r / 2);
            else if (set.Style == OutsideSlot)
                set.BoltCircle = draw.between(0.4 * r, 1.9 * r);
            else
                set.BoltCircle = draw.between(0.2 * r, 1.6 * r), set.FaceLength = draw.between(0.3, 3);
            const std::string name = std::string(file) + ", slot set " + std::to_string(k);
            const Entry e = SecondSlotSetEntry(name, saw, set);
            refused += !e.fault(e.value).isEmpty();
            ExpectNamedLimitsTrue(e, NamedBy(QString::fromLatin1(PlacedWords(set))));
        }
        const int index = isOn(saw.HasPinholes) && saw.PinholeSet[0].Number > 0 ? 1 : 0;
        SawData pinned = saw;
        pinned.HasPinholes = kOn;
        pinned.PinholeSet[0].Sets = static_cast<std::int16_t>(index + 1);
        for (int k = 0; k < 8; ++k) {
            PinholeSet set{};
            set.Sets = static_cast<std::int16_t>(index + 1);
            set.Number = static_cast<std::int16_t>(draw.whole(1, 12));
            set.Diameter = draw.between(0.1, 1.0);
            set.BoltCircle = draw.between(0.1 * r, 1.9 * r);
            set.StartAngle = draw.between(0, 90);
            for (double PinholeSet::*member : {&PinholeSet::Diameter, &PinholeSet::BoltCircle}) {
                const Entry e = PinholeEntry(std::string(file) + ", pinhole set " + std::to_string(k), pinned,
                                             index, set, member);
                refused += !e.fault(e.value).isEmpty();
                ExpectNamedLimitsTrue(e, PinholeTypedFor(set, member));
            }
        }
        if (saw.Bore.BoreStyle == RoundBore)
            for (int k = 0; k < 6; ++k) {
                const Entry e = BoreEntry(std::string(file) + ", bore " + std::to_string(k), saw,
                                          draw.between(0.5, 1.8 * r));
                refused += !e.fault(e.value).isEmpty();
                ExpectNamedLimitsTrue(e, BoreTypedFor());
            }
    }
    // The draws hold refusals, in numbers.
    EXPECT_GT(refused, 60);
}

// The reported refusals: each names a limit every rule of its entry takes, or that none fits
// where none does, in the words given.
TEST_F(NamedLimits, TheReportedOnesAreTrue) {
    const auto slotSet = [](std::int16_t style, std::int16_t number, double hole, double width, double placed,
                            double start, double hook, Flag16 centred) {
        SlotSet s{};
        s.Style = style;
        s.Sets = 2;
        s.Number = number;
        s.HoleDiameter = hole;
        s.Width = width;
        s.StartAngle = start;
        s.HookAngle = hook;
        s.HoleCentered = centred;
        (style == SimpleSlot || style == QuietSlot ? s.TotalLength : s.BoltCircle) = placed;
        return s;
    };
    // Outside slots over the bore of a 100 in blade, a ring of pinholes beyond it on the way: told
    // the same whatever the set held before, where it stood over the pinholes, which gave way to it,
    // as where it stood nowhere.
    const SawData hundred = SawOf("quiet-then-simple-100in.saw");
    SawData held = hundred;
    held.SlotSet[1] = slotSet(OutsideSlot, 13, 0.193, 0.101, 50, 2.864, -12.343, kOff);
    ASSERT_EQ(SlotSetDrawingFault(held, 1), QString());
    ASSERT_NE(PinholeSetDrawingFault(held, 0), QString());
    for (const double bolt : {39.754, 44.5, 45.0, 64.86}) {
        const SlotSet set = slotSet(OutsideSlot, 13, 0.193, 0.101, bolt, 2.864, -12.343, kOff);
        const Entry e = SecondSlotSetEntry("100 in, Outside", hundred, set);
        ExpectNamedLimitsTrue(e, NamedBy("the bolt circle"));
        EXPECT_TRUE(e.fault(bolt).endsWith(QStringLiteral("the bolt circle must be more than 64.861")));
        EXPECT_EQ(SlotSetEntryFault(held, 1, set).toStdString(), e.fault(bolt).toStdString()) << bolt;
    }
    // Outside slots among a Quiet set's pinholes.
    ExpectNamedLimitsTrue(
        SecondSlotSetEntry("Quiet and pinholes, Outside", SawOf("quiet-pinholes-clear.saw"),
                           slotSet(OutsideSlot, 7, 0.253, 0.215, 15.780, 5.108, 7.827, kOff)),
        NamedBy("the bolt circle"));
    // Sets whose slots or pinholes slip between the members of one part in the way as the value
    // moves, far from the value typed: the narrow stretch taken there is the limit, not the
    // values past it.
    const SawData quiet = SawOf("quiet-pinholes-clear.saw");
    SawData pinned = quiet;
    pinned.PinholeSet[1] = {};
    pinned.PinholeSet[0].Sets = 2;
    const auto pinholes = [&](std::int16_t number, double diameter, double bolt, double start) {
        return PinholeEntry("pinholes over " + std::to_string(bolt), pinned, 1,
                            PinholeSet{2, number, diameter, bolt, start, {}}, &PinholeSet::BoltCircle);
    };
    SlotSet inside = slotSet(InsideSlot, 3, 0.489211, 0.104976, 9.0705, 0.300082, -9.873772, kOff);
    inside.FaceLength = 2.697652;
    const struct {
        Entry e;
        double between; // taken, between the value typed and the limit the old search named
    } slipping[] = {
        {pinholes(9, 0.277645, 18.697742, 58.388268), 16.18},
        {pinholes(5, 0.261193, 18.376527, 52.217649), 16.155},
        {pinholes(5, 0.156345, 17.512837, 16.015708), 16.56},
        {SecondSlotSetEntry("Inside among a set of Inside slots", SawOf("inside-slot-wider-than-hole-24in.saw"),
                            inside),
         4.55},
    };
    for (const auto& c : slipping) {
        SCOPED_TRACE(c.e.name);
        ASSERT_TRUE(c.e.taken(c.between));
        const std::vector<ShownLimitNamed> named = ShownLimitsNamed(c.e.fault(c.e.value));
        ASSERT_FALSE(named.empty()) << c.e.fault(c.e.value).toStdString();
        EXPECT_GE(named.front().typed, c.between) << c.e.fault(c.e.value).toStdString();
        ExpectNamedLimitsTrue(c.e, NamedBy("the bolt circle"));
    }
    // The file's second set of Outside slots, in the bore: bolt circles between the bore and the
    // gullets are taken.
    const SawData noneFits = SawOf("none-fits-said-outside-set2-w92_00212.saw");
    const Entry outside = SecondSlotSetEntry("Outside in the bore", noneFits, noneFits.SlotSet[1]);
    EXPECT_FALSE(outside.fault(outside.value).endsWith(QStringLiteral("fit there")));
    ExpectNamedLimitsTrue(outside, NamedBy("the bolt circle"));
    // Simple slots whose least length the slots of the set itself refuse: a longer one, or none.
    const SawData seven = SawOf("square-back-7in.saw");
    const struct {
        SlotSet set;
        const char* told;
    } gullets[] = {
        {slotSet(SimpleSlot, 12, 1.4022, 0.2058, 0.2437, 0, 24.952, kOff),
         "The slot's hole must lie below the gullet: no slots of this set fit there"},
        {slotSet(SimpleSlot, 7, 0.9402, 0.9006, 0.2387, 0, -11.951, kOff),
         "The slot's hole must lie below the gullet: the total length must be more than 0.455"},
    };
    for (const auto& g : gullets) {
        SawData one = seven;
        one.HasSlots = kOn;
        SlotSet set = g.set;
        set.Sets = 1;
        EXPECT_EQ(SlotSetFault(one, set).toStdString(), g.told);
        one.SlotSet[0] = set;
        EXPECT_EQ(SlotSetDrawingFault(one, 0).toStdString(), g.told);
    }
    // A keyed bore under Inside slots is told the widest diameter that clears them, and so is one
    // beyond the blade: the slots come nearer than the blade's root.
    SawData keyed = SawOf("keyed-bore-limit-names-reach-20in-bore5.saw");
    keyed.Bore.BoreDiameter = 4;
    for (const double diameter : {5.0, 8.139, 19.0}) {
        const Entry e = BoreEntry("keyed, " + std::to_string(diameter), keyed, diameter);
        EXPECT_TRUE(e.fault(e.value).endsWith(QStringLiteral("it must reach less than 4.988 across")))
            << e.fault(e.value).toStdString();
        ExpectNamedLimitsTrue(e, BoreTypedFor());
    }
    // An involute of a size whose least outside diameter reaches a ring of pinholes.
    SawData ring = keyed;
    ring.HasKeyways = kOff;
    ring.HasSlots = kOff;
    ring.HasPinholes = kOn;
    ring.PinholeSet[0] = {1, 6, 0.5, 6.5, 0, {}};
    BoreData involute{};
    involute.BoreStyle = InvoluteSpline;
    involute.InvoluteFlag = 1;
    involute.InvoluteSize = 1;
    ASSERT_TRUE(SetInvoluteSplineSize(involute));
    EXPECT_EQ(BoreEntryFault(ring, involute),
              QStringLiteral("The bore must lie inside the pinholes: no bore of this size fits there"));
    involute.InvoluteSize = 3;
    ASSERT_TRUE(SetInvoluteSplineSize(involute));
    ring.PinholeSet[0].BoltCircle = 8.5;
    EXPECT_EQ(BoreEntryFault(ring, involute), QString());
}

// The limits the rules that ask a part's own outline name, entered as the windows enter them: the
// entry's rules, then the last word on the saw as it will be drawn. Each is taken by all of them,
// and with the parts of the other rules of its entry brought into the way, moved on past them.
TEST_F(NamedLimits, OfTheOutlineRulesAreTakenAtTheDoor) {
    // A lobe spline whose lobes miss the minor circle, and lobes that overlap.
    const SawData lobes = SawOf("lobe-bore-20-lobes-major6.556-24in.saw");
    for (const double lobe : {lobes.Bore.LobeDiameter, 0.3, 0.9, 1.6}) {
        const auto fault = [&lobes](double d) {
            BoreData b = lobes.Bore;
            b.LobeDiameter = d;
            return JudgeBoreEntry(lobes, b);
        };
        const Entry e{"lobe diameter " + std::to_string(lobe), fault, [=](double d) { return fault(d).isEmpty(); },
                      lobe, 0.01, lobes.Bore.MajorDiameter};
        ExpectNamedLimitsTrue(e, NamedBy("the lobe diameter"));
    }
    const BoreData& file = lobes.Bore;
    EXPECT_TRUE(JudgeBoreEntry(lobes, file).contains(QStringLiteral("the lobe diameter must be ")))
        << JudgeBoreEntry(lobes, file).toStdString();

    // Keyways past the deepest gullet of a variable pitch, with pinholes in their way below it.
    SawData keyed = SawOf("keyway-cross-vp-teeth-20.8in-16T.saw");
    keyed.Bore.BoreDiameter = 8;
    keyed.HasPinholes = kOn;
    keyed.PinholeSet = {};
    keyed.PinholeSet[0] = {1, 4, 0.6, 12, 0, {}};
    for (const double start : {0.0, 45.0})
        for (const double depth : {5.0, 2.9}) {
            KeywaySet k = keyed.KeywaySet[0];
            k.StartAngle = start;
            k.Depth = depth;
            const auto fault = [=](double d) {
                KeywaySet w = k;
                w.Depth = d;
                return JudgeKeywayEntry(keyed, 0, w, KeywayValue::Depth);
            };
            const Entry e{"keyway depth " + std::to_string(depth) + " at " + std::to_string(start), fault,
                          [=](double d) { return fault(d).isEmpty(); }, depth, 0.01, 8};
            ExpectNamedLimitsTrue(e, NamedBy("the keyway depth"));
        }
    KeywaySet onThePins = keyed.KeywaySet[0];
    onThePins.StartAngle = 0;
    onThePins.Depth = 5;
    EXPECT_TRUE(JudgeKeywayEntry(keyed, 0, onThePins, KeywayValue::Depth).contains(QStringLiteral("at most ")))
        << JudgeKeywayEntry(keyed, 0, onThePins, KeywayValue::Depth).toStdString();

    // Slots among the teeth they open, drawn at random on blades of few, large teeth: each set by
    // the value it is placed by, the limit named taken at the door.
    Draws draw(871);
    int named = 0;
    for (const char* file : {"outside-slots-cross-teeth-4.2in-8T.saw", "outside-slots-loose-ends-5.7in-5T.saw",
                             "square-back-7in.saw"}) {
        const SawData saw = SawOf(file);
        for (int k = 0; k < 12; ++k) {
            SlotSet set{};
            set.Style = static_cast<std::int16_t>(draw.whole(0, 1) ? OutsideSlot : SimpleSlot);
            set.Sets = 1;
            set.Number = static_cast<std::int16_t>(draw.whole(1, saw.NumTeeth));
            set.HoleDiameter = draw.between(0.05, 0.5);
            set.Width = draw.between(0.02, set.HoleDiameter);
            set.HookAngle = draw.between(-20, 20);
            set.StartAngle = draw.between(0, 30);
            const bool byLength = set.Style == SimpleSlot;
            double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
            set.*placed = byLength ? draw.between(0.2, saw.Diameter / 3) : draw.between(0.3, 1.0) * saw.Diameter;
            const auto fault = [=](double v) {
                SlotSet s = set;
                s.*placed = v;
                return JudgeSlotSetEntry(saw, 0, s);
            };
            const Entry e{std::string(file) + ", set " + std::to_string(k), fault,
                          [=](double v) { return fault(v).isEmpty(); }, set.*placed, 0.01, saw.Diameter};
            named += fault(e.value).contains(QStringLiteral(" must be "));
            ExpectNamedLimitsTrue(e, NamedBy(QString::fromLatin1(PlacedWords(set))));
        }
    }
    EXPECT_GT(named, 4);

    // Slots that cut across the teeth they open: an Outside set by its bolt circle, a Quiet set
    // through the back of its tooth by its total length, each at the file's value and either side.
    for (const char* file : {"outside-slots-cross-teeth-4.2in-8T.saw", "quiet-slots-cross-teeth-13in-15T.saw"}) {
        const SawData saw = SawOf(file);
        const SlotSet& set = saw.SlotSet[0];
        const bool byLength = set.Style == QuietSlot || set.Style == SimpleSlot;
        double SlotSet::*const placed = byLength ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
        for (const double scale : {1.0, 0.9, 1.1}) {
            const auto fault = [=](double v) {
                SlotSet s = set;
                s.*placed = v;
                return JudgeSlotSetEntry(saw, 0, s);
            };
            const Entry e{std::string(file) + " x" + std::to_string(scale), fault,
                          [=](double v) { return fault(v).isEmpty(); }, set.*placed * scale, 0.01, saw.Diameter};
            ExpectNamedLimitsTrue(e, NamedBy(QString::fromLatin1(PlacedWords(set))));
        }
    }
}

} // namespace
} // namespace vantrel::named_limits
