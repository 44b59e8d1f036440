// The shared slot rules: width limits by style, the bolt-circle range with its worked examples,
// the complete predicate, the shown set count, the emptying of a set, the finite-outline test
// and whether a set fits whatever set was asked before it.
#include "features/rules/SlotSetOwnRules.h"

#include "document/EntityList.h"
#include "document/Settings.h"
#include "features/SawFilesOfTests.h"
#include "features/rules/PartPairs.h"
#include "features/rules/SlotBuild.h"
#include "features/rules/SlotGeneration.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/ToothDesign.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

using testing::WorkedExampleSaw;

TEST(SlotRules, WidthLimitsByStyle) {
    struct Case {
        std::int16_t style;
        double width, hole, out;
    };
    const Case cases[] = {
        // Simple, Outside and Inside: the hole caps, 0.03 floors (two sides apart; a Simple slot
        // of no width would be two sides on one another), a hole under 0.03 wins.
        {SimpleSlot, 0.6, 0.5, 0.5},
        {SimpleSlot, -0.1, 0.5, 0.03},
        {SimpleSlot, 0.01, 0.5, 0.03},
        {SimpleSlot, 5, 0.5, 0.5},
        {OutsideSlot, 0.01, 0.5, 0.03},
        {OutsideSlot, 0.6, 0.5, 0.5},
        {OutsideSlot, 0.25, 0.5, 0.25},
        {InsideSlot, 5, 0.5, 0.5},
        {InsideSlot, -2, 0.5, 0.03},
        {InsideSlot, 0.02, 0.01, 0.01},
        // Quiet and unset slots keep any width.
        {QuietSlot, 7, 0.5, 7},
        {NoSlotStyle, -1, 0.5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimitSlotWidth(c.style, c.width, c.hole), c.out)
            << "style " << c.style << " width " << c.width << " hole " << c.hole;
}

TEST(SlotRules, WidthFollowsANarrowerHoleOnlyForSidedSlots) {
    for (std::int16_t style : {NoSlotStyle, SimpleSlot, QuietSlot, OutsideSlot, InsideSlot}) {
        SlotSet s;
        s.Style = style;
        s.Width = 0.5;
        s.HoleDiameter = 0.4;
        const bool sided = style == SimpleSlot || style == OutsideSlot || style == InsideSlot;
        EXPECT_EQ(CapSlotWidthToHole(s), sided) << style;
        EXPECT_EQ(s.Width, sided ? 0.4 : 0.5) << style;
        // No lower bound here.
        s.Width = 0.001;
        EXPECT_FALSE(CapSlotWidthToHole(s));
        EXPECT_EQ(s.Width, 0.001);
    }
}

TEST(SlotRules, BoltCircleRangeWorkedExamples) {
    // Diameter 10, hole 0.5, highest circle 8.8: from 3 (10 / 4 + 0.5) to 8.8.
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(2, 10, 0.5, 8.8), 3.0);
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(9, 10, 0.5, 8.8), 8.8);
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(5, 10, 0.5, 8.8), 5.0);
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(3, 10, 0.5, 8.8), 3.0);
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(8.8, 10, 0.5, 8.8), 8.8);
    // A tiny saw whose lowest circle lies above its highest gets the lowest, from either side.
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(0.1, 1, 0.5, 0.2), 0.75);
    EXPECT_DOUBLE_EQ(LimitSlotBoltCircle(5, 1, 0.5, 0.2), 0.75);
}

// The worked example's 20 in, 40-tooth Square Back blade with gullets 0.6 deep.
SawData SlotBlade() {
    SawData s = WorkedExampleSaw(SquareBack);
    s.HasTooth = kOn;
    s.TipClearance = 0.02;
    s.GulletDepth = 0.6;
    return s;
}

TEST(SlotRules, TheHighestBoltCircleKeepsTheHoleInsideTheGulletBottoms) {
    const SawData saw = SlotBlade();
    ToothGeometry tooth{};
    SawData work = saw;
    CalculateTooth(work, tooth);
    const double bottom = LowestOutlineRadius(tooth);
    // The gullets reach about as deep as the saw's gullet depth below the tips.
    EXPECT_NEAR(bottom, (20 - 0.02) / 2 - 0.6, 0.1);
    for (const double hole : {0.25, 0.5}) {
        const double highest = HighestSlotBoltCircle(saw, hole);
        EXPECT_NEAR(highest / 2 + hole / 2 + kSlotHoleClearance, bottom, 1e-12) << hole;
        EXPECT_LT(highest, 20 - 2 * 0.6);
    }
    // No tooth to measure: diameter less twice the gullet depth.
    SawData none = saw;
    none.ToothStyle = 0;
    EXPECT_DOUBLE_EQ(HighestSlotBoltCircle(none, 0.5), 18.8);
}

TEST(SlotRules, BoltCircleLimitsApplyOnlyToASizedSaw) {
    SawData saw = SlotBlade();
    EXPECT_TRUE(SlotBoltCircleLimitsApply(saw, 0.5));
    saw.Diameter = 0;
    EXPECT_FALSE(SlotBoltCircleLimitsApply(saw, 0.5));
    // A blade whose gullets reach past a quarter of its diameter has no room for a hole.
    SawData small = SlotBlade();
    small.ToothStyle = 0;
    small.Diameter = 1;
    small.GulletDepth = 0.4;
    EXPECT_FALSE(SlotBoltCircleLimitsApply(small, 0.5));
    small.Diameter = 10;
    small.GulletDepth = 3.5; // from 3 to 3: one circle left
    EXPECT_TRUE(SlotBoltCircleLimitsApply(small, 0.5));
    small.GulletDepth = 3.6;
    EXPECT_FALSE(SlotBoltCircleLimitsApply(small, 0.5));
}

TEST(SlotRules, BoltCircleRangeIsTheOneTheDrawingKeeps) {
    for (const double boltCircle : {1.0, 6.0, 12.0, 19.9}) {
        SawData saw = WorkedExampleSaw(SquareBack);
        SlotSet& s = saw.SlotSet[0];
        s.Style = OutsideSlot;
        s.Sets = 1;
        s.Number = 4;
        s.HoleDiameter = 0.5;
        s.Width = 0.25;
        s.BoltCircle = boltCircle;
        EntityList list = NewEntityList();
        GenerateSlots(saw, list);
        EXPECT_GT(EntityCount(list), 0);
        EXPECT_NEAR(s.BoltCircle,
                    LimitSlotBoltCircle(boltCircle, saw.Diameter, 0.5, HighestSlotBoltCircle(saw, 0.5)), 1e-5)
            << boltCircle;
    }
}

TEST(SlotRules, CompleteNeedsAHoleASlotAndALength) {
    struct Case {
        double hole;
        std::int16_t number;
        double total, face;
        bool complete;
    };
    const Case cases[] = {
        {0.25, 4, 0.4, 0, true}, {0.25, 4, 0, 0.4, true},   {0.5, 1, 0.5, 0.5, true},
        {0, 4, 0.4, 0, false},   {0.25, 0, 0.4, 0, false},  {0.25, -1, 0.4, 0, false},
        {0.25, 4, 0, 0, false},  {-0.25, 4, 0.4, 0, false},
    };
    for (const Case& c : cases) {
        SlotSet s;
        s.HoleDiameter = c.hole;
        s.Number = c.number;
        s.TotalLength = c.total;
        s.FaceLength = c.face;
        EXPECT_EQ(SlotSetComplete(s), c.complete)
            << c.hole << " " << c.number << " " << c.total << " " << c.face;
    }
}

TEST(SlotRules, ShownSetCountIsOneOrTwo) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {{-3, 1}, {0, 1}, {1, 1},    {2, 2},
                                                           {3, 2},  {4, 2}, {32767, 2}};
    for (const auto& [stored, shown] : cases) {
        SawData saw;
        saw.SlotSet[0].Sets = stored;
        EXPECT_EQ(ShownSlotSetCount(saw), shown) << stored;
    }
}

SlotSet FilledSet(std::int16_t style, double base) {
    SlotSet s;
    s.Style = style;
    s.Number = 6;
    s.HookAngle = base + 1;
    s.HoleDiameter = base + 2;
    s.BoltCircle = base + 3;
    s.StartAngle = base + 4;
    s.Width = base + 5;
    s.TotalLength = base + 6;
    s.FaceLength = base + 7;
    s.HoleCentered = kOn;
    s.Reserved1[0] = 9;
    s.Reserved2Text = "kept";
    return s;
}

void ExpectEmpty(const SlotSet& s, std::int16_t sets) {
    EXPECT_EQ(s.Style, NoSlotStyle);
    EXPECT_EQ(s.Sets, sets);
    EXPECT_EQ(s.Number, 0);
    for (double v :
         {s.HookAngle, s.HoleDiameter, s.BoltCircle, s.StartAngle, s.Width, s.TotalLength, s.FaceLength})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(s.HoleCentered, 0);
    // The reserved fields travel untouched.
    EXPECT_EQ(s.Reserved1[0], 9);
    EXPECT_EQ(s.Reserved2Text.str().substr(0, 4), "kept");
}

// The values every emptying shares; the count of sets and the hole centring are each caller's.
TEST(SlotRules, ClearingTheValuesKeepsTheCountAndTheCentring) {
    SlotSet s = FilledSet(InsideSlot, 0);
    s.Sets = 2;
    ClearSlotSetValues(s);
    SlotSet expected;
    expected.Sets = 2;
    expected.HoleCentered = kOn;
    expected.Reserved1 = s.Reserved1;
    expected.Reserved2 = s.Reserved2;
    expected.Reserved2Text = s.Reserved2Text;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.Reserved1[0], 9);
}

TEST(SlotRules, ClearingTheFirstOfTwoMovesTheSecondUp) {
    SawData saw;
    saw.SlotSet[0] = FilledSet(SimpleSlot, 0);
    saw.SlotSet[0].Sets = 2;
    saw.SlotSet[1] = FilledSet(OutsideSlot, 10);
    saw.SlotSet[1].Sets = 2;
    saw.SlotSet[2] = FilledSet(QuietSlot, 20);
    const SlotSet second = saw.SlotSet[1];
    const SlotSet third = saw.SlotSet[2];
    EXPECT_EQ(ClearSlotSetRecord(saw, 0), SlotClearing::MovedSecondUp);
    SlotSet expected = second;
    expected.Sets = 1;
    expected.Reserved1[0] = 9; // the first set's own reserved bytes
    EXPECT_EQ(saw.SlotSet[0], expected);
    ExpectEmpty(saw.SlotSet[1], 0);
    EXPECT_EQ(saw.SlotSet[2], third);
}

TEST(SlotRules, ClearingOneSetEmptiesIt) {
    // The first of one set.
    SawData one;
    one.SlotSet[0] = FilledSet(QuietSlot, 0);
    one.SlotSet[0].Sets = 1;
    EXPECT_EQ(ClearSlotSetRecord(one, 0), SlotClearing::EmptiedFirst);
    ExpectEmpty(one.SlotSet[0], 1);

    // The second of two, and of one: the count ends at 1, the marker of the second set is 1.
    for (std::int16_t count : {2, 1}) {
        SawData saw;
        saw.SlotSet[0] = FilledSet(SimpleSlot, 0);
        saw.SlotSet[0].Sets = count;
        saw.SlotSet[1] = FilledSet(InsideSlot, 10);
        SlotSet first = saw.SlotSet[0];
        first.Sets = 1;
        EXPECT_EQ(ClearSlotSetRecord(saw, 1), SlotClearing::EmptiedSecond);
        EXPECT_EQ(saw.SlotSet[0], first);
        ExpectEmpty(saw.SlotSet[1], 1);
    }

    SawData untouched;
    untouched.SlotSet[2] = FilledSet(QuietSlot, 0);
    const SawData before = untouched;
    EXPECT_EQ(ClearSlotSetRecord(untouched, 2), std::nullopt);
    EXPECT_EQ(ClearSlotSetRecord(untouched, -1), std::nullopt);
    EXPECT_EQ(untouched, before);
}

TEST(SlotRules, StyleNamesAndTheStylesAToothAllows) {
    for (int s = SimpleSlot; s <= InsideSlot; ++s)
        EXPECT_EQ(SlotStyleOfName(SlotStyleName(s)), s);
    EXPECT_EQ(SlotStyleName(0), QString());
    EXPECT_EQ(SlotStyleName(7), QString());
    EXPECT_EQ(SlotStyleOfName(QStringLiteral("quiet slot")), NoSlotStyle);
    for (int tooth = 0; tooth <= 7; ++tooth) {
        const bool sideGullets = tooth >= DoubleRadius && tooth <= FlatBottom;
        EXPECT_EQ(SlotStyleAllowed(tooth, SimpleSlot), !sideGullets) << tooth;
        EXPECT_EQ(SlotStyleAllowed(tooth, QuietSlot), !sideGullets) << tooth;
        EXPECT_TRUE(SlotStyleAllowed(tooth, OutsideSlot));
        EXPECT_TRUE(SlotStyleAllowed(tooth, InsideSlot));
    }
}

SawData SawWithSet(std::int16_t style) {
    SawData saw = WorkedExampleSaw(SquareBack);
    SlotSet& s = saw.SlotSet[0];
    s.Style = style;
    s.Sets = 1;
    s.Number = 4;
    s.HoleDiameter = 0.5;
    s.Width = 0.25;
    s.TotalLength = 2;
    s.FaceLength = 1;
    s.BoltCircle = 15;
    return saw;
}

TEST(SlotRules, OrdinarySetsGiveFiniteOutlines) {
    for (std::int16_t style : {NoSlotStyle, SimpleSlot, QuietSlot, OutsideSlot, InsideSlot}) {
        SawData saw = SawWithSet(style);
        EXPECT_TRUE(SlotOutlineFinite(saw, 0)) << style;
        // The widest width the limits allow, and the narrowest.
        saw.SlotSet[0].Width = LimitSlotWidth(style, 5, 0.5);
        EXPECT_TRUE(SlotOutlineFinite(saw, 0)) << style;
        saw.SlotSet[0].Width = LimitSlotWidth(style, -5, 0.5);
        EXPECT_TRUE(SlotOutlineFinite(saw, 0)) << style;
    }
    // A set that is not built, and a saw without teeth, refuse nothing.
    SawData none = SawWithSet(SimpleSlot);
    none.SlotSet[0].HoleDiameter = 0;
    EXPECT_TRUE(SlotOutlineFinite(none, 0));
    SawData toothless = SawWithSet(SimpleSlot);
    toothless.NumTeeth = 0;
    EXPECT_TRUE(SlotOutlineFinite(toothless, 0));
    EXPECT_TRUE(SlotOutlineFinite(toothless, 5));
}

TEST(SlotRules, HugeValuesStillGiveFiniteOutlinesAndNonNumbersDoNot) {
    // Every value of every style swept to huge sizes: the geometry holds a failed root or an
    // overflow at its fallback, so the outline stays finite.
    for (std::int16_t style : {NoSlotStyle, SimpleSlot, QuietSlot, OutsideSlot, InsideSlot}) {
        for (const double v : {1e150, 1e300, -1e300}) {
            for (double SlotSet::*field :
                 {&SlotSet::HoleDiameter, &SlotSet::Width, &SlotSet::TotalLength, &SlotSet::FaceLength,
                  &SlotSet::BoltCircle, &SlotSet::StartAngle, &SlotSet::HookAngle}) {
                SawData saw = SawWithSet(style);
                saw.SlotSet[0].*field = v;
                EXPECT_TRUE(SlotOutlineFinite(saw, 0)) << style << " " << v;
            }
        }
        for (const double bad :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            SawData saw = SawWithSet(style);
            saw.SlotSet[0].StartAngle = bad;
            EXPECT_FALSE(SlotOutlineFinite(saw, 0)) << style;
        }
    }
    // An Outside start angle at the largest double is placed, as any start, with its whole turns
    // taken off.
    SawData outside = SawWithSet(OutsideSlot);
    outside.SlotSet[0].StartAngle = std::numeric_limits<double>::max();
    EXPECT_TRUE(SlotOutlineFinite(outside, 0));
    // The second set is judged on its own.
    SawData two = SawWithSet(SimpleSlot);
    two.SlotSet[0].Sets = 2;
    two.SlotSet[1] = two.SlotSet[0];
    two.SlotSet[1].Width = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(SlotOutlineFinite(two, 0));
    EXPECT_FALSE(SlotOutlineFinite(two, 1));
}

// Whether a set is taken hangs on the set alone, never on the sets asked before it: Outside sets
// refused by the bore, by the teeth they cross, by their own slots meeting, and taken, asked in
// turn so that each follows each, at start angles not asked before. Each is answered as the pair
// rules, asked one by one, answer it.
TEST(SlotRules, ASetFitsWhicheverSetWasAskedBefore) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    using PairRule = QString (*)(const SawData&, const SlotSet&, bool, const std::function<bool(const SlotSet&)>&);
    const PairRule rules[] = {OutsideSlotsBoreFault, SlotsAmongTheTeethFault, SlotsOfOneSetFault};
    struct Case {
        const char* name;
        const char* file;
        double boltCircle; // 0: the file's
        int refusedBy;     // of `rules`; -1 for a set taken
    };
    const Case cases[] = {
        {"refused by the bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, 0},
        {"refused by the teeth", "outside-slots-cross-teeth-4.2in-8T.saw", 0, 1},
        {"refused by its own slots", "slow-self-overlap-1.2in-1461T.saw", 0, 2},
        {"taken", "slow-outside-set2-bore-limit-34.7in-12T.saw", 24, -1},
    };
    const int count = static_cast<int>(std::size(cases));
    std::vector<SawData> saws;
    for (const Case& c : cases) {
        saws.push_back(testing::SawOf(c.file));
        SlotSet& set = saws.back().SlotSet[0];
        ASSERT_EQ(set.Style, OutsideSlot) << c.name;
        if (c.boltCircle > 0)
            set.BoltCircle = c.boltCircle;
    }
    // Each case asked right after each other case, every time at a start angle whole turns on
    // from the last, so that no answer is one kept from before.
    int asked = 0, last = -1;
    const auto ask = [&](int k) {
        const Case& c = cases[k];
        const SawData& saw = saws[static_cast<std::size_t>(k)];
        SlotSet set = saw.SlotSet[0];
        set.StartAngle += 360.0 * ++asked;
        const std::string after = last < 0 ? std::string("first") : std::string("after ") + cases[last].name;
        last = k;
        const bool fits = SlotSetFits(saw, set);
        const std::function<bool(const SlotSet&)> none;
        for (int r = 0; r < static_cast<int>(std::size(rules)); ++r) {
            const bool refuses = !rules[r](saw, set, false, none).isEmpty();
            if (r == c.refusedBy) {
                EXPECT_TRUE(refuses) << c.name << ", " << after;
            }
            if (refuses) {
                EXPECT_FALSE(fits) << c.name << ", " << after << ": rule " << r;
            }
        }
        EXPECT_EQ(fits, c.refusedBy < 0) << c.name << ", " << after;
    };
    for (int a = 0; a < count; ++a)
        for (int b = 0; b < count; ++b)
            if (a != b) {
                ask(a);
                ask(b);
            }
    Settings() = saved;
}

// An Outside set whose bolt circle lies below the lowest its slots are built on is judged on that
// lowest circle: at every circle of a sweep from near 0 up past where the slots stand clear, and at
// the lowest circle and its neighbours, asked upwards and again downwards (so that the lowest's
// answer is kept before the circles below it are asked), SlotSetFits answers as the set's own
// rules answer the circle itself. Bores the slots lie in, clear of, and none; circles of 0 and
// below, which are not judged on another.
TEST(SlotRules, ASetBelowTheLowestBoltCircleIsJudgedOnIt) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    struct Case {
        const char* name;
        const char* file;
        int index;      // the saw's Outside set
        bool bore;      // the bore kept
        double hole;    // the set's own where 0
        double highest; // the sweep runs up to this
    };
    const Case cases[] = {
        {"bore 8 on a 24in blade", "outside-slots-bc7-in-bore-8.saw", 0, true, 0, 10},
        {"the same without its bore", "outside-slots-bc7-in-bore-8.saw", 0, false, 0, 10},
        {"a wide hole, bore 8", "outside-slots-bc7-in-bore-8.saw", 0, true, 2.5, 14},
        {"a 36in bore on a 100in blade", "outside-slots-into-bore-100in.saw", 0, true, 0, 40},
        {"a keyed bore, 12 teeth", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, true, 0, 24},
        {"the second set", "none-fits-said-outside-set2-w92_00212.saw", 1, true, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = testing::SawOf(c.file);
        if (!c.bore)
            saw.HasBore = saw.HasKeyways = kOff;
        SlotSet set = saw.SlotSet[static_cast<std::size_t>(c.index)];
        ASSERT_EQ(set.Style, OutsideSlot);
        if (c.hole > 0)
            set.HoleDiameter = c.hole;
        const double lowest = LowestSlotBoltCircle(saw.Diameter, set.HoleDiameter);
        ASSERT_TRUE(lowest > 0 && lowest < c.highest);
        std::vector<double> circles{
            -1, 0, 1e-300, std::nextafter(lowest, 0.0), lowest, std::nextafter(lowest, c.highest)};
        constexpr int kSteps = 24;
        for (int i = 1; i <= kSteps; ++i)
            circles.push_back(c.highest * i / kSteps);
        std::vector<double> down(circles.rbegin(), circles.rend());
        circles.insert(circles.end(), down.begin(), down.end());
        bool below = false, taken = false, refused = false;
        int changes = 0;
        std::optional<bool> last;
        for (const double circle : circles) {
            SlotSet s = set;
            s.BoltCircle = circle;
            // The rules' own answer for this very circle.
            const bool fits = SlotSetFaultHead(saw, s).isEmpty();
            EXPECT_EQ(SlotSetFits(saw, s), fits) << "at " << circle;
            below |= circle > 0 && circle < lowest;
            (fits ? taken : refused) = true;
            changes += last && *last != fits;
            last = fits;
        }
        EXPECT_TRUE(below);
        // The sweep runs across a change of answer, but for a set every circle of which is taken.
        EXPECT_TRUE(taken);
        EXPECT_EQ(refused, c.bore);
        EXPECT_EQ(changes > 0, c.bore);
    }
    Settings() = saved;
}

// A set's refusal named with the limit the pair rules search for, each value the search tries
// asked of the saw whose sets asked are held for the search, gives the words the same search gives
// asking SlotSetFits afresh at each value: for sets refused by the bore, by the teeth and by their
// own slots, on fresh threads so that nothing is kept from the other.
TEST(SlotRules, ALimitSearchedOnOneSawIsTheOneSlotSetFitsFinds) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    struct Case {
        const char* name;
        const char* file;
        int index;
    };
    const Case cases[] = {
        {"the bore, 24in", "outside-slots-bc7-in-bore-8.saw", 0},
        {"the bore, 100in", "outside-slots-into-bore-100in.saw", 0},
        {"a keyed bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0},
        {"the teeth", "outside-slots-cross-teeth-4.2in-8T.saw", 0},
        {"out in a gullet", "outside-slots-loose-ends-5.7in-5T.saw", 0},
        {"the second set", "none-fits-said-outside-set2-w92_00212.saw", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = testing::SawOf(c.file);
        const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(c.index)];
        QString held, afresh;
        std::thread([&] { held = SlotSetFault(saw, set); }).join();
        std::thread([&] {
            const auto fits = [&](const SlotSet& s) { return SlotSetFits(saw, s); };
            afresh = PlacedLimitTakenBy(SlotSetPairFault(saw, set, true, fits), saw, set,
                                        [&](const SlotSet& s) { return fits(s) ? 0 : 1; });
        }).join();
        EXPECT_FALSE(held.isEmpty());
        EXPECT_EQ(held.toStdString(), afresh.toStdString());
    }
    Settings() = saved;
}

// The words of a set's refusal before the limit it names, as a caller that shows only those reads
// them: the same refusal or none as SlotSetFault, with the same words up to the first ": ", for
// every rule that refuses (the pair rules on saws each refuses, the count and the gullet rule on
// the worked example) and for sets taken.
TEST(SlotRules, ARefusalsWordsAreTheWholeRefusalsWords) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    struct Case {
        const char* name;
        SawData saw;
        const char* words; // "" for a set taken
    };
    const auto fromFile = [](const char* file, double boltCircle = 0) {
        SawData saw = testing::SawOf(file);
        if (boltCircle > 0)
            saw.SlotSet[0].BoltCircle = boltCircle;
        return saw;
    };
    SawData tooMany = SawWithSet(OutsideSlot);
    tooMany.SlotSet[0].Number = static_cast<std::int16_t>(tooMany.NumTeeth + 1);
    SawData shortSimple = SawWithSet(SimpleSlot);
    shortSimple.SlotSet[0].TotalLength = 0.1;
    const Case cases[] = {
        {"Outside slots in the bore", fromFile("slow-outside-set2-bore-limit-34.7in-12T.saw"),
         "Outside slots must lie outside the bore: "},
        {"Outside slots across the teeth", fromFile("outside-slots-cross-teeth-4.2in-8T.saw"),
         "Slots must not cut across the teeth: "},
        {"Outside slots out in a gullet", fromFile("outside-slots-loose-ends-5.7in-5T.saw"),
         "Slots must run from a gullet into the plate: "},
        {"Quiet slots across the teeth", fromFile("quiet-slots-cross-teeth-13in-15T.saw"),
         "Slots must not cut across the teeth: "},
        {"Outside slots meeting each other", fromFile("slow-self-overlap-1.2in-1461T.saw"),
         "Slots of one set must not overlap: "},
        {"more slots than teeth", tooMany, "Only up to "},
        {"a Simple slot's hole in the gullet", shortSimple, "The slot's hole must lie below the gullet: "},
        {"Outside slots taken", fromFile("slow-outside-set2-bore-limit-34.7in-12T.saw", 24), ""},
        {"Simple slots taken", SawWithSet(SimpleSlot), ""},
    };
    const auto wordsOf = [](const QString& refusal) {
        const qsizetype colon = refusal.indexOf(QStringLiteral(": "));
        return (colon < 0 ? refusal : refusal.left(colon + 2)).toStdString();
    };
    for (const Case& c : cases) {
        const SlotSet& set = c.saw.SlotSet[0];
        const QString whole = SlotSetFault(c.saw, set);
        const QString head = SlotSetFaultHead(c.saw, set);
        if (*c.words == 0) {
            EXPECT_TRUE(whole.isEmpty()) << c.name << ": " << whole.toStdString();
        } else {
            EXPECT_TRUE(whole.startsWith(QString::fromUtf8(c.words)))
                << c.name << ": " << whole.toStdString();
        }
        EXPECT_EQ(head.isEmpty(), whole.isEmpty()) << c.name;
        EXPECT_EQ(wordsOf(head), wordsOf(whole)) << c.name;
    }
    Settings() = saved;
}

// A set is judged on the saw it is asked on: the same Outside set, refused on a blade by the bore
// it reaches and taken on the same blade with a smaller bore, asked on each in turn and between
// runs of other sets on the first, each time answered as the bore rule answers it.
TEST(SlotRules, TheSameSetIsJudgedOnTheSawItIsAskedOn) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    const SawData bored = testing::SawOf("slow-outside-set2-bore-limit-34.7in-12T.saw");
    SawData clear = bored;
    clear.Bore.BoreDiameter = 12;
    const SlotSet set = clear.SlotSet[0];
    const std::function<bool(const SlotSet&)> none;
    ASSERT_TRUE(OutsideSlotsBoreFault(clear, set, false, none).isEmpty());
    ASSERT_FALSE(OutsideSlotsBoreFault(bored, set, false, none).isEmpty());
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(SlotSetFits(clear, set)) << round;
        EXPECT_FALSE(SlotSetFits(bored, set)) << round;
        // As a limit search asks: many sets on one saw, then the first set again on each.
        for (int k = 1; k <= 70; ++k) {
            SlotSet other = set;
            other.StartAngle += 360.0 * (70 * round + k);
            EXPECT_TRUE(SlotSetFits(clear, other)) << round << " " << k;
        }
        EXPECT_FALSE(SlotSetFits(bored, set)) << round;
        EXPECT_TRUE(SlotSetFits(clear, set)) << round;
    }
    Settings() = saved;
}

// A Simple or Quiet set is told whether it fits at its start angle snapped to its tooth: the
// answer at every start within a tooth's pitch of it, at both edges of the pitch, beyond a turn and
// before nought, is the set's own rule worked out whole at that very start (SlotSetFault, which
// snaps nothing), for sets taken and sets refused by their own slots, the bore and the teeth; and
// the snapped start is the one the set is built at alone.
TEST(SlotRules, AStartAngleIsJudgedAtTheToothItStandsOn) {
    testing::FakePlatform fakes;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    struct Case {
        const char* name;
        const char* file;
        int index;
        double totalLength; // 0: the file's
        double holeDiameter;
        std::int16_t number;
    };
    const Case cases[] = {
        {"simple, 56 inches, 694 teeth", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 0, 0, 0},
        {"simple, running past the centre", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 40, 0, 0},
        {"simple, hanging on no gullet", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 0.1, 0, 0},
        {"simple on 1,440 teeth", "two-simple-sets-36in-1440T.saw", 0, 0, 0, 0},
        {"simple on 1,440 teeth, holes over each other", "two-simple-sets-36in-1440T.saw", 0, 0, 1.5, 1440},
        {"simple on 2,730 teeth", "two-simple-sets-1365-48in.saw", 1, 0, 0, 0},
    };
    int taken = 0, refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = testing::SawOf(c.file);
        SlotSet set = saw.SlotSet[static_cast<std::size_t>(c.index)];
        ASSERT_TRUE(set.Style == SimpleSlot || set.Style == QuietSlot);
        if (c.totalLength > 0)
            set.TotalLength = c.totalLength;
        if (c.holeDiameter > 0)
            set.HoleDiameter = c.holeDiameter;
        if (c.number > 0)
            set.Number = c.number;
        const double p = 360.0 / saw.NumTeeth;
        const double tiny = 1e-9 * p;
        for (const int k : {0, 1, saw.NumTeeth / 3, saw.NumTeeth - 1})
            for (const double start :
                 {(k - 0.5) * p, (k - 0.5) * p + tiny, k * p, (k + 0.25) * p, (k + 0.5) * p - tiny,
                  (k + 0.5) * p, k * p + 360, (k + 0.25) * p + 720, k * p - 360, (k - 0.25) * p - 360}) {
                SlotSet s = set;
                s.StartAngle = start;
                const bool whole = SlotSetFault(saw, s).isEmpty();
                EXPECT_EQ(SlotSetFits(saw, s), whole) << "start " << start;
                (whole ? taken : refused) += 1;
                EXPECT_EQ(SlotSetAlone(saw, s).SlotSet[0].StartAngle,
                          SnappedSlotStart(s.Style, s.StartAngle, saw.NumTeeth))
                    << "start " << start;
            }
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(refused, 0);
    Settings() = saved;
}

} // namespace
} // namespace vantrel
