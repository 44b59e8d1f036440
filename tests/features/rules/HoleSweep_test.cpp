// Every hole rule judged by the export's own outline check: slot sets of every two styles entered
// near each other, across each other, into the same gullets and inside each other's bolt circle;
// pinholes round a Quiet slot's hole, curl and tail; keyways cut towards pinholes; Outside slots
// and the bore entered onto each other; slots of one set round the centre; pinholes among the
// teeth of a variable pitch. A saw a rule
// takes is drawn whole and cuts clean; a limit a refusal names, applied, is taken and cuts clean,
// and the value just past it is refused.
#include "features/rules/HoleRules.h"

#include "features/SawFilesOfTests.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/PartPairs.h"

#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Keyways.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/JudgedPairs.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/teeth/ToothCut.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace vantrel {
namespace {

using testing::SawOf;

// Why the saw is not what a saw maker cuts: a part it leaves out, or the problems of its outline
// as exported; empty when every part is drawn and the outline cuts clean.
std::string NotCutClean(const SawData& saw) {
    const QStringList left = NotDrawnReasons(saw);
    if (!left.isEmpty())
        return "not drawn: " + left.join(QLatin1Char('\n')).toStdString();
    const std::vector<OutlineProblem> problems = CheckSawOutline(saw);
    if (!problems.empty())
        return std::to_string(problems.size()) + " problems: " + OutlineProblemText(problems).toStdString();
    return {};
}

// One limit a refusal names: the value after "less than" (the values below it taken) or "more
// than" (those above), or after "at most" and "at least", which are taken themselves.
struct SweepLimit {
    double value = 0;
    bool below = true;
    bool inclusive = false;
};

std::vector<SweepLimit> SweepLimitsNamed(const QString& told) {
    std::vector<SweepLimit> found;
    const QRegularExpression number(
        QStringLiteral("(less than|more than|at most|at least) (-?[0-9,]*\\.?[0-9]+)"));
    for (auto it = number.globalMatch(told); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString how = m.captured(1);
        found.push_back({m.captured(2).remove(QLatin1Char(',')).toDouble(),
                         how == QStringLiteral("less than") || how == QStringLiteral("at most"),
                         how.startsWith(QStringLiteral("at"))});
    }
    return found;
}

// One unit of the last decimal the boxes show.
double ShownUnit() {
    return std::pow(10.0, -Settings().DisplayPlaces);
}

// The value named taken towards its side, and the value just past it.
double TakenSide(const SweepLimit& l) {
    const double step = l.inclusive ? 0 : ShownUnit();
    return l.below ? l.value - step : l.value + step;
}
double PastIt(const SweepLimit& l) {
    return l.below ? l.value + ShownUnit() : l.value - ShownUnit();
}

// A rule entering one value: its refusal for the value `v` (empty when taken), and the saw with
// the value in its place.
struct Entry {
    std::function<QString(double)> fault;
    std::function<SawData(double)> saw;
};

// Value `member` of the set at `place` in `saw` entered: `fault` judges the set with the value,
// and the saw holds it in its place.
template <typename Set, std::size_t N>
Entry MemberEntry(const SawData& saw, std::array<Set, N> SawData::*place, std::size_t index, const Set& set,
                  double Set::*member, std::function<QString(const Set&)> fault) {
    auto with = [set, member](double v) {
        Set s = set;
        s.*member = v;
        return s;
    };
    return {[=](double v) { return fault(with(v)); },
            [=](double v) {
                SawData s = saw;
                (s.*place)[index] = with(v);
                return s;
            }};
}

// The judgement of one value entered at `at`: taken, the saw cuts clean; refused, each limit
// named for the value `words` name, applied, is taken and cuts clean, and the value just past it
// is refused. A refusal naming none (another value's limit, or none that fits) is passed over.
void ExpectJudgedAsCut(const Entry& entry, double at, const char* words) {
    SCOPED_TRACE(at);
    const QString fault = entry.fault(at);
    if (fault.isEmpty()) {
        EXPECT_EQ(NotCutClean(entry.saw(at)), "") << "taken";
        return;
    }
    SCOPED_TRACE(fault.toStdString());
    if (!fault.contains(QString::fromLatin1(words) + QStringLiteral(" must be ")))
        return;
    for (const SweepLimit& l : SweepLimitsNamed(fault)) {
        const double taken = TakenSide(l);
        EXPECT_EQ(entry.fault(taken).toStdString(), "") << "the limit applied, " << taken;
        EXPECT_EQ(NotCutClean(entry.saw(taken)), "") << "the limit applied, " << taken;
        EXPECT_NE(entry.fault(PastIt(l)), QString()) << "just past the limit, " << PastIt(l);
    }
}

// Pinhole set 1 of `saw` entered as `set`, by its diameter and by its bolt circle, each judged as
// it cuts (ExpectJudgedAsCut).
void ExpectPinholeEntriesJudgedAsCut(const SawData& saw, const PinholeSet& set) {
    for (const auto& [value, member, words] :
         {std::tuple{PinholeValue::Diameter, &PinholeSet::Diameter, "the pinhole diameter"},
          std::tuple{PinholeValue::BoltCircle, &PinholeSet::BoltCircle, "the bolt circle"}}) {
        const PinholeValue entered = value;
        ExpectJudgedAsCut(MemberEntry<PinholeSet>(saw, &SawData::PinholeSet, 0, set, member,
                                                  [&](const PinholeSet& s) {
                                                      return PinholeSetFault(saw, 0, s, entered);
                                                  }),
                          set.*member, words);
    }
}

// Keyway set 1 of `saw` entered as `set`, by its depth and by its width: the keyways' own rules
// first, as every window asks them, then `rule`; each judged as it cuts (ExpectJudgedAsCut). How
// many of the two entries `rule` or the own rules refuse.
int ExpectKeywayEntriesJudgedAsCut(const SawData& saw, const KeywaySet& set,
                                   QString (*rule)(const SawData&, int, const KeywaySet&, KeywayValue)) {
    int refused = 0;
    for (const auto& [value, member, words] :
         {std::tuple{KeywayValue::Depth, &KeywaySet::Depth, "the keyway depth"},
          std::tuple{KeywayValue::Width, &KeywaySet::Width, "the keyway width"}}) {
        const KeywayValue entered = value;
        auto fault = [&](const KeywaySet& k) {
            std::array<KeywaySet, kKeywaySetCount> sets = saw.KeywaySet;
            sets[0] = k;
            const QString own = KeywayEntryRefusal(sets, 0, saw.Bore.BoreDiameter);
            return own.isEmpty() ? rule(saw, 0, k, entered) : own;
        };
        refused += !fault(set).isEmpty();
        ExpectJudgedAsCut(MemberEntry<KeywaySet>(saw, &SawData::KeywaySet, 0, set, member, fault), set.*member,
                          words);
    }
    return refused;
}

// Slot set `index` of `saw` entered with `member` at each value, into the saw as it was before.
Entry SlotEntry(const SawData& saw, int index, double SlotSet::*member) {
    SawData before = saw;
    before.SlotSet[static_cast<std::size_t>(index)].Number = 0;
    return MemberEntry<SlotSet>(saw, &SawData::SlotSet, static_cast<std::size_t>(index),
                                saw.SlotSet[static_cast<std::size_t>(index)], member,
                                [=](const SlotSet& s) { return SlotSetEntryFault(before, index, s); });
}

// The value a slot set is placed by, and its words.
double SlotSet::*PlacedBy(const SlotSet& set) {
    return set.Style == OutsideSlot || set.Style == InsideSlot ? &SlotSet::BoltCircle : &SlotSet::TotalLength;
}
const char* PlacedWords(const SlotSet& set) {
    return set.Style == OutsideSlot || set.Style == InsideSlot ? "the bolt circle" : "the total length";
}

// Slot set 2 of `saw` entered onto set 1 by its placing value, and the saw file that holds both:
// drawn, it cuts clean; given way, the limit its words name clears it.
void ExpectSlotPairJudged(const SawData& saw) {
    const SlotSet& second = saw.SlotSet[1];
    ExpectJudgedAsCut(SlotEntry(saw, 1, PlacedBy(second)), second.*PlacedBy(second), PlacedWords(second));
    const QString why = SlotSetDrawingFault(saw, 1);
    if (why.isEmpty())
        EXPECT_EQ(NotCutClean(saw), "") << "drawn from the file";
    else
        ExpectJudgedAsCut({[&](double v) {
                               SawData s = saw;
                               s.SlotSet[1].*PlacedBy(second) = v;
                               return SlotSetDrawingFault(s, 1);
                           },
                           [&](double v) {
                               SawData s = saw;
                               s.SlotSet[1].*PlacedBy(second) = v;
                               return s;
                           }},
                          second.*PlacedBy(second), PlacedWords(second));
}

class HoleSweep : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }

    // The 24 in Square Back of 60 teeth with a 2 in round bore that the slot sets are tried on.
    static SawData Blade24() {
        SawData saw = SawOf("two-slot-sets-one-gullet.saw");
        saw.SlotSet = {};
        saw.HasSlots = kOn;
        return saw;
    }
};

SlotSet Slots(std::int16_t style, std::int16_t number, double hole, double width, double placed, double start,
              double hook = 0) {
    SlotSet s{};
    s.Style = style;
    s.Sets = 2;
    s.Number = number;
    s.HoleDiameter = hole;
    s.Width = width;
    s.StartAngle = start;
    s.HookAngle = hook;
    (style == OutsideSlot || style == InsideSlot ? s.BoltCircle : s.TotalLength) = placed;
    if (style == InsideSlot)
        s.FaceLength = 1;
    return s;
}

// The saws of the reports: slot sets over each other's gullets, a limit that crossed when applied,
// a second long Quiet set.
TEST_F(HoleSweep, ReportedSlotPairsAreJudgedAsTheyCut) {
    const SawData blade = Blade24();
    const struct {
        const char* name;
        SlotSet first, second;
    } rows[] = {
        {"outside and simple in one gullet", Slots(OutsideSlot, 3, 0.25, 0.0625, 20, 5.447),
         Slots(SimpleSlot, 6, 0.25, 0.0625, 2, 5.271)},
        {"eight outside and eight simple", Slots(OutsideSlot, 8, 0.5, 0.0625, 20, 11.826),
         Slots(SimpleSlot, 8, 0.25, 0.0625, 1.5, 11.543)},
        {"two simple slots leaning apart", Slots(SimpleSlot, 1, 0.25, 0.0625, 0.9, 0, -18),
         Slots(SimpleSlot, 1, 0.375, 0.09375, 0.83, 0)},
        {"outside sets inside each other's bolt circle", Slots(OutsideSlot, 3, 0.25, 0.125, 18, 29.823),
         Slots(OutsideSlot, 6, 0.375, 0.0625, 17.71, 28.517)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SawData saw = blade;
        saw.SlotSet[0] = r.first;
        saw.SlotSet[1] = r.second;
        ASSERT_EQ(SlotSetFault(saw, 0), QString());
        ExpectSlotPairJudged(saw);
    }
    SawData file = SawOf("two-slot-sets-one-gullet.saw");
    ExpectSlotPairJudged(file);
    for (const char* name : {"slow-open-two-quiet-sets-minimal.saw", "slow-open-two-quiet-sets.saw"}) {
        SCOPED_TRACE(name);
        ExpectSlotPairJudged(SawOf(name));
    }
}

// Two sets of every two styles, the second started on the first's gullets, half a pitch and a
// pitch on, short and long: each judged as it cuts.
TEST_F(HoleSweep, SlotSetsOfEveryTwoStylesAreJudgedAsTheyCut) {
    const SawData blade = Blade24();
    const double pitch = 6;
    const std::int16_t styles[] = {QuietSlot, SimpleSlot, OutsideSlot, InsideSlot};
    const SlotSet firsts[] = {
        Slots(QuietSlot, 4, 0.375, 0.0625, 1.5, 0),
        Slots(SimpleSlot, 4, 0.25, 0.0625, 1.5, 0, 10),
        Slots(OutsideSlot, 4, 0.375, 0.0625, 20.5, 0),
        Slots(InsideSlot, 4, 0.375, 0.125, 18, 0),
    };
    int judged = 0, refused = 0;
    for (const SlotSet& first : firsts)
        for (const std::int16_t style : styles)
            for (const double start : {0.0, 0.4 * pitch, pitch})
                for (const double size : {0.0, 1.0}) {
                    const double placed = style == OutsideSlot  ? 20.3 - size
                                          : style == InsideSlot ? 18.5 - 1.5 * size
                                                                : 1.2 + 0.8 * size;
                    SlotSet second = Slots(style, 6, 0.25, 0.0625, placed, first.StartAngle + start, -8);
                    SawData saw = blade;
                    saw.SlotSet[0] = first;
                    saw.SlotSet[1] = second;
                    SCOPED_TRACE(::testing::Message() << "first " << first.Style << ", second " << style
                                                      << " at " << start << ", placed " << placed);
                    if (!SlotSetFault(saw, 1).isEmpty())
                        continue;
                    ++judged;
                    SawData before = saw;
                    before.SlotSet[1].Number = 0;
                    refused += !SlotSetEntryFault(before, 1, second).isEmpty();
                    ExpectSlotPairJudged(saw);
                }
    // The sweep holds sets taken and sets refused, in numbers.
    EXPECT_GT(judged - refused, 20);
    EXPECT_GT(refused, 20);
}

// Pinholes round a Quiet slot, on its hole, its curl and its tail and beside them, entered by
// their diameter and by their bolt circle; and the pinholes of the report, clear of all.
TEST_F(HoleSweep, PinholesRoundAQuietSlotAreJudgedAsTheyCut) {
    const SawData clear = SawOf("quiet-pinholes-clear.saw");
    EXPECT_EQ(PinholeSetFault(clear, 0, clear.PinholeSet[0], PinholeValue::Diameter), QString());
    EXPECT_EQ(NotCutClean(clear), "");

    SawData saw = clear;
    saw.PinholeSet = {};
    saw.HasPinholes = kOn;
    const PinholeSet base = clear.PinholeSet[0];
    for (const double bolt : {-0.25, -0.1, 0.0, 0.08, 0.2})
        for (const double turn : {-1.0, -0.4, 0.0, 0.4, 1.0})
            for (const double diameter : {0.06, 0.2, 0.3}) {
                PinholeSet set = base;
                set.BoltCircle += bolt;
                set.StartAngle += turn;
                set.Diameter = diameter;
                SCOPED_TRACE(::testing::Message() << "bolt " << set.BoltCircle << " at " << set.StartAngle);
                ExpectPinholeEntriesJudgedAsCut(saw, set);
            }
}

// Keyways cut towards pinholes that stand over them: each depth and width entered is taken only
// where the bore cuts clean, and the limits named clear them.
TEST_F(HoleSweep, KeywaysTowardsPinholesAreJudgedAsTheyCut) {
    SawData saw = Blade24();
    saw.HasSlots = kOff;
    saw.HasPinholes = kOn;
    saw.PinholeSet[0] = {
        1, 4, 0.5, 3.2, 0, {},
    };
    saw.HasKeyways = kOn;
    KeywaySet keys{};
    keys.Sets = 1;
    keys.Number = 2;
    keys.Width = 0.5;
    keys.Depth = 0.25;
    keys.FilletRadius = 0.0625;
    keys.StartAngle = 90;
    for (const double depth : {0.2, 0.3, 0.45})
        for (const double start : {0.0, 45.0, 80.0}) {
            KeywaySet set = keys;
            set.Depth = depth;
            set.StartAngle = start;
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " at " << start);
            ExpectKeywayEntriesJudgedAsCut(saw, set, KeywayPinholesFault);
        }
}

// The saw files of pairs the windows took and the export refused: each opens saying what it
// leaves out, and what it draws cuts clean.
TEST_F(HoleSweep, SawFilesOfPairsOnceTakenOpenNamingWhatIsLeftOut) {
    for (const char* name : {"outside-slots-into-bore-100in.saw", "outside-slots-bc7-in-bore-8.saw",
                             "slot-sets-ends-meet-56in-bolt-20.686.saw", "inside-set-crosses-itself-5in.saw",
                             "vp-pinholes-cross-teeth-4in.saw", "outside-slots-cross-teeth-4.2in-8T.saw",
                             "quiet-slots-cross-teeth-13in-15T.saw", "outside-slots-loose-ends-5.7in-5T.saw",
                             "keyway-cross-vp-teeth-20.8in-16T.saw",
                             "lobe-bore-20-lobes-major6.556-24in.saw"}) {
        SCOPED_TRACE(name);
        const SawData saw = SawOf(name);
        EXPECT_FALSE(NotDrawnReasons(saw).isEmpty()) << "names what it leaves out";
        const std::vector<OutlineProblem> problems = CheckSawOutline(saw);
        EXPECT_TRUE(problems.empty()) << OutlineProblemText(problems).toStdString();
    }
}

// Slots that cut into the teeth they hang from: an Outside slot whose hole leans into the next
// gullet, a Quiet cut that starts past the back of a tooth of a shallow gullet, and Outside slots
// held to a bolt circle out in the gullets of a five-tooth blade, whose sides meet no tooth. Each
// set entered by the value it is placed by, on the blade of its file and on blades a little
// larger and smaller, with the slots leaning more and less and with holes half as wide: a set
// taken cuts clean, a limit named is taken and cuts clean.
TEST_F(HoleSweep, SlotsAmongTheTeethAreJudgedAsTheyCut) {
    int refused = 0, taken = 0;
    for (const char* name : {"outside-slots-cross-teeth-4.2in-8T.saw", "quiet-slots-cross-teeth-13in-15T.saw",
                             "outside-slots-loose-ends-5.7in-5T.saw"}) {
        const SawData file = SawOf(name);
        EXPECT_NE(SlotSetFault(file, 0), QString()) << name;
        for (const double scale : {0.99, 1.0, 1.01})
            for (const double lean : {-10.0, 0.0, 10.0, 20.0})
                for (const double hole : {1.0, 0.5}) {
                    SCOPED_TRACE(::testing::Message()
                                 << name << " at " << scale << ", leaning " << lean << ", hole x" << hole);
                    SawData saw = file;
                    saw.Diameter *= scale;
                    SlotSet& set = saw.SlotSet[0];
                    set.HookAngle += lean;
                    set.HoleDiameter *= hole;
                    set.Width = LimitSlotWidth(set.Style, set.Width, set.HoleDiameter);
                    if (!ToothCanBeCut(saw))
                        continue;
                    SawData before = saw;
                    before.SlotSet[0].Number = 0;
                    (SlotSetEntryFault(before, 0, set).isEmpty() ? taken : refused) += 1;
                    ExpectJudgedAsCut(SlotEntry(saw, 0, PlacedBy(set)), set.*PlacedBy(set), PlacedWords(set));
                }
    }
    // The neighbours hold sets taken and sets refused.
    EXPECT_GT(refused, 3);
    EXPECT_GT(taken, 3);
}

// The bore and its keyways among the teeth of a variable pitch, whose deepest gullets reach nearer
// the centre than the root of the even tooth: the report's 20.8 in blade of 16 teeth, its round
// bore of 14.278 and a keyway 5.979 wide and 1.231 deep. A bore typed by its diameter, a keyway by
// its depth and its width, and the segment's gullets made deeper and shallower from the teeth's
// side: each taken cuts clean, each limit named is taken and cuts clean, and teeth refused for the
// bore reach it.
TEST_F(HoleSweep, TheBoreAndKeywaysAmongVariablePitchTeethAreJudgedAsTheyCut) {
    const SawData file = SawOf("keyway-cross-vp-teeth-20.8in-16T.saw");
    SawData plain = file;
    plain.HasKeyways = plain.HasPinholes = kOff;
    ASSERT_EQ(NotCutClean(plain), "");
    for (const double diameter : {13.9, 14.2, 14.3, 14.33, 14.5, 15.0}) {
        SCOPED_TRACE(diameter);
        BoreData bore = plain.Bore;
        bore.BoreDiameter = diameter;
        SawData bored = plain;
        bored.Bore = bore;
        const QString fault = BoreEntryFault(plain, bore);
        if (fault.isEmpty()) {
            EXPECT_EQ(NotCutClean(bored), "");
            continue;
        }
        for (const SweepLimit& l : SweepLimitsNamed(fault)) {
            bored.Bore.BoreDiameter = TakenSide(l);
            EXPECT_EQ(BoreEntryFault(plain, bored.Bore), QString()) << "the limit applied";
            EXPECT_EQ(NotCutClean(bored), "") << "the limit applied";
            bored.Bore.BoreDiameter = PastIt(l);
            EXPECT_NE(BoreEntryFault(plain, bored.Bore), QString()) << "just past the limit";
        }
    }
    // A keyway's depth or width typed, its fillet held as every window holds it.
    SawData keyed = plain;
    keyed.HasKeyways = kOn;
    int refused = 0;
    for (const double depth : {0.002, 0.02, 0.3, 1.23112})
        for (const double width : {0.5, 1.0, 5.97861})
            for (const auto& [value, member, words] :
                 {std::tuple{KeywayValue::Depth, &KeywaySet::Depth, "the keyway depth"},
                  std::tuple{KeywayValue::Width, &KeywaySet::Width, "the keyway width"}}) {
                SCOPED_TRACE(::testing::Message() << "keyway " << width << " x " << depth << ", " << words);
                KeywaySet set = file.KeywaySet[0];
                set.Depth = depth;
                set.Width = width;
                LimitKeywayFillet(set);
                const auto held = [set, member](double v) {
                    KeywaySet k = set;
                    k.*member = v;
                    LimitKeywayFillet(k);
                    return k;
                };
                const KeywayValue entered = value;
                const auto fault = [&, held, entered](double v) {
                    std::array<KeywaySet, kKeywaySetCount> sets = keyed.KeywaySet;
                    sets[0] = held(v);
                    const QString own = KeywayEntryRefusal(sets, 0, keyed.Bore.BoreDiameter);
                    return own.isEmpty() ? KeywayEntryFault(keyed, 0, held(v), entered) : own;
                };
                const Entry entry{fault, [&, held](double v) {
                                      SawData s = keyed;
                                      s.KeywaySet[0] = held(v);
                                      return s;
                                  }};
                refused += !entry.fault(set.*member).isEmpty();
                ExpectJudgedAsCut(entry, set.*member, words);
            }
    EXPECT_GE(refused, 12);
    for (const double deeper : {0.9, 1.0, 1.05, 1.2}) {
        SCOPED_TRACE(::testing::Message() << "gullets x" << deeper);
        SawData teeth = plain;
        for (double& d : teeth.General.SegmentDepth)
            d *= deeper;
        const QString fault = ToothCutFault(teeth);
        if (fault.isEmpty()) {
            EXPECT_EQ(NotCutClean(teeth), "");
        } else if (fault == QStringLiteral("The teeth must stand outside the bore")) {
            EXPECT_GE(BoreReach(teeth) + OutlineTolerance(), VariablePitchRoot(teeth));
        }
    }
}

// Outside slots entered onto the bore and its keyways, by their bolt circle; the sets of the files.
TEST_F(HoleSweep, OutsideSlotsAndTheBoreAreJudgedAsTheyCut) {
    for (const char* name : {"outside-slots-bc7-in-bore-8.saw", "outside-slots-into-bore-100in.saw"}) {
        SCOPED_TRACE(name);
        const SawData saw = SawOf(name);
        ExpectJudgedAsCut(SlotEntry(saw, 0, &SlotSet::BoltCircle), saw.SlotSet[0].BoltCircle,
                          "the bolt circle");
    }
    SawData blade = Blade24();
    blade.Bore.BoreDiameter = 8;
    blade.HasKeyways = kOn;
    blade.KeywaySet[0] = {};
    blade.KeywaySet[0].Sets = 1;
    blade.KeywaySet[0].Number = 2;
    blade.KeywaySet[0].Width = 0.5;
    blade.KeywaySet[0].Depth = 0.3;
    blade.KeywaySet[0].FilletRadius = 0.0625;
    for (const bool keyed : {false, true})
        for (const double bolt : {7.0, 8.2, 8.6, 9.0})
            for (const double start : {0.0, 90.0}) {
                SCOPED_TRACE(::testing::Message()
                             << "keyed " << keyed << ", bolt " << bolt << " at " << start);
                SawData saw = blade;
                saw.HasKeyways = keyed ? kOn : kOff;
                saw.SlotSet[0] = Slots(OutsideSlot, 4, 0.5, 0.125, bolt, start);
                saw.SlotSet[0].Sets = 1;
                ExpectJudgedAsCut(SlotEntry(saw, 0, &SlotSet::BoltCircle), bolt, "the bolt circle");
            }
}

// A bore typed over slots the saw draws, from the other side: Simple, Quiet and Inside sets on a
// 24 in blade under bores of 21.5 to 22.5 in, an Outside set on bolt circle 12 under bores of 12
// to 13 in. A bore taken cuts clean; the widest bore named is taken and cuts clean, and the
// bore a step wider is refused.
TEST_F(HoleSweep, ABoreTypedOverSlotsIsJudgedAsItCuts) {
    const SawData blade = Blade24();
    const struct {
        SlotSet set;
        std::vector<double> bores;
    } rows[] = {
        {Slots(SimpleSlot, 6, 0.25, 0.0625, 1.5, 0), {21.5, 22.0, 22.5}},
        {Slots(QuietSlot, 6, 0.375, 0.0625, 1.5, 0), {21.5, 22.0, 22.5}},
        {Slots(InsideSlot, 6, 0.375, 0.125, 17, 0), {15.0, 16.5, 17.5}},
        {Slots(OutsideSlot, 4, 0.5, 0.125, 12, 0), {11.0, 12.0, 12.5, 13.0}},
    };
    int refused = 0;
    for (const auto& r : rows)
        for (const double bore : r.bores) {
            SCOPED_TRACE(::testing::Message() << "style " << r.set.Style << ", bore " << bore);
            SawData saw = blade;
            saw.SlotSet[0] = r.set;
            saw.SlotSet[0].Sets = 1;
            ASSERT_EQ(SlotSetFault(saw, 0), QString());
            auto with = [&](double d) {
                SawData s = saw;
                s.Bore.BoreDiameter = d;
                return s;
            };
            auto fault = [&](double d) { return BoreEntryFault(saw, with(d).Bore); };
            const QString told = fault(bore);
            if (told.isEmpty()) {
                EXPECT_EQ(NotCutClean(with(bore)), "") << "taken";
                continue;
            }
            ++refused;
            SCOPED_TRACE(told.toStdString());
            const std::vector<SweepLimit> limits = SweepLimitsNamed(told);
            ASSERT_EQ(limits.size(), 1u);
            const double widest = TakenSide(limits[0]);
            EXPECT_EQ(fault(widest), QString()) << "the limit applied, " << widest;
            EXPECT_EQ(NotCutClean(with(widest)), "") << "the limit applied, " << widest;
            EXPECT_NE(fault(PastIt(limits[0])), QString()) << "just past the limit";
        }
    EXPECT_GE(refused, 6);
}

// Slot sets whose ends touch, and a set of Inside slots crossing each other round the centre:
// the set entered by its bolt circle, and the saw of each file, judged as they cut.
TEST_F(HoleSweep, SlotsThatTouchOrCrossTheirOwnSetAreJudgedAsTheyCut) {
    ExpectSlotPairJudged(SawOf("slot-sets-ends-meet-56in-bolt-20.686.saw"));
    SawData ends = SawOf("slot-sets-ends-meet-56in-bolt-20.686.saw");
    for (const double bolt : {20.684, 20.685, 20.686, 20.687}) {
        ends.SlotSet[1].BoltCircle = bolt;
        ExpectSlotPairJudged(ends);
    }
    const SawData inside = SawOf("inside-set-crosses-itself-5in.saw");
    EXPECT_NE(SlotSetFault(inside, 0), QString());
    SawData blade = Blade24();
    for (const double bolt : {0.9945, 1.5, 2.5, 4.0})
        for (const std::int16_t number : {6, 10, 12}) {
            SCOPED_TRACE(::testing::Message() << number << " on " << bolt);
            SawData saw = inside;
            saw.SlotSet[0].Number = number;
            saw.SlotSet[0].BoltCircle = bolt;
            ExpectJudgedAsCut(SlotEntry(saw, 0, &SlotSet::BoltCircle), bolt, "the bolt circle");
            blade.SlotSet[0] = saw.SlotSet[0];
            blade.SlotSet[0].BoltCircle = 4 * bolt;
            ExpectJudgedAsCut(SlotEntry(blade, 0, &SlotSet::BoltCircle), 4 * bolt, "the bolt circle");
        }
}

// Pinholes among the teeth of a variable pitch, entered by their diameter and their bolt circle.
TEST_F(HoleSweep, PinholesAmongVariablePitchTeethAreJudgedAsTheyCut) {
    const SawData file = SawOf("vp-pinholes-cross-teeth-4in.saw");
    SawData saw = file;
    saw.PinholeSet = {};
    for (const double bolt : {1.5, 2.0, 2.21097, 2.4})
        for (const double diameter : {0.3, 0.72429}) {
            PinholeSet set = file.PinholeSet[0];
            set.BoltCircle = bolt;
            set.Diameter = diameter;
            SCOPED_TRACE(::testing::Message() << diameter << " on " << bolt);
            ExpectPinholeEntriesJudgedAsCut(saw, set);
        }
}

// The teeth of a variable pitch as a part the pinholes are measured against: its band starts no
// farther out than the deepest gullet drawn, and the teeth are drawn only for a ring that reaches
// that band. A ring far inside meets nothing and leaves the teeth undrawn; a ring on the rim meets
// them.
TEST_F(HoleSweep, VariablePitchTeethAreDrawnOnlyForAHoleThatReachesThem) {
    for (const char* name : {"vp-pinholes-cross-teeth-4in.saw", "vp20-30T-deep.saw", "vp30-32T.saw",
                             "vp60-20T.saw", "vp72-15T-tall.saw", "keyway-cross-vp-teeth-20.8in-16T.saw"}) {
        SCOPED_TRACE(name);
        const SawData saw = SawOf(name);
        const std::optional<HolePart> teeth = VariablePitchTeethPart(saw, PinholesOnTeethHead());
        ASSERT_TRUE(teeth.has_value());
        PinholeSet inside;
        inside.Sets = 1;
        inside.Number = 6;
        inside.Diameter = 0.1;
        inside.BoltCircle = teeth->inner / 2;
        EXPECT_FALSE(PinholesMeet(inside, *teeth));
        EXPECT_EQ(teeth->pieces, nullptr) << "the teeth drawn for a ring that does not reach them";
        const PartPieces& drawn = teeth->drawn();
        ASSERT_FALSE(drawn.row.empty());
        EXPECT_LE(teeth->inner, drawn.inner) << "a gullet drawn nearer the centre than the band";
        EXPECT_GT(teeth->inner, drawn.inner - 2 * BandReach());
        PinholeSet rim = inside;
        rim.BoltCircle = saw.Diameter;
        rim.Diameter = saw.Diameter / 10;
        EXPECT_TRUE(PinholesMeet(rim, *teeth));
    }
}

// A count typed above 12 is held to 12 and told so, whatever the set holds, and the 12 are then
// judged as any count: a file's second set of 1,365 Simple slots, drawn, its own count or 13 typed
// again, is held to 12 slots that would stand in the first set's gullets, refused, and keeps its
// count; on the blade alone, 12 are taken.
TEST_F(HoleSweep, ACountTypedAboveTwelveIsHeldToTwelveThenJudged) {
    const SawData saw = SawOf("two-simple-sets-1365-48in.saw");
    ASSERT_EQ(saw.SlotSet[1].Number, 1365);
    EXPECT_EQ(SlotSetDrawingFault(saw, 1), QString());
    for (const double typed : {1365.0, 13.0}) {
        SCOPED_TRACE(typed);
        const SetCountAnswer answer = TypedSlotCount(typed, saw, 1);
        EXPECT_EQ(answer.held, QStringLiteral("Only up to 12 slots allowed"));
        EXPECT_EQ(
            answer.told,
            QStringLiteral("Slots must not overlap the slots of set 1: no slots of this set fit there"));
        EXPECT_TRUE(answer.refused);
        EXPECT_EQ(answer.count, 1365);
    }
    SawData alone = saw;
    alone.SlotSet[0] = alone.SlotSet[1];
    alone.SlotSet[0].Sets = 1;
    alone.SlotSet[1] = {};
    const SetCountAnswer taken = TypedSlotCount(1365, alone, 0);
    EXPECT_EQ(taken.told, QStringLiteral("Only up to 12 slots allowed"));
    EXPECT_EQ(taken.held, QString());
    EXPECT_FALSE(taken.refused);
    EXPECT_EQ(taken.count, 12);
}

// A limit a set's own rule names is taken by every rule of the entry: slots far too long for the
// bore, over a ring of pinholes on the way, are told a length that also clears the pinholes;
// Outside slots in a wide bore, a ring of pinholes just outside it, are told a bolt circle past
// the pinholes, where their own rule alone would name the bore's.
TEST_F(HoleSweep, AnOwnLimitNamedIsTakenByEveryRuleOfTheEntry) {
    const struct {
        const char* name;
        SlotSet set;
        double bore;
        PinholeSet pinholes;
    } rows[] = {
        {"Simple slots of 12", Slots(SimpleSlot, 60, 0.25, 0.0625, 12, 0), 2, {1, 8, 0.5, 8, 0, {}}},
        {"Simple slots of 24", Slots(SimpleSlot, 60, 0.25, 0.0625, 24, 0), 2, {1, 8, 0.5, 8, 0, {}}},
        {"Quiet slots of 12", Slots(QuietSlot, 60, 0.25, 0.0625, 12, 0), 2, {1, 8, 0.5, 8, 0, {}}},
        {"Quiet slots of 24", Slots(QuietSlot, 60, 0.25, 0.0625, 24, 0), 2, {1, 8, 0.5, 8, 0, {}}},
        {"Outside slots in a bore of 8", Slots(OutsideSlot, 4, 0.5, 0.25, 7, 0), 8, {1, 4, 0.5, 9, 0, {}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        SawData saw = Blade24();
        saw.Bore.BoreDiameter = r.bore;
        saw.HasPinholes = kOn;
        saw.PinholeSet[0] = r.pinholes;
        saw.SlotSet[0] = r.set;
        saw.SlotSet[0].Sets = 1;
        ExpectJudgedAsCut(SlotEntry(saw, 0, PlacedBy(r.set)), r.set.*PlacedBy(r.set), PlacedWords(r.set));
    }
}

// The rule a pinhole set is judged by in `saw` as the value `entered` is typed: its refusal.
using PinholeRule = std::function<QString(const SawData&, const PinholeSet&, PinholeValue)>;

// Pinhole set 1 of `saw` entered as `set` by its diameter and by its bolt circle and judged by
// `rule`, every limit the rule names applied: a limit of the value entered, or of the bolt circle plus or minus the
// pinhole diameter met by moving that value, is taken and cuts clean, and the value just past it
// is refused; where the entry says that no pinholes fit, no value of it between nothing and the
// blade's diameter is taken. A refusal naming another value's limit is passed over.
void ExpectPinholeLimitsTaken(const SawData& saw, const PinholeSet& set, const PinholeRule& rule) {
    const QString noneFit = QStringLiteral("no pinholes of this set fit there");
    for (const auto& [value, member, words] :
         {std::tuple{PinholeValue::Diameter, &PinholeSet::Diameter, "the pinhole diameter"},
          std::tuple{PinholeValue::BoltCircle, &PinholeSet::BoltCircle, "the bolt circle"}}) {
        const PinholeValue entered = value;
        const bool byBolt = entered == PinholeValue::BoltCircle;
        const Entry entry = MemberEntry<PinholeSet>(
            saw, &SawData::PinholeSet, 0, set, member,
            [&](const PinholeSet& s) { return rule(saw, s, entered); });
        SCOPED_TRACE(words);
        const QString fault = entry.fault(set.*member);
        if (fault.isEmpty()) {
            EXPECT_EQ(NotCutClean(entry.saw(set.*member)), "") << "taken";
            continue;
        }
        SCOPED_TRACE(fault.toStdString());
        if (fault.endsWith(noneFit)) {
            for (int i = 1; i < 32; ++i) {
                const double v = saw.Diameter * i / 32;
                EXPECT_NE(entry.fault(v), QString()) << "said none fit, but " << v << " is taken";
            }
            continue;
        }
        // The value entered that gives the quantity limited, the other value of the set held.
        const double other = byBolt ? set.Diameter : set.BoltCircle;
        std::function<double(double)> at;
        if (fault.contains(QStringLiteral("the bolt circle minus the pinhole diameter must be ")))
            at = [=](double x) { return byBolt ? x + other : other - x; };
        else if (fault.contains(QStringLiteral("the bolt circle plus the pinhole diameter must be ")))
            at = [=](double x) { return x - other; };
        else if (fault.contains(QString::fromLatin1(words) + QStringLiteral(" must be ")))
            at = [](double x) { return x; };
        else
            continue;
        for (const SweepLimit& l : SweepLimitsNamed(fault)) {
            const double taken = at(TakenSide(l));
            const double past = at(PastIt(l));
            // No pinhole this narrow: a limit the bolt circle alone can meet.
            if (!(taken > 0) || !(past > 0))
                continue;
            EXPECT_EQ(entry.fault(taken).toStdString(), "") << "the limit applied, " << taken;
            EXPECT_EQ(NotCutClean(entry.saw(taken)), "") << "the limit applied, " << taken;
            EXPECT_NE(entry.fault(past), QString()) << "just past the limit, " << past;
        }
    }
}

// A limit a pinhole set's own rule names is taken by every rule of the entry: pinholes on the
// bore of a variable-pitch blade, or on the bore under a second ring of pinholes, are told a value
// that also clears the teeth or the ring; a set of 2,730 pinholes, which no bolt circle on the
// blade holds apart, is told that none fit. A saw that holds such a set opens naming a limit that
// every rule takes too.
TEST_F(HoleSweep, APinholeSetsOwnLimitIsTakenByEveryRuleOfTheEntry) {
    SawData teeth = SawOf("vp-pinholes-cross-teeth-4in.saw");
    teeth.PinholeSet = {};
    SawData ring = Blade24();
    ring.HasSlots = kOff;
    ring.HasPinholes = kOn;
    const SawData blade = ring;
    // The number of sets in use stands in the first set.
    ring.PinholeSet[0].Sets = 2;
    ring.PinholeSet[1] = {2, 8, 0.5, 3.2, 0, {}};
    const struct {
        const char* name;
        const SawData& saw;
        PinholeSet set;
    } rows[] = {
        {"wide pinholes on the bore among the teeth", teeth, {1, 8, 0.72429, 1.0, 0, {}}},
        {"wide pinholes half on the bore among the teeth", teeth, {1, 8, 0.72429, 1.3, 0, {}}},
        {"narrow pinholes on the bore among the teeth", teeth, {1, 8, 0.5, 1.0, 0, {}}},
        {"pinholes on the bore under a ring", ring, {2, 8, 0.5, 2.2, 0, {}}},
        {"pinholes on the bore under a ring, turned", ring, {2, 8, 0.5, 2.2, 22.5, {}}},
        {"narrow pinholes on the bore under a ring", ring, {2, 8, 0.25, 1.5, 0, {}}},
        {"2,730 pinholes", blade, {1, 2730, 0.5, 20, 0, {}}},
    };
    const PinholeSet& crowded = std::end(rows)[-1].set;
    const PinholeRule entry = [](const SawData& saw, const PinholeSet& s, PinholeValue entered) {
        return PinholeSetFault(saw, 0, s, entered);
    };
    const PinholeRule opening = [](const SawData& saw, const PinholeSet& s, PinholeValue) {
        SawData held = saw;
        held.PinholeSet[0] = s;
        return PinholeSetDrawingFault(held, 0);
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ExpectPinholeLimitsTaken(r.saw, r.set, entry);
        // Opened, the first set is drawn before the ring and the ring gives way to it.
        if (&r.saw == &ring)
            continue;
        SCOPED_TRACE("opened");
        ExpectPinholeLimitsTaken(r.saw, r.set, opening);
    }
    EXPECT_EQ(PinholeSetFault(blade, 0, crowded, PinholeValue::BoltCircle),
              QStringLiteral("Pinholes of one set must not overlap: no pinholes of this set fit there"));
}

// Keyways cut towards Outside slots, from the keyways' side: each depth and width entered is
// taken only where the bore cuts clean, and the limits named clear the slots. A count or a start
// angle refused for the slots is told the depth's limit, which clears them too.
TEST_F(HoleSweep, KeywaysTowardsSlotsAreJudgedAsTheyCut) {
    SawData saw = Blade24();
    saw.Bore.BoreDiameter = 8;
    saw.SlotSet[0] = Slots(OutsideSlot, 4, 0.5, 0.125, 9.6, 0);
    saw.SlotSet[0].Sets = 1;
    ASSERT_EQ(SlotSetFault(saw, 0), QString());
    saw.HasKeyways = kOn;
    KeywaySet keys{};
    keys.Sets = 1;
    keys.Number = 2;
    keys.Width = 0.5;
    keys.FilletRadius = 0.0625;
    int refused = 0, namedByDepth = 0;
    for (const double depth : {0.3, 0.6, 0.9})
        for (const double start : {0.0, 45.0}) {
            KeywaySet set = keys;
            set.Depth = depth;
            set.StartAngle = start;
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " at " << start);
            refused += ExpectKeywayEntriesJudgedAsCut(saw, set, KeywayEntryFault);
            for (const KeywayValue entered : {KeywayValue::Number, KeywayValue::StartAngle}) {
                const auto fault = [&](const KeywaySet& k) { return KeywayEntryFault(saw, 0, k, entered); };
                const QString told = fault(set);
                if (told.isEmpty())
                    continue;
                EXPECT_TRUE(told.contains(QStringLiteral("the keyway depth must be "))) << told.toStdString();
                ExpectJudgedAsCut(
                    MemberEntry<KeywaySet>(saw, &SawData::KeywaySet, 0, set, &KeywaySet::Depth, fault),
                    set.Depth, "the keyway depth");
                ++namedByDepth;
            }
        }
    EXPECT_GE(refused, 4);
    EXPECT_GE(namedByDepth, 4);
}

// The table of the pairs judged holds each two kinds of part once, and each kind but the teeth
// with itself, every one with the rules that judge it from either side.
TEST(JudgedPairs, HoldEveryPairOfPartsOnce) {
    const PairedPart kinds[] = {PairedPart::Teeth, PairedPart::Bore, PairedPart::PinholeSet,
                                PairedPart::SlotSet};
    for (std::size_t a = 0; a < std::size(kinds); ++a)
        for (std::size_t b = a; b < std::size(kinds); ++b) {
            const auto rows =
                std::count_if(JudgedPairs().begin(), JudgedPairs().end(), [&](const JudgedPair& p) {
                    return (p.first == kinds[a] && p.second == kinds[b]) ||
                           (p.first == kinds[b] && p.second == kinds[a]);
                });
            EXPECT_EQ(rows, a == 0 && b == 0 ? 0 : 1) << a << ", " << b;
        }
    for (const JudgedPair& p : JudgedPairs())
        EXPECT_TRUE(p.firstEntered[0].name && p.secondEntered[0].name && p.atOpening[0].name);
}

} // namespace
} // namespace vantrel
