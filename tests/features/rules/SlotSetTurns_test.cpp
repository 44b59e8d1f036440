// Two slot sets measured against each other by one pair of slots of each tooth distance: the
// answer is the two whole sets' (PartsMeet), for every pair of styles, counts that do not divide
// each other or the teeth, and at every value a search halves down to where the sets just touch;
// a set tried among the parts in its way is refused as the whole set built is, a set told clear of
// them by its first slot's band is clear as the whole set is, a set told to meet pinholes by a side
// of its slots meets them as the whole set does, and the limits named are those the whole sets
// named.
#include "features/rules/SlotSetTurns.h"

#include "document/Settings.h"
#include "features/SawFilesOfTests.h"
#include "features/base/FeatureSets.h"
#include "features/base/LimitSearch.h"
#include "features/rules/HoleParts.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetEntry.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"
#include "geometry/OutlineCheck.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantrel {
namespace {

using testing::SawOf;

struct SetValues {
    std::int16_t style, number;
    double hole, width, placed, start;
};

SlotSet SetOf(const SetValues& v) {
    SlotSet s{};
    s.Style = v.style;
    s.Sets = 1;
    s.Number = v.number;
    s.HoleDiameter = v.hole;
    s.Width = v.width;
    s.StartAngle = v.start;
    (v.style == SimpleSlot ? s.TotalLength : s.BoltCircle) = v.placed;
    if (v.style == InsideSlot)
        s.FaceLength = 1;
    return s;
}

// A set tried against another on the blade of `file` with no slots of its own but the other as
// its set 1: the two given, or without values of their own the file's set `triedIndex` and the
// file's other set.
// The blade of `file` with no slots or pinholes of its own, of `teeth` teeth where that is not 0,
// and where `variablePitch`, pitched in pairs of teeth 47 and 53 hundredths of the pair apart.
SawData BareBladeOf(const SawData& file, int teeth, bool variablePitch) {
    SawData saw = file;
    saw.SlotSet = {};
    saw.HasSlots = kOn;
    saw.PinholeSet = {};
    saw.HasPinholes = kOff;
    if (teeth > 0)
        saw.NumTeeth = static_cast<decltype(saw.NumTeeth)>(teeth);
    if (variablePitch) {
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = 2;
        const double pair = 720.0 / saw.NumTeeth;
        saw.General.SegmentAngle = {0.47 * pair, 0.53 * pair, 0, 0, 0};
    }
    return saw;
}

struct TriedPair {
    SawData saw;
    SlotSet tried, other;
};
TriedPair PairOn(const char* file, const SetValues& tried, const SetValues& other, int triedIndex = 1) {
    const SawData read = SawOf(file);
    TriedPair pair{read, {}, {}};
    pair.saw.SlotSet = {};
    pair.saw.HasSlots = kOn;
    const bool own = tried.number != 0;
    pair.tried = own ? SetOf(tried) : read.SlotSet[static_cast<std::size_t>(triedIndex)];
    pair.other = own ? SetOf(other) : read.SlotSet[static_cast<std::size_t>(1 - triedIndex)];
    pair.saw.SlotSet[0] = pair.other;
    return pair;
}

// A set tried against another set of the same saw, and a value of the first between one where
// the sets stand clear and one where they meet.
struct PairCase {
    const char* name;
    const char* file;
    std::int16_t teeth; // 0: the file's
    SetValues tried, other;
    double SlotSet::*swept;
    double clear, meets;
    // The file's teeth made a variable pitch of segments of two; a row without values of its own
    // takes the file's sets, a slot on every other tooth, the second one pitch on from the first.
    bool variablePitch = false;
};

// A set on a bare blade, measured against pinholes of one diameter by a shortcut that may only
// ever tell what the whole set built tells.
struct PinholeCase {
    const char* name;
    const char* file;
    std::int16_t teeth; // 0: the file's
    SetValues set;      // none: the file's first set
    double pinhole;     // the pinholes' diameter
    bool variablePitch = false;
    bool told = true; // whether the shortcut ever tells anything of the set
    int places = 0;   // the decimals the slots' points are rounded to; 0: as set
};

// The default settings, rounding to `places` decimals where that is not 0.
void SettingsWithPlaces(int places) {
    Settings() = AppSettings{};
    if (places > 0)
        Settings().DecimalPlaces = static_cast<std::int16_t>(places);
}

class SlotSetsByTurns : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

TEST_F(SlotSetsByTurns, TellWhatTheWholeSetsTell) {
    constexpr auto hole = &SlotSet::HoleDiameter;
    constexpr auto bolt = &SlotSet::BoltCircle;
    constexpr auto length = &SlotSet::TotalLength;
    constexpr auto start = &SlotSet::StartAngle;
    // clang-format off
    const PairCase cases[] = {
        {"outside over simple, 1,365 each on 2,730 teeth, one pitch apart",
         "simple-and-outside-1365-48in.saw", 0, {}, {}, bolt, 47.5, 45.5},
        {"simple beside simple, 1,365 each on 2,730 teeth, turned onto the other",
         "two-simple-sets-1365-48in.saw", 0, {}, {}, start, 0.131868, 0},
        {"inside, 7 against inside, 12 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {InsideSlot, 7, 0.5, 0.25, 4, 13}, {InsideSlot, 12, 0.5, 0.25, 6, 0}, bolt, 2, 2.0975},
        {"simple, 23 against outside, 17 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, length, 1.2875, 1.375},
        {"outside, 17 against inside, 9 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.25, 0.125, 18, 3}, {InsideSlot, 9, 0.5, 0.25, 10, 2}, bolt, 19, 9},
        {"simple, 30 against simple, 30 on 60 teeth, turned onto the other",
         "two-slot-sets-one-gullet.saw", 0, {SimpleSlot, 30, 0.25, 0.0625, 2, 6},
         {SimpleSlot, 30, 0.25, 0.0625, 2, 0}, start, 6, 0},
        {"inside, 5 against inside, 4 on 10 teeth", "two-slot-sets-one-gullet.saw", 10,
         {InsideSlot, 5, 0.5, 0.25, 3, 0}, {InsideSlot, 4, 0.5, 0.25, 6, 7}, hole, 0.25, 2.6},
        {"outside against outside, 130 and 91 on 2,730 teeth, a pitch apart",
         "two-simple-sets-1365-48in.saw", 0, {OutsideSlot, 130, 0.03, 0.03, 44, 0},
         {OutsideSlot, 91, 0.061, 0.03, 44, 0.131868}, hole, 0.03, 0.1},
        {"simple against inside on a variable pitch", "vp30-32T.saw", 0,
         {SimpleSlot, 7, 0.25, 0.0625, 1, 0}, {InsideSlot, 9, 0.25, 0.0625, 6, 17}, length, 9.7625, 10},
        {"outside over simple, 1,364 each on 2,728 teeth of a variable pitch, one pitch apart",
         "simple-and-outside-1365-48in.saw", 2728, {}, {}, bolt, 47.5, 45.5, true},
        {"simple, 23 against outside, 17 on 60 teeth of a variable pitch", "two-slot-sets-one-gullet.saw", 0,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, length, 1.2875, 1.375, true},
        // Slots whose mouths open stretches of the tip circle of a fine pitch: arcs about the
        // blade's centre, spanning a few teeth, so that pairs at some fifty to ninety tooth
        // distances are measured.
        {"simple beside simple on 1,440 teeth of a round-topped tooth, turned onto the other",
         "two-simple-sets-36in-1440T.saw", 0, {}, {}, start, 2.7, 1},
        {"two sets whose ends meet, 56 inches across", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, {}, {},
         bolt, 20.6, 20.686},
    };
    // clang-format on
    int decided = 0, asked = 0, decidedOnVariablePitch = 0, askedOnVariablePitch = 0;
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData file = SawOf(c.file);
        SawData saw = BareBladeOf(file, c.teeth, c.variablePitch);
        // A row without values of its own takes the file's two sets.
        const bool own = c.tried.number == 0;
        const auto fileSet = [&](int i) {
            SlotSet s = file.SlotSet[static_cast<std::size_t>(i)];
            if (c.variablePitch) {
                s.Number = static_cast<std::int16_t>(saw.NumTeeth / 2);
                s.StartAngle = 360.0 / saw.NumTeeth * i;
            }
            return s;
        };
        const SlotSet other = own ? fileSet(0) : SetOf(c.other);
        saw.SlotSet[0] = other;
        const PartPiecesPtr otherPieces = SlotSetPiecesNow(saw, other);
        ASSERT_FALSE(otherPieces->row.empty());
        const HolePart part{QStringLiteral("set 1"),
                            otherPieces->inner,
                            otherPieces->outer,
                            [otherPieces] { return otherPieces; },
                            otherPieces,
                            other};
        // A pinhole at the centre (a hair off it, as pinholes stand on a bolt circle), which no slot
        // reaches.
        const HolePart centre = PinholeSetPart({1, 1, 0.01, 0.002, 0, {}}, QStringLiteral("centre"));
        const auto at = [&](double v) {
            SlotSet s = own ? fileSet(1) : SetOf(c.tried);
            s.*c.swept = v;
            return s;
        };
        const auto check = [&](double v) {
            const PartPiecesPtr tried = SlotSetPiecesNow(saw, at(v));
            const bool meets = PartsMeet(*tried, *otherPieces);
            // A small pinhole on the first end of the tried set's first piece: it crosses slot 0.
            bool alike = false;
            const EntityList first = SlotSetGround(saw, at(v), {0}, alike);
            if (EntityCount(first) == 0) {
                ADD_FAILURE() << "no slot 0 at " << v;
                return false;
            }
            const DrawEntity& e = first[0];
            const double a = e.StartAngle * std::numbers::pi / 180;
            const double x = KindOf(e) == EntityKind::Line ? e.X1 : e.CenterX + e.Radius * std::cos(a);
            const double y = KindOf(e) == EntityKind::Line ? e.Y1 : e.CenterY + e.Radius * std::sin(a);
            const HolePart onSlot = PinholeSetPart(
                {1, 1, 0.01, 2 * std::hypot(x, y), std::atan2(y, x) * 180 / std::numbers::pi, {}},
                QStringLiteral("on slot 0"));
            const TurnedPairs told = SlotSetsMeetByTurns(saw, at(v), other, *otherPieces);
            ++asked;
            askedOnVariablePitch += c.variablePitch;
            if (told != TurnedPairs::Unsure) {
                ++decided;
                decidedOnVariablePitch += c.variablePitch;
                EXPECT_EQ(told == TurnedPairs::Meet, meets) << "at " << v;
            }
            EXPECT_EQ(SlotSetClearOf(saw, at(v), {part}), !meets) << "at " << v;
            // The first part met, after a part the set never meets and before one it always
            // does, as the whole set names it.
            for (const std::vector<HolePart>& parts : {std::vector<HolePart>{part, onSlot},
                                                       std::vector<HolePart>{centre, part, onSlot}}) {
                const int met = FirstObstacleMet(saw, at(v), parts);
                EXPECT_EQ(met, FirstPartMet(*tried, parts)) << "at " << v;
                EXPECT_EQ(met, static_cast<int>(parts.size()) - (meets ? 2 : 1)) << "at " << v;
            }
            return meets;
        };
        const bool clearEnd = check(c.clear), meetsEnd = check(c.meets);
        EXPECT_FALSE(clearEnd);
        EXPECT_TRUE(meetsEnd);
        if (clearEnd || !meetsEnd)
            continue;
        double clear = c.clear, meets = c.meets;
        for (int i = 0; i < 44; ++i) {
            const double mid = (clear + meets) / 2;
            (check(mid) ? meets : clear) = mid;
        }
    }
    // Most values are told by the pairs alone: the quick way is the one taken, on a variable
    // pitch too, whose slots are built at the even pitch.
    EXPECT_GT(decided, asked / 2);
    EXPECT_GT(decidedOnVariablePitch, askedOnVariablePitch / 2);
}

// The teeth a set opens kept to those another set opens: every tooth both open, with the cuts the
// set's whole openings list there in their order, no other tooth, and so the same answer from
// OpeningsMeet as the whole openings give.
TEST_F(SlotSetsByTurns, KeepTheOpeningsOfTheTeethBothOpen) {
    struct OpenCase {
        const char* name;
        const char* file;
        SetValues tried, other; // a row without values of its own takes the file's two sets
    };
    // clang-format off
    const OpenCase cases[] = {
        {"simple, 30 against simple, 30 on 60 teeth, turned onto the other", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.0625, 2, 0}, {SimpleSlot, 30, 0.25, 0.0625, 2, 0}},
        {"a wide simple against a narrow one on 60 teeth, turned onto it", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.125, 2, 0}, {SimpleSlot, 20, 0.25, 0.0625, 1.5, 0}},
        {"a wide simple against a narrow one on 60 teeth, turned a little", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.125, 2, 0.5}, {SimpleSlot, 20, 0.25, 0.0625, 1.5, 0}},
        {"simple, 30 against simple, 30 on 60 teeth, a tooth on", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.0625, 2, 6}, {SimpleSlot, 30, 0.25, 0.0625, 2, 0}},
        {"simple, 23 against outside, 17 on 60 teeth", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}},
        {"outside over simple, 1,365 each on 2,730 teeth, one pitch apart",
         "simple-and-outside-1365-48in.saw", {}, {}},
    };
    // clang-format on
    const auto sameCut = [](const OutlineCut& x, const OutlineCut& y) {
        return x.FromStart == y.FromStart && x.ToEnd == y.ToEnd && x.From == y.From && x.To == y.To;
    };
    int sharedTeeth = 0;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [saw, tried, other] = PairOn(c.file, c.tried, c.other);
        const TeethOpened among = TeethOpenedBy(saw, other);
        const TeethOpened whole = TeethOpenedBy(saw, tried);
        ASSERT_FALSE(among.Cuts.empty());
        ASSERT_FALSE(whole.Cuts.empty());
        const TeethOpened kept = TeethOpenedBy(saw, tried, among);
        int both = 0;
        for (const auto& [tooth, cuts] : whole.Cuts) {
            const auto k = kept.Cuts.find(tooth);
            if (!among.Cuts.contains(tooth)) {
                EXPECT_EQ(k, kept.Cuts.end()) << "tooth " << tooth << " only the tried set opens is kept";
                continue;
            }
            ++both;
            ASSERT_NE(k, kept.Cuts.end()) << "tooth " << tooth << " both open is left out";
            EXPECT_TRUE(std::equal(cuts.begin(), cuts.end(), k->second.begin(), k->second.end(), sameCut))
                << "tooth " << tooth;
        }
        EXPECT_EQ(static_cast<int>(kept.Cuts.size()), both) << "a tooth the tried set does not open is kept";
        EXPECT_EQ(kept.Tooth, whole.Tooth);
        EXPECT_EQ(OpeningsMeet(kept, among), OpeningsMeet(whole, among));
        sharedTeeth += both;
    }
    EXPECT_GT(sharedTeeth, 0);
}

// A set built a few slots at a time lists what the set's ground lists of the same slots, entity
// for entity, in any order asked, each slot's pieces picked alone as well; it refuses what the
// ground refuses; and it finds the teeth both sets open meet where the openings kept to the other
// set's teeth meet.
TEST_F(SlotSetsByTurns, BuildAFewSlotsAsTheGroundBuildsThem) {
    struct BuildCase {
        const char* name;
        const char* file;
        SetValues tried, other; // a row without values of its own takes the file's sets
        int triedIndex = 1;     // the file's set tried, the other the file's set 0 or 1
    };
    // clang-format off
    const BuildCase cases[] = {
        {"outside over simple, 1,365 each on 2,730 teeth", "simple-and-outside-1365-48in.saw", {}, {}},
        {"simple under outside, 1,365 each on 2,730 teeth", "simple-and-outside-1365-48in.saw", {}, {}, 0},
        {"quiet beside simple on 100 inches", "quiet-then-simple-100in.saw", {}, {}, 0},
        {"simple, 30 against simple, 30 on 60 teeth, turned onto the other", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.0625, 2, 0}, {SimpleSlot, 30, 0.25, 0.0625, 2, 0}},
        {"a wide simple against a narrow one on 60 teeth, turned a little", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.125, 2, 0.5}, {SimpleSlot, 20, 0.25, 0.0625, 1.5, 0}},
        {"simple, 23 against outside, 17 on 60 teeth", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}},
        {"simple against outside, 30 each on 60 teeth, their mouths on one face",
         "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.125, 2, 0}, {OutsideSlot, 30, 0.25, 0.0625, 20, 0}},
        {"inside, 7 against inside, 12 on 60 teeth", "two-slot-sets-one-gullet.saw",
         {InsideSlot, 7, 0.5, 0.25, 4, 13}, {InsideSlot, 12, 0.5, 0.25, 6, 0}},
        {"simple against inside on a variable pitch", "vp30-32T.saw",
         {SimpleSlot, 7, 0.25, 0.0625, 1, 0}, {InsideSlot, 9, 0.25, 0.0625, 6, 17}},
    };
    // clang-format on
    int meet = 0, clear = 0, stretches = 0;
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [saw, tried, other] = PairOn(c.file, c.tried, c.other, c.triedIndex);
        const SlotSetBuilder build(saw, tried);
        const int n = tried.Number;
        ASSERT_GT(n, 2);
        const std::vector<std::vector<int>> asked = {{0}, {n - 1}, {n - 1, 0, n / 2}, {}, {-1}, {n}};
        bool alike = false, builtAlike = false;
        const int per = EntityCount(SlotSetGround(saw, tried, {0}, alike));
        ASSERT_GT(per, 0);
        stretches += per > 4 ? 1 : 0;
        for (const std::vector<int>& only : asked) {
            SCOPED_TRACE(::testing::PrintToString(only));
            const EntityList ground = SlotSetGround(saw, tried, only, alike);
            const EntityList built = build.ground(only, builtAlike);
            EXPECT_EQ(builtAlike, alike);
            ASSERT_EQ(EntityCount(built), EntityCount(ground));
            for (int i = 0; i < EntityCount(ground); ++i)
                EXPECT_EQ(built[static_cast<std::size_t>(i)], ground[static_cast<std::size_t>(i)])
                    << "entity " << i;
            // The last piece and the first, in that order, of each slot (the count a list keeps in
            // its first element aside).
            const auto same = [](DrawEntity x, DrawEntity y) {
                x.Count = y.Count = 0;
                return x == y;
            };
            const EntityList picked = build.pieces(only, {per - 1, 0}, builtAlike);
            EXPECT_EQ(builtAlike, alike);
            ASSERT_EQ(EntityCount(picked), EntityCount(ground) / per * 2);
            for (int k = 0; k < EntityCount(ground) / per; ++k) {
                EXPECT_TRUE(same(picked[static_cast<std::size_t>(2 * k)],
                                 ground[static_cast<std::size_t>(k * per + per - 1)]))
                    << "slot " << k;
                EXPECT_TRUE(same(picked[static_cast<std::size_t>(2 * k + 1)],
                                 ground[static_cast<std::size_t>(k * per)]))
                    << "slot " << k;
            }
            EXPECT_EQ(EntityCount(build.pieces(only, {per}, builtAlike)), 0) << "a piece no slot has";
        }
        const TeethOpened among = TeethOpenedBy(saw, other);
        const bool meets = OpeningsMeet(TeethOpenedBy(saw, tried, among), among);
        EXPECT_EQ(build.openingsMeet(among), meets);
        (meets ? meet : clear) += 1;
    }
    EXPECT_GT(stretches, 0);
    EXPECT_GT(meet, 0);
    EXPECT_GT(clear, 0);
}

// A set's first slot asked with a question of its own sides first (FirstSlotGround with `settled`):
// the question is handed the sides and hole the plain ground lists first; where it answers no, the
// ground given is the plain one to the bit, and where it answers yes nothing is given and nothing
// kept in place of the plain ground. Each ask on a fresh thread, with nothing kept before it.
TEST_F(SlotSetsByTurns, ListTheFirstSlotAfterItsSidesAsThePlainGroundListsIt) {
    struct FirstCase {
        const char* name;
        const char* file;
        SetValues set; // none: the file's set `index`
        int index = 0;
    };
    // clang-format off
    const FirstCase cases[] = {
        {"outside on its gullet, with the stretches of the teeth it opens",
         "simple-and-outside-1365-48in.saw", {}, 1},
        {"simple, 1,365 on 2,730 teeth", "simple-and-outside-1365-48in.saw", {}, 0},
        {"outside, 12 round a keyed bore, its mouth closed across",
         "slow-outside-set2-bore-limit-34.7in-12T.saw", {}, 0},
        {"the second outside set of that blade", "slow-outside-set2-bore-limit-34.7in-12T.saw", {}, 1},
        {"simple turned a little on 60 teeth", "two-slot-sets-one-gullet.saw",
         {SimpleSlot, 30, 0.25, 0.125, 2, 0.5}},
        {"outside, 17 on 60 teeth", "two-slot-sets-one-gullet.saw", {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}},
        {"inside, whose sides are not asked", "two-slot-sets-one-gullet.saw",
         {InsideSlot, 7, 0.5, 0.25, 4, 13}},
        {"simple on a variable pitch", "vp30-32T.saw", {SimpleSlot, 7, 0.25, 0.0625, 1, 0}},
    };
    // clang-format on
    const auto fresh = [](const std::function<void()>& f) { std::thread(f).join(); };
    int asked = 0, stretches = 0;
    for (const FirstCase& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = SawOf(c.file);
        saw.HasSlots = kOn;
        const SlotSet set = c.set.number != 0 ? SetOf(c.set) : saw.SlotSet[static_cast<std::size_t>(c.index)];
        EntityList plain;
        fresh([&] { plain = SlotSetGround(saw, FirstSlotOf(set)); });
        ASSERT_GT(EntityCount(plain), 2);
        stretches += EntityCount(plain) > 4 ? 1 : 0;
        std::optional<EntityList> sides;
        std::shared_ptr<const EntityList> first;
        fresh([&] {
            first = FirstSlotGround(saw, set, [&](const EntityList& own) {
                sides = own;
                return false;
            });
        });
        ASSERT_TRUE(first);
        EXPECT_EQ(*first, plain);
        if (set.Style == SimpleSlot || set.Style == OutsideSlot) {
            ASSERT_TRUE(sides);
            ++asked;
            ASSERT_EQ(EntityCount(*sides), 3);
            for (std::size_t i = 0; i < 3; ++i) {
                DrawEntity a = (*sides)[i], b = plain[i];
                a.Count = b.Count = 0;
                EXPECT_EQ(a, b) << "piece " << i;
            }
        } else {
            EXPECT_FALSE(sides);
        }
        // Settled: nothing given, and the plain ground asked after it on the same thread is built.
        fresh([&] {
            const bool own = set.Style == SimpleSlot || set.Style == OutsideSlot;
            EXPECT_EQ(FirstSlotGround(saw, set, [](const EntityList&) { return true; }) == nullptr, own);
            EXPECT_EQ(*FirstSlotGround(saw, set), plain);
        });
    }
    EXPECT_GT(asked, 4);
    EXPECT_GT(stretches, 0);
}

// The second sets of the slow saws refused where they are entered, drawn and each value asked,
// naming the limits the whole sets measured at every value tried named.
TEST_F(SlotSetsByTurns, NameTheLimitsTheWholeSetsName) {
    const std::string head = "Slots must not overlap the slots of set 1: ";
    const std::string none = head + "no slots of this set fit there";
    struct Told {
        const char* file;
        const char* limit;
        SlotValue asked;
        const char* askedLimit; // nullptr: none fits
    };
    const Told cases[] = {
        {"simple-and-outside-1365-48in.saw", "the bolt circle must be more than 46.549",
         SlotValue::BoltCircle, "the bolt circle must be more than 46.549"},
        {"simple-and-outside-1365-48in.saw", "the bolt circle must be more than 46.549", SlotValue::Width,
         "the width must be less than 0.028"},
        {"simple-and-outside-1365-48in.saw", "the bolt circle must be more than 46.549",
         SlotValue::StartAngle, nullptr},
        {"two-simple-sets-36in-1440T.saw", "the start angle must be less than -1.125 or more than 2.625",
         SlotValue::StartAngle, "the start angle must be less than -1.125 or more than 2.625"},
        {"two-simple-sets-36in-1440T.saw", "the start angle must be less than -1.125 or more than 2.625",
         SlotValue::TotalLength, nullptr},
        {"quiet-then-simple-100in.saw", "the start angle must be less than 72.783 or more than 77.478",
         SlotValue::StartAngle, "the start angle must be less than 72.783 or more than 77.478"},
    };
    for (const Told& c : cases) {
        SCOPED_TRACE(c.file);
        const SawData saw = SawOf(c.file);
        EXPECT_EQ(SlotSetEntryFault(saw, 1, saw.SlotSet[1]).toStdString(), head + c.limit);
        EXPECT_EQ(SlotSetDrawingFault(saw, 1).toStdString(), head + c.limit);
        EXPECT_EQ(SlotSetValueFault(saw, 1, saw.SlotSet[1], c.asked).told.toStdString(),
                  c.askedLimit ? head + c.askedLimit : none);
    }
}

// A set told clear of the parts in its way by its first slot's band is one whose whole set built
// passes over every part by its band: a pinhole set brought towards the set's slots from beyond
// them and from within, halved down to where it first meets them, on the slot that reaches out
// (or in) the farthest, which rounding may have moved beyond the first slot. Where the band tells
// nothing (a Quiet set, more slots than teeth), the set is never told clear by it.
TEST_F(SlotSetsByTurns, AreClearOfPartsByTheFirstSlotsBandOnlyAsTheWholeSetIs) {
    // clang-format off
    const PinholeCase cases[] = {
        {"outside, 17 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, 0.25},
        {"outside, 12 on 12 teeth, opening its teeth", "two-slot-sets-one-gullet.saw", 12,
         {OutsideSlot, 12, 0.5, 0.3, 18, 7}, 0.4},
        {"simple, 23 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, 0.125},
        {"inside, 7 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {InsideSlot, 7, 0.5, 0.25, 4, 13}, 0.3},
        {"outside, 17 on 60 teeth of a variable pitch", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, 0.25, true},
        {"outside, 17 on 60 teeth, rounded to four places", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, 0.25, false, true, 4},
        {"inside, 7 on 60 teeth, rounded to four places", "two-slot-sets-one-gullet.saw", 0,
         {InsideSlot, 7, 0.5, 0.25, 4, 13}, 0.3, false, true, 4},
        {"simple, 23 on 60 teeth, rounded to four places", "two-slot-sets-one-gullet.saw", 0,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, 0.125, false, true, 4},
        {"the quiet set of a 100 inch blade", "quiet-then-simple-100in.saw", 0, {}, 0.5, false, false},
        {"inside, 11 on 10 teeth", "two-slot-sets-one-gullet.saw", 10,
         {InsideSlot, 11, 0.25, 0.125, 4, 0}, 0.2, false, false},
    };
    // clang-format on
    int toldClear = 0;
    for (const PinholeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsWithPlaces(c.places);
        const SawData file = SawOf(c.file);
        SawData saw = BareBladeOf(file, c.teeth, c.variablePitch);
        const SlotSet set = c.set.number != 0 ? SetOf(c.set) : file.SlotSet[0];
        const PartPiecesPtr whole = SlotSetPiecesNow(saw, set);
        ASSERT_FALSE(whole->row.empty());
        // The points of the set's pieces farthest from the centre and nearest it (the ends of the
        // lines, and points a sixteenth of each arc apart), and their directions.
        double outAngle = 0, inAngle = 0, far = 0, near = 1e300;
        const auto point = [&](double x, double y) {
            const double d = std::hypot(x, y), a = std::atan2(y, x) * 180 / std::numbers::pi;
            if (d > far)
                far = d, outAngle = a;
            if (d < near)
                near = d, inAngle = a;
        };
        ForEachEntity(SlotSetGround(saw, set), [&](const DrawEntity& e) {
            if (KindOf(e) == EntityKind::Line) {
                point(e.X1, e.Y1);
                point(e.X4, e.Y4);
                return;
            }
            const double sweep = std::fmod(e.EndAngle - e.StartAngle + 720, 360.0);
            for (int k = 0; k <= 16; ++k) {
                const double a = (e.StartAngle + sweep * k / 16) * std::numbers::pi / 180;
                point(e.CenterX + e.Radius * std::cos(a), e.CenterY + e.Radius * std::sin(a));
            }
        });
        int clearHere = 0;
        // A pinhole on the direction of the farthest point, moved in from beyond; one on the
        // direction of the nearest, moved out from within.
        for (const bool beyond : {true, false}) {
            const double r = c.pinhole / 2;
            const double from = beyond ? far + r + 0.5 : std::max(r, near - r - 0.5);
            const double to = beyond ? far + r - 0.02 : near - r + 0.02;
            const auto measured = [&](double at) {
                const PinholeSet pins{1, 1, c.pinhole, 2 * at, beyond ? outAngle : inAngle, {}};
                const std::vector<HolePart> parts{PinholeSetPart(pins, QStringLiteral("pinholes"))};
                const bool clear = FirstPartMet(*whole, parts) < 0;
                const bool byBand = SlotSetBandClearOf(saw, set, parts);
                if (byBand) {
                    EXPECT_TRUE(clear) << (beyond ? "beyond, at " : "within, at ") << at;
                }
                clearHere += byBand;
                return clear;
            };
            double clear = from, meets = to;
            if (!measured(clear) || measured(meets)) {
                ADD_FAILURE() << "the pinhole is not moved from clear to meeting " << (beyond ? "beyond" : "within");
                continue;
            }
            for (int i = 0; i < 48; ++i) {
                const double mid = (clear + meets) / 2;
                (measured(mid) ? clear : meets) = mid;
            }
        }
        if (c.told) {
            EXPECT_GT(clearHere, 0);
        } else {
            EXPECT_EQ(clearHere, 0);
        }
        toldClear += clearHere;
    }
    EXPECT_GT(toldClear, 0);
}

// A side of a slot that surely crosses a pinhole refuses the set as the whole set built and
// measured refuses it: never where the whole set is clear of the pinhole, at every place a search
// halves down to where a pinhole moved onto the side of a slot (the first, one half round and the
// last) just meets it, and at every start angle of a blade's own set among its own pinholes.
TEST_F(SlotSetsByTurns, AreRefusedByASideCrossingAPinholeOnlyAsTheWholeSetIs) {
    // clang-format off
    const PinholeCase cases[] = {
        {"outside, 17 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, 0.25},
        {"outside, 12 on 12 teeth, opening its teeth", "two-slot-sets-one-gullet.saw", 12,
         {OutsideSlot, 12, 0.5, 0.3, 18, 7}, 0.4},
        {"simple, 23 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, 0.125},
        {"outside, 17 on 60 teeth of a variable pitch", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, 0.25, true},
        {"outside, 17 on 60 teeth, rounded to four places", "two-slot-sets-one-gullet.saw", 0,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, 0.25, false, true, 4},
        {"outside, 12 on 12 teeth, rounded to three places", "two-slot-sets-one-gullet.saw", 12,
         {OutsideSlot, 12, 0.5, 0.3, 18, 7}, 0.4, false, true, 3},
        {"simple, 23 on 60 teeth, pinholes within two places' tolerance", "two-slot-sets-one-gullet.saw", 0,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}, 0.125, false, false, 2},
        {"inside, 7 on 60 teeth", "two-slot-sets-one-gullet.saw", 0,
         {InsideSlot, 7, 0.5, 0.25, 4, 13}, 0.3, false, false},
    };
    // clang-format on
    int told = 0;
    for (const PinholeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsWithPlaces(c.places);
        SawData saw = BareBladeOf(SawOf(c.file), c.teeth, c.variablePitch);
        const SlotSet set = SetOf(c.set);
        const PartPiecesPtr whole = SlotSetPiecesNow(saw, set);
        ASSERT_FALSE(whole->row.empty());
        const EntityList ground = SlotSetGround(saw, set);
        const int per = EntityCount(ground) / set.Number;
        const std::shared_ptr<const EntityList> first = FirstSlotGround(saw, set);
        int toldHere = 0;
        for (const int slot : {0, set.Number / 2, set.Number - 1}) {
            // The pinhole's centre on the normal through the middle of the slot's first piece,
            // on the side away from the slot's middle, moved in from clear of it to upon it.
            const DrawEntity& side = ground[static_cast<std::size_t>(slot * per)];
            double midX = 0, midY = 0;
            for (int i = 0; i < per; ++i) {
                const DrawEntity& e = ground[static_cast<std::size_t>(slot * per + i)];
                const bool line = KindOf(e) == EntityKind::Line;
                midX += (line ? (e.X1 + e.X4) / 2 : e.CenterX) / per;
                midY += (line ? (e.Y1 + e.Y4) / 2 : e.CenterY) / per;
            }
            const double mx = (side.X1 + side.X4) / 2, my = (side.Y1 + side.Y4) / 2;
            const double length = std::hypot(side.X4 - side.X1, side.Y4 - side.Y1);
            double nx = -(side.Y4 - side.Y1) / length, ny = (side.X4 - side.X1) / length;
            if (nx * (midX - mx) + ny * (midY - my) > 0)
                nx = -nx, ny = -ny;
            const double r = c.pinhole / 2;
            // `turn` (radians) turns the pinhole about the centre: from the slot's side, turned
            // back past slot 0 by as much as the slot stands from it, it lies where a slot turned
            // the wrong way would stand.
            const auto measured = [&](double off, double turn = 0) {
                const double px = mx + nx * off, py = my + ny * off;
                const double x = px * std::cos(turn) - py * std::sin(turn);
                const double y = px * std::sin(turn) + py * std::cos(turn);
                const double angle = std::atan2(y, x) * 180 / std::numbers::pi;
                const PinholeSet pins{1, 1, c.pinhole, 2 * std::hypot(x, y), angle, {}};
                const HolePart part = PinholeSetPart(pins, QStringLiteral("pinholes"));
                const bool meets = FirstPartMet(*whole, {part}) >= 0;
                const bool crossing = SlotSidesSurelyCross(saw, set, *first, {part});
                if (crossing) {
                    EXPECT_TRUE(meets) << "slot " << slot << ", off by " << off;
                }
                toldHere += crossing;
                return meets;
            };
            double clear = r + 0.05 + 3 * OutlineTolerance(), meets = 0;
            if (measured(clear) || !measured(meets)) {
                // (A pinhole the outline check passes over meets nothing.)
                if (c.told)
                    ADD_FAILURE() << "the pinhole is not moved from clear to meeting slot " << slot;
                continue;
            }
            for (int i = 0; i < 48; ++i) {
                const double mid = (clear + meets) / 2;
                (measured(mid) ? meets : clear) = mid;
            }
            const DrawEntity& side0 = ground[0];
            const double m0x = (side0.X1 + side0.X4) / 2, m0y = (side0.Y1 + side0.Y4) / 2;
            const double from0 = std::atan2(m0x * my - m0y * mx, m0x * mx + m0y * my);
            for (const double off : {0.0, r / 2, r})
                measured(off, -2 * from0);
        }
        if (c.told) {
            EXPECT_GT(toldHere, 0);
        } else {
            EXPECT_EQ(toldHere, 0);
        }
        told += toldHere;
    }
    EXPECT_GT(told, 0);

    // A blade's own set among its own pinholes, at start angles a thousandth of a pitch apart.
    Settings() = AppSettings{};
    const SawData saw = SawOf("slow-outside-set2-bore-limit-34.7in-12T.saw");
    std::vector<HolePart> parts;
    for (const PinholeSet& pins : PinholeSetsToDraw(saw))
        if (pins.Number > 0)
            parts.push_back(PinholeSetPart(pins, QStringLiteral("pinholes")));
    ASSERT_FALSE(parts.empty());
    int crossed = 0;
    for (int step = 0; step < 1000; ++step) {
        SlotSet set = saw.SlotSet[0];
        set.StartAngle += 360.0 / saw.NumTeeth * step / 1000;
        const std::shared_ptr<const EntityList> first = FirstSlotGround(saw, set);
        const int met = FirstPartMet(*SlotSetPiecesNow(saw, set), parts);
        const bool crossing = SlotSidesSurelyCross(saw, set, *first, parts);
        if (crossing) {
            EXPECT_GE(met, 0) << "start " << set.StartAngle;
        }
        crossed += crossing;
    }
    EXPECT_GT(crossed, 0);
}

// The teeth a set opens measured against openings that change from tooth to tooth: those of one
// set on the first half of the blade and another's on the rest, so that a tooth cut as the tooth
// before it by the tried set is cut otherwise by the other; the builder tells what the whole
// openings tell.
TEST_F(SlotSetsByTurns, MeasureOpeningsThatChangeAlongTheBlade) {
    const SawData file = SawOf("two-slot-sets-one-gullet.saw");
    SawData saw = file;
    saw.SlotSet = {};
    saw.HasSlots = kOn;
    // clang-format off
    const SetValues sets[] = {
        {SimpleSlot, 30, 0.25, 0.125, 2, 0}, {OutsideSlot, 30, 0.25, 0.0625, 20, 0},
        {SimpleSlot, 20, 0.25, 0.0625, 1.5, 0}, {SimpleSlot, 30, 0.25, 0.0625, 2, 6},
        {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}, {SimpleSlot, 30, 0.25, 0.0625, 2, 0},
    };
    // clang-format on
    int meet = 0, clear = 0;
    for (const SetValues& t : sets) {
        const SlotSet tried = SetOf(t);
        const SlotSetBuilder build(saw, tried);
        for (const SetValues& x : sets)
            for (const SetValues& y : sets) {
                TeethOpened mixed = TeethOpenedBy(saw, SetOf(x));
                std::erase_if(mixed.Cuts, [&](const auto& c) { return c.first >= saw.NumTeeth / 2; });
                for (const auto& [tooth, cuts] : TeethOpenedBy(saw, SetOf(y)).Cuts)
                    if (tooth >= saw.NumTeeth / 2)
                        mixed.Cuts[tooth] = cuts;
                if (mixed.Cuts.empty())
                    continue;
                const bool meets = OpeningsMeet(TeethOpenedBy(saw, tried, mixed), mixed);
                EXPECT_EQ(build.openingsMeet(mixed), meets);
                (meets ? meet : clear) += 1;
            }
    }
    EXPECT_GT(meet, 0);
    EXPECT_GT(clear, 0);
}

// Each value asked at a step refuses a set where its entry does, with the words the entry's
// refusal begins with (the part met first, or the set's own rule), whether or not the value asked
// is the one the set is placed by; and takes it where its entry does.
TEST_F(SlotSetsByTurns, AskAStepWhereTheEntryIsRefused) {
    struct StepCase {
        const char* name;
        const char* file;
        int index;
        SetValues set; // without values of its own: the file's set
    };
    // clang-format off
    const StepCase cases[] = {
        {"simple under an outside set, 1,365 each", "simple-and-outside-1365-48in.saw", 0, {}},
        {"outside over a simple set, 1,365 each", "simple-and-outside-1365-48in.saw", 1, {}},
        {"the file's second set", "two-slot-sets-one-gullet.saw", 1, {}},
        {"simple, 23 clear of the file's first set", "two-slot-sets-one-gullet.saw", 1,
         {SimpleSlot, 23, 0.25, 0.125, 1, 6}},
        {"outside, 17 clear of the file's first set", "two-slot-sets-one-gullet.saw", 1,
         {OutsideSlot, 17, 0.5, 0.25, 20, 1.3}},
        {"inside, 9 clear of the file's first set", "two-slot-sets-one-gullet.saw", 1,
         {InsideSlot, 9, 0.5, 0.25, 10, 2}},
        {"simple with a hole wider than the blade", "two-slot-sets-one-gullet.saw", 1,
         {SimpleSlot, 23, 40, 0.125, 1, 6}},
        {"outside in the bore, pinholes at its limit", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, {}},
        {"outside in the bore, the limit past pinholes", "slow-outside-set2-bore-limit-34.7in-12T.saw", 1, {}},
        {"outside in the bore of 8", "outside-slots-bc7-in-bore-8.saw", 0, {}},
    };
    // clang-format on
    int refused = 0, taken = 0;
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = SawOf(c.file);
        const SlotSet set = c.set.number == 0 ? saw.SlotSet[static_cast<std::size_t>(c.index)] : SetOf(c.set);
        const QString entry = SlotSetEntryFault(saw, c.index, set);
        const QString head = entry.left(entry.indexOf(QStringLiteral(": ")) + 2);
        (entry.isEmpty() ? taken : refused) += 1;
        for (const SlotValue asked : {SlotValue::TotalLength, SlotValue::BoltCircle, SlotValue::HookAngle,
                                      SlotValue::Width, SlotValue::StartAngle}) {
            const SlotValueRefusal step = SlotSetValueFault(saw, c.index, set, asked);
            EXPECT_EQ(step.told.isEmpty(), entry.isEmpty()) << static_cast<int>(asked) << ": " << step.told.toStdString();
            EXPECT_TRUE(step.told.startsWith(head)) << static_cast<int>(asked) << ": " << step.told.toStdString()
                                                    << " / " << entry.toStdString();
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

// The value a set is placed by, asked at a step where the set is refused for the parts in its way,
// is refused as a search of that value asking every value afresh (the entry's rule at each: clear
// of the pinholes and the other sets drawn, then the set's own rule) refuses it: with the entry's
// words where the search takes a value, and that no slots fit where it takes none.
TEST_F(SlotSetsByTurns, AskThePlacingValueAsASearchAskingEveryValueAfresh) {
    struct Case {
        const char* file;
        int index;
        double startBy; // added to the start angle
    };
    const Case cases[] = {
        {"slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 0},
        {"slot-sets-ends-meet-56in-bolt-20.686.saw", 1, 0},
        {"slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 0.5},
        {"two-simple-sets-36in-1440T.saw", 0, 0},
        {"two-simple-sets-36in-1440T.saw", 1, 0.125},
        {"simple-and-outside-1365-48in.saw", 0, 0},
        {"simple-and-outside-1365-48in.saw", 1, 0},
        {"two-slot-sets-one-gullet.saw", 1, 0},
    };
    int named = 0, none = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " set " + std::to_string(c.index + 1) + " start +" +
                     std::to_string(c.startBy));
        const SawData saw = SawOf(c.file);
        SlotSet set = saw.SlotSet[static_cast<std::size_t>(c.index)];
        set.StartAngle += c.startBy;
        const QString entry = SlotSetEntryFault(saw, c.index, set);
        if (entry.isEmpty() || !SlotSetFault(saw, set).isEmpty())
            continue;
        // The saw the entry is judged on and the parts in its way, as the entry finds them.
        SawData judged = saw;
        judged.HasSlots = kOn;
        judged.SlotSet[static_cast<std::size_t>(c.index)].Number = 0;
        std::vector<HolePart> obstacles;
        if (isOn(judged.HasPinholes) && judged.NumTeeth >= 1) {
            const auto drawn = PinholeSetsToDraw(judged);
            for (const int j : DrawnPinholeSets(drawn))
                obstacles.push_back(PinholeSetPart(
                    drawn[static_cast<std::size_t>(j)],
                    QStringLiteral("Slots must not overlap the pinholes of set %1: ").arg(j + 1)));
        }
        for (const int j : DrawnSlotSets(judged))
            if (j != c.index)
                if (std::optional<HolePart> o = SlotSetPart(judged, j, SlotsHead()))
                    obstacles.push_back(std::move(*o));
        const bool gullet = set.Style == SimpleSlot || set.Style == QuietSlot || set.Style == NoSlotStyle;
        double SlotSet::*const placed = gullet ? &SlotSet::TotalLength : &SlotSet::BoltCircle;
        const NearestAccepted n = NearestTakenByRule(
            set.*placed, 0, judged.Diameter, set.HoleDiameter / 8,
            [&](double v) {
                SlotSet s = set;
                s.*placed = v;
                return !SlotSetClearOf(judged, s, obstacles) ? 1 : !SlotSetFits(judged, s) ? 2 : 0;
            },
            ShownValue);
        const SlotValueRefusal step =
            SlotSetValueFault(saw, c.index, set, gullet ? SlotValue::TotalLength : SlotValue::BoltCircle);
        if (n.below || n.above) {
            ++named;
            EXPECT_EQ(step.told.toStdString(), entry.toStdString());
        } else {
            ++none;
            const QString head = entry.left(entry.indexOf(QStringLiteral(": ")) + 2);
            EXPECT_EQ(step.told.toStdString(),
                      (head + QStringLiteral("no slots of this set fit there")).toStdString());
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_GT(none, 0);
}

// A set's pieces built with the teeth it opens left to be worked out when asked (where it opens
// many) are the pieces built with them, and the teeth are the same teeth to the bit, cut in the
// same places, whether worked out with the pieces or when asked:
// slots that open a tooth or two, a slot that hangs on no gullet and opens hundreds, two sets that
// open one gullet (met by their openings alone), Outside and Inside slots, and a set not built.
TEST_F(SlotSetsByTurns, WorkOutTheTeethASetOpensWhenAsked) {
    struct Case {
        const char* name;
        const char* file;
        int index;
        double lengthBy; // added to the total length
        SetValues set;   // without values of its own: the file's set
    };
    // clang-format off
    const Case cases[] = {
        {"the file's first set", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 0, {}},
        {"on no gullet, too short", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 0.067624375 - 4.128865, {}},
        {"on no gullet, too long", "slot-sets-ends-meet-56in-bolt-20.686.saw", 0, 55.3647 - 4.128865, {}},
        {"the file's second set", "slot-sets-ends-meet-56in-bolt-20.686.saw", 1, 0, {}},
        {"first of one gullet", "two-slot-sets-one-gullet.saw", 0, 0, {}},
        {"second of one gullet", "two-slot-sets-one-gullet.saw", 1, 0, {}},
        {"outside, 1,365", "simple-and-outside-1365-48in.saw", 1, 0, {}},
        {"inside, 9", "two-slot-sets-one-gullet.saw", 1, 0, {InsideSlot, 9, 0.5, 0.25, 10, 2}},
        {"a hole of no size", "two-slot-sets-one-gullet.saw", 1, 0, {SimpleSlot, 23, 0, 0.125, 1, 6}},
    };
    // clang-format on
    int many = 0, met = 0, asked = 0, withGround = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = SawOf(c.file);
        SlotSet set = c.set.number == 0 ? saw.SlotSet[static_cast<std::size_t>(c.index)] : SetOf(c.set);
        set.TotalLength += c.lengthBy;
        const SlotSet first = FirstSlotOf(set);
        const PartPiecesPtr now = SlotSetPiecesNow(saw, first);
        std::function<TeethOpened()> later;
        const PartPiecesPtr built = SlotSetPiecesOpenedLater(saw, first, later);
        // Teeth left to be asked are none in the pieces.
        if (later) {
            EXPECT_TRUE(built->opened.Cuts.empty());
        }
        (later ? asked : withGround) += 1;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(built->inner), std::bit_cast<std::uint64_t>(now->inner));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(built->outer), std::bit_cast<std::uint64_t>(now->outer));
        EXPECT_EQ(built->row.empty(), now->row.empty());
        if (!now->row.empty()) {
            EXPECT_TRUE(built->row.meets(now->row));
        }
        const TeethOpened opened = later ? later() : built->opened;
        ASSERT_EQ(opened.Cuts.size(), now->opened.Cuts.size());
        for (auto a = opened.Cuts.begin(), b = now->opened.Cuts.begin(); a != opened.Cuts.end(); ++a, ++b) {
            EXPECT_EQ(a->first, b->first);
            EXPECT_TRUE(SameCuts(a->second, b->second)) << "tooth " << a->first;
        }
        many += opened.Cuts.size() > 100;
        // The other set of the file, where both open teeth: met by the openings as the pieces built
        // with them are.
        const SlotSet& other = saw.SlotSet[static_cast<std::size_t>(1 - c.index)];
        const TeethOpened theirs = TeethOpenedBy(saw, other);
        if (!opened.Cuts.empty() && !theirs.Cuts.empty()) {
            const bool meet = OpeningsMeet(now->opened, theirs);
            EXPECT_EQ(OpeningsMeet(opened, theirs), meet);
            met += meet;
        }
    }
    EXPECT_GT(many, 0);
    EXPECT_GT(met, 0);
    EXPECT_GT(asked, 0);
    EXPECT_GT(withGround, 0);
}

} // namespace
} // namespace vantrel
