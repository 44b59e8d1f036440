// The slots of one set measured against each other: the quick measurement (a pair of slots of
// each distance apart) gives the answer of the whole set measured row against row, on sets
// spread evenly and unevenly, on variable pitch, from start angles off the teeth, Quiet cuts among
// them, slots whose mouths open many teeth, and at every value a search halves down to where
// neighbours just touch. Outside slots against a bore with keyways likewise: the bore's rule
// gives the answer of the whole set measured against the bore.
#include "features/rules/PartPairs.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/SawFilesOfTests.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
#include "platform/Platform.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

using testing::SawOf;

// Slots k of `ground` (`per` pieces a slot, `count` slots) whose index leaves `rest` over `every`.
EntityList EverySlot(const EntityList& ground, int per, int count, int every, int rest) {
    EntityList list = NewEntityList();
    for (int k = rest; k < count; k += every)
        for (int i = k * per; i < (k + 1) * per; ++i)
            AddEntity(list, ground[static_cast<std::size_t>(i)]);
    return list;
}

// Whether two slots of the set meet, the whole set measured with OutlinesMeet: the slots of
// each parity against those of the other, those two apart by their index over two, and the
// pairs across where the count starts again.
bool WholeSetMeets(const SawData& saw, const SlotSet& set) {
    SlotSet first = set;
    first.Number = 1;
    const int per = EntityCount(SlotSetGround(saw, first));
    const EntityList ground = SlotSetGround(saw, set);
    if (per == 0 || set.Number < 2)
        return false;
    const int count = EntityCount(ground) / per;
    EXPECT_EQ(count, set.Number);
    const double tolerance = OutlineTolerance();
    const auto rowsMeet = [&](int every, int a, int b) {
        return OutlinesMeet(EverySlot(ground, per, count, every, a), EverySlot(ground, per, count, every, b),
                            tolerance);
    };
    if (rowsMeet(2, 0, 1) || (count > 3 && (rowsMeet(4, 0, 2) || rowsMeet(4, 1, 3))))
        return true;
    for (const auto& [a, b] : {std::pair{count - 1, 0}, std::pair{count - 2, 0}, std::pair{count - 1, 1},
                               std::pair{count - 3, 0}, std::pair{count - 2, 1}, std::pair{count - 1, 2}})
        if (a > b && OutlinesMeet(EverySlot(ground, per, count, count, a),
                                  EverySlot(ground, per, count, count, b), tolerance))
            return true;
    return false;
}

bool QuickMeets(const SawData& saw, const SlotSet& set) {
    return !SlotsOfOneSetFault(saw, set, false, {}).isEmpty();
}

// A set tried on a saw, and a value of it between one where the slots stand clear and one
// where they meet.
struct SelfCase {
    const char* name;
    const char* file;
    std::int16_t teeth; // 0: the file's
    std::int16_t style;
    std::int16_t number;
    double hole, width, placed, start, hook;
    double SlotSet::*swept;
    double clear, meets;
};

SlotSet SetOf(const SelfCase& c) {
    SlotSet s{};
    s.Style = c.style;
    s.Sets = 1;
    s.Number = c.number;
    s.HoleDiameter = c.hole;
    s.Width = c.width;
    s.StartAngle = c.start;
    s.HookAngle = c.hook;
    (c.style == SimpleSlot || c.style == QuietSlot ? s.TotalLength : s.BoltCircle) = c.placed;
    if (c.style == InsideSlot)
        s.FaceLength = 1;
    return s;
}

class SlotsOfOneSet : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

// The swept value halved from where the slots stand clear to where they meet, down to where
// two neighbours touch within the meeting reach; at every value asked, the quick answer is the
// whole set's.
TEST_F(SlotsOfOneSet, AreMeasuredAsTheWholeSetIs) {
    constexpr auto hole = &SlotSet::HoleDiameter;
    constexpr auto bolt = &SlotSet::BoltCircle;
    constexpr auto length = &SlotSet::TotalLength;
    constexpr auto width = &SlotSet::Width;
    const SelfCase cases[] = {
        {"inside, 12 on 60 teeth, even", "two-slot-sets-one-gullet.saw", 0, InsideSlot, 12, 0.5, 0.25, 4, 0,
         0, bolt, 8, 1.2},
        {"inside, 7 on 60 teeth, gaps of 8 and 9 teeth", "two-slot-sets-one-gullet.saw", 0, InsideSlot, 7,
         0.5, 0.25, 4, 13, 0, hole, 0.5, 2.2},
        {"inside, 13 on 60 teeth, hooked, started off a tooth", "two-slot-sets-one-gullet.saw", 0, InsideSlot,
         13, 0.5, 0.25, 6, 2.5, 20, hole, 0.5, 1.6},
        {"inside, 4 on 10 teeth, across where the count starts again", "two-slot-sets-one-gullet.saw", 10,
         InsideSlot, 4, 0.5, 0.25, 3, 7, 0, hole, 0.5, 2.6},
        {"inside, 5 on 5 teeth", "two-slot-sets-one-gullet.saw", 5, InsideSlot, 5, 0.5, 0.25, 3, 0, 0, hole,
         0.5, 2.2},
        {"simple, 60 on 60 teeth", "two-slot-sets-one-gullet.saw", 0, SimpleSlot, 60, 0.25, 0.0625, 2, 0, 0,
         hole, 0.25, 1.4},
        {"simple, 23 on 60 teeth, long", "two-slot-sets-one-gullet.saw", 0, SimpleSlot, 23, 0.5, 0.25, 3, 6,
         0, length, 3, 10},
        {"outside, 17 on 60 teeth, started in the first half of a pitch", "two-slot-sets-one-gullet.saw", 0,
         OutsideSlot, 17, 0.75, 0.25, 20, 1.3, 0, hole, 0.75, 4.2},
        {"outside, 60 on 60 teeth", "two-slot-sets-one-gullet.saw", 0, OutsideSlot, 60, 0.25, 0.0625, 21, 3,
         0, hole, 0.25, 1.3},
        {"simple, 7 on a variable pitch", "vp30-32T.saw", 0, SimpleSlot, 7, 0.25, 0.0625, 12, 0, 0, hole,
         0.25, 3.5},
        {"inside, 9 on a variable pitch", "vp30-32T.saw", 0, InsideSlot, 9, 0.25, 0.0625, 6, 17, 0, hole,
         0.25, 2.5},
        {"quiet, 12 on 60 teeth, long", "two-slot-sets-one-gullet.saw", 0, QuietSlot, 12, 0.375, 0, 6, 0, 0,
         length, 6, 11.5},
        {"quiet, 23 on 60 teeth, hooked, started off a tooth", "two-slot-sets-one-gullet.saw", 0, QuietSlot, 23,
         0.375, 0, 6, 4, -18, length, 6, 11.5},
        {"quiet, 60 on 60 teeth, wide holes", "two-slot-sets-one-gullet.saw", 0, QuietSlot, 60, 0.25, 0, 3, 0, 10,
         hole, 0.25, 1.4},
        {"simple, 130 on 2,730 teeth", "two-simple-sets-1365-48in.saw", 0, SimpleSlot, 130, 0.061, 0.03, 2, 0,
         0, hole, 0.061, 1.5},
        {"outside, 60 on 1,440 teeth, hooked, started off a tooth, each mouth opening a dozen teeth",
         "two-simple-sets-36in-1440T.saw", 0, OutsideSlot, 60, 0.5, 1.2, 30, 1.3, 10, width, 1.2, 1.6},
    };
    for (const SelfCase& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = SawOf(c.file);
        saw.SlotSet = {};
        saw.HasSlots = kOn;
        saw.PinholeSet = {};
        saw.HasPinholes = kOff;
        if (c.teeth > 0)
            saw.NumTeeth = c.teeth;
        SlotSet set = SetOf(c);
        const auto at = [&](double v) {
            SlotSet s = set;
            s.*c.swept = v;
            return s;
        };
        const bool clearEnd = WholeSetMeets(saw, at(c.clear)), meetsEnd = WholeSetMeets(saw, at(c.meets));
        EXPECT_FALSE(clearEnd);
        EXPECT_TRUE(meetsEnd);
        if (clearEnd || !meetsEnd)
            continue;
        double clear = c.clear, meets = c.meets;
        for (int i = 0; i < 44; ++i) {
            const double mid = (clear + meets) / 2;
            const bool whole = WholeSetMeets(saw, at(mid));
            EXPECT_EQ(QuickMeets(saw, at(mid)), whole) << "at " << mid;
            (whole ? meets : clear) = mid;
        }
        EXPECT_EQ(QuickMeets(saw, at(clear)), false);
        EXPECT_EQ(QuickMeets(saw, at(meets)), true);
    }
}

// An Outside set on a bore with keyways, its bolt circle swept from where its slots lie on the
// bore to where they stand clear, and halved down to the last value that meets it: at every
// value asked, the bore's rule answers as the whole set measured against the bore does, where
// the first slot meets the bore and where it stands between the keyways while another slot
// meets one.
// The same settings and platform as the slots of one set.
class OutsideSlotsOnTheBore : public SlotsOfOneSet {};

TEST_F(OutsideSlotsOnTheBore, MeetItAsTheWholeSetDoes) {
    struct BoreCase {
        const char* name;
        const char* file;
        std::int16_t number;
        double hole, width, start, hook;
        double lo, hi; // the bolt circles swept
    };
    const BoreCase cases[] = {
        {"4 slots, the first between keyways and another on one", "keyed-bore-limit-names-reach-20in-bore5.saw",
         4, 0.5, 0.25, 0, 0, 6, 9.5},
        {"5 slots, the first between keyways", "keyed-bore-limit-names-reach-20in-bore5.saw", 5, 0.5, 0.25, 60, 0,
         5.5, 9.5},
        {"3 slots, hooked, started off a tooth", "keyed-bore-limit-names-reach-20in-bore5.saw", 3, 0.75, 0.5,
         13.7, 20, 4, 9},
        {"the file's own set, 12 teeth", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, 0, 0, 0, 0, 10, 22},
    };
    for (const BoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        SawData saw = SawOf(c.file);
        SlotSet set = saw.SlotSet[0];
        if (c.number > 0) {
            set = SlotSet{};
            set.Style = OutsideSlot;
            set.Sets = 1;
            set.Number = c.number;
            set.HoleDiameter = c.hole;
            set.Width = c.width;
            set.StartAngle = c.start;
            set.HookAngle = c.hook;
        }
        ASSERT_EQ(set.Style, OutsideSlot);
        const auto at = [&](double boltCircle) {
            SlotSet s = set;
            s.BoltCircle = boltCircle;
            return s;
        };
        const auto quick = [&](double boltCircle) {
            return !OutsideSlotsBoreFault(saw, at(boltCircle), false, {}).isEmpty();
        };
        const auto whole = [&](double boltCircle) { return SlotsMeetBoreAsDrawn(saw, at(boltCircle)); };
        constexpr int kSteps = 24;
        double meets = std::numeric_limits<double>::quiet_NaN(), clear = meets;
        for (int i = 0; i <= kSteps; ++i) {
            const double v = c.lo + (c.hi - c.lo) * i / kSteps;
            const bool w = whole(v);
            EXPECT_EQ(quick(v), w) << "at " << v;
            if (w)
                meets = v;
            else if (meets == meets && clear != clear)
                clear = v;
        }
        ASSERT_TRUE(meets == meets && clear == clear) << "the sweep does not run from meeting to clear";
        for (int i = 0; i < 44; ++i) {
            const double mid = (clear + meets) / 2;
            const bool w = whole(mid);
            EXPECT_EQ(quick(mid), w) << "at " << mid;
            (w ? meets : clear) = mid;
        }
    }
}

// The bore's rule on Outside slots where the slot's own sides and hole settle it before the teeth
// it opens are worked out, against the same rule where the slot's whole ground was built first
// and is kept (each asked on a fresh thread, so that nothing else was kept): the same verdict at
// every value of a sweep, and at every value a search halves down to where the slot just touches
// the bore, on plain and keyed bores, the slot's sides or its hole meeting the bore first.
TEST_F(OutsideSlotsOnTheBore, OwnPiecesGiveTheWholeGroundsVerdict) {
    struct OwnCase {
        const char* name;
        const char* file;
        int index;              // the saw's Outside set
        double SlotSet::*swept; // the value swept
        double lo, hi;
        double boltCircle; // the set's own where 0
    };
    const OwnCase cases[] = {
        {"bolt circle, into a 36in bore", "outside-slots-into-bore-100in.saw", 0, &SlotSet::BoltCircle, 10,
         70, 0},
        {"bolt circle, bore 8", "outside-slots-bc7-in-bore-8.saw", 0, &SlotSet::BoltCircle, 2, 14, 0},
        {"hole standing off bore 8", "outside-slots-bc7-in-bore-8.saw", 0, &SlotSet::HoleDiameter, 0.1, 3, 9},
        {"bolt circle, the second set", "none-fits-said-outside-set2-w92_00212.saw", 1, &SlotSet::BoltCircle,
         1, 40, 0},
        {"bolt circle, keyed bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, &SlotSet::BoltCircle,
         10, 22, 0},
        {"hole standing off a keyed bore", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0,
         &SlotSet::HoleDiameter, 0.1, 3, 18.5},
    };
    for (const OwnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = SawOf(c.file);
        SlotSet set = saw.SlotSet[static_cast<std::size_t>(c.index)];
        ASSERT_EQ(set.Style, OutsideSlot);
        if (c.boltCircle > 0)
            set.BoltCircle = c.boltCircle;
        const auto at = [&](double v) {
            SlotSet s = set;
            s.*c.swept = v;
            return s;
        };
        const auto refused = [&](double v, bool groundFirst) {
            bool answer = false;
            std::thread([&] {
                if (groundFirst)
                    FirstSlotGround(saw, at(v));
                answer = !OutsideSlotsBoreFault(saw, at(v), false, {}).isEmpty();
            }).join();
            return answer;
        };
        // The sweep, and the first two neighbouring values it answers differently at, halved.
        constexpr int kSteps = 24;
        double meets = std::numeric_limits<double>::quiet_NaN(), clear = meets;
        double before = c.lo;
        bool was = false;
        for (int i = 0; i <= kSteps; ++i) {
            const double v = c.lo + (c.hi - c.lo) * i / kSteps;
            const bool exact = refused(v, true);
            EXPECT_EQ(refused(v, false), exact) << "at " << v;
            if (i > 0 && exact != was && meets != meets) {
                meets = exact ? v : before;
                clear = exact ? before : v;
            }
            before = v;
            was = exact;
        }
        ASSERT_TRUE(meets == meets) << "the sweep does not run from meeting to clear";
        for (int i = 0; i < 44; ++i) {
            const double mid = (clear + meets) / 2;
            const bool exact = refused(mid, true);
            EXPECT_EQ(refused(mid, false), exact) << "at " << mid;
            (exact ? meets : clear) = mid;
        }
    }
}

// The bore's rule named with its limit searched, where every value the search tries asks the saw
// the search was begun on, against the same search begun on a copy of that saw (each on a fresh
// thread): the same words. The values tried ask as well another saw (a wider bore, whose limit
// then is the one named, or the keyways taken off) and turn the tip loops over, each of which the
// bore is measured again for.
TEST_F(OutsideSlotsOnTheBore, AreJudgedOnTheRoomTheSearchMeasuredOnce) {
    struct SearchCase {
        const char* name;
        const char* file;
        double widerBore; // another saw asked too, its bore this many times as wide; none where 0
        bool keywaysOff;  // another saw asked too, its keyways off
        bool loopsTurned; // the tip loops turned over before each value
    };
    const SearchCase cases[] = {
        {"bore 8", "outside-slots-bc7-in-bore-8.saw", 0, false, false},
        {"bore 8 and a wider one", "outside-slots-bc7-in-bore-8.saw", 1.3, false, false},
        {"bore 8, the tip loops turned over", "outside-slots-bc7-in-bore-8.saw", 0, false, true},
        {"into a 36in bore and a wider one", "outside-slots-into-bore-100in.saw", 1.1, false, false},
        {"keyed bore and the keyways off", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, true, false},
        {"keyed bore, the tip loops turned over", "slow-outside-set2-bore-limit-34.7in-12T.saw", 0, false,
         true},
    };
    const bool loopsBefore = LoopsActive;
    Settings().Loops = true;
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = SawOf(c.file);
        const SlotSet set = saw.SlotSet[0];
        ASSERT_EQ(set.Style, OutsideSlot);
        std::optional<SawData> other;
        if (c.widerBore > 0) {
            other = saw;
            other->Bore.BoreDiameter *= c.widerBore;
        }
        if (c.keywaysOff) {
            other = saw;
            other->HasKeyways = kOff;
        }
        // The search begun on `begun`, each value asked of the saws `asked` gives.
        const auto named = [&](const SawData& begun, const std::function<bool(const SlotSet&)>& asked) {
            QString told;
            std::thread([&] {
                LoopsActive = loopsBefore;
                const auto fits = [&](const SlotSet& s) {
                    if (c.loopsTurned)
                        LoopsActive = !LoopsActive;
                    return asked(s);
                };
                told = OutsideSlotsBoreFault(begun, set, true, fits);
            }).join();
            return told.toStdString();
        };
        const auto both = [&](const SlotSet& s) {
            return SlotSetFits(saw, s) && (!other || SlotSetFits(*other, s));
        };
        const SawData copy = saw;
        const std::string measuredOnce = named(saw, both);
        EXPECT_NE(measuredOnce.find("the bolt circle must be"), std::string::npos) << measuredOnce;
        EXPECT_EQ(measuredOnce, named(copy, both));
        if (c.widerBore > 0) {
            EXPECT_EQ(measuredOnce, named(*other, [&](const SlotSet& s) { return SlotSetFits(*other, s); }));
        }
    }
    LoopsActive = loopsBefore;
}

// A set's own rule told by its head alone, the pair rules' limits not searched for, against the
// head of its whole refusal: the same words at every value of sweeps that run a set from taken
// into each rule's refusal in turn (the bore, the teeth, its own slots, an Inside slot's bore and
// a gullet slot's length), and nothing where the whole refusal is nothing.
TEST_F(SlotsOfOneSet, AreRefusedByTheHeadOfTheWholeRefusal) {
    struct HeadCase {
        const char* name;
        const char* file;
        int index;
        double SlotSet::*swept;
        double lo, hi;
    };
    const HeadCase cases[] = {
        {"Outside bolt circle, bore 8", "outside-slots-bc7-in-bore-8.saw", 0, &SlotSet::BoltCircle, 2, 16},
        {"Outside hook, bore 8", "outside-slots-bc7-in-bore-8.saw", 0, &SlotSet::HookAngle, -40, 40},
        {"Outside width, the second set", "none-fits-said-outside-set2-w92_00212.saw", 1, &SlotSet::Width,
         0.05, 2},
        {"Outside hook among the teeth", "outside-slots-cross-teeth-4.2in-8T.saw", 0, &SlotSet::HookAngle,
         -40, 40},
        {"Outside bolt circle among the teeth", "outside-slots-cross-teeth-4.2in-8T.saw", 0,
         &SlotSet::BoltCircle, 0.5, 4.2},
        {"Quiet start among the teeth", "quiet-slots-cross-teeth-13in-15T.saw", 0, &SlotSet::StartAngle, 0,
         24},
        {"Outside hook, sides loose in a gullet", "outside-slots-loose-ends-5.7in-5T.saw", 0,
         &SlotSet::HookAngle, -40, 40},
        {"Outside bolt circle, 36in bore", "outside-slots-into-bore-100in.saw", 0, &SlotSet::BoltCircle, 10,
         100},
        {"Simple total length", "one-simple-set-count3.saw", 0, &SlotSet::TotalLength, 0.1, 6},
        {"Inside bolt circle", "inside-set-crosses-itself-5in.saw", 0, &SlotSet::BoltCircle, 0.2, 5},
        {"Inside hole", "inside-set-crosses-itself-5in.saw", 0, &SlotSet::HoleDiameter, 0.05, 2},
    };
    const auto headOf = [](const QString& refusal) {
        if (refusal.isEmpty())
            return refusal;
        const qsizetype colon = refusal.indexOf(QStringLiteral(": "));
        return colon >= 0 ? refusal.left(colon + 2) : refusal + QStringLiteral(": ");
    };
    std::set<QString> seen;
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SawData saw = SawOf(c.file);
        constexpr int kSteps = 12;
        for (int i = 0; i <= kSteps; ++i) {
            SlotSet set = saw.SlotSet[static_cast<std::size_t>(c.index)];
            set.*c.swept = c.lo + (c.hi - c.lo) * i / kSteps;
            const QString whole = SlotSetFault(saw, set);
            EXPECT_EQ(SlotSetFaultHead(saw, set), headOf(whole)) << "at " << set.*c.swept;
            seen.insert(headOf(whole));
        }
    }
    // The sweeps reach each pair rule.
    for (const char* head :
         {"", "Outside slots must lie outside the bore: ", "Slots must not cut across the teeth: ",
          "Slots must run from a gullet into the plate: ", "Slots of one set must not overlap: "})
        EXPECT_TRUE(seen.count(QString::fromUtf8(head))) << head;
}

// Whether the teeth can be cut, kept between the values a search tries, is the verdict on the teeth
// asked: on one thread, a set asked twice among teeth that cannot be cut, for a tooth value or for
// a setting, and then among the file's teeth at each value of a sweep into the teeth, is told there
// what a thread that asked nothing before tells.
TEST_F(SlotsOfOneSet, AmongTheTeethAreJudgedOnTheTeethAsked) {
    const SawData saw = SawOf("outside-slots-cross-teeth-4.2in-8T.saw");
    constexpr int kSteps = 12;
    const auto at = [&](int i) {
        SlotSet set = saw.SlotSet[0];
        set.BoltCircle = 0.5 + (4.2 - 0.5) * i / kSteps;
        return set;
    };
    const auto asked = [&](int i) {
        MessagesSilenced quiet;
        return SlotsAmongTheTeethFault(saw, at(i), false, {});
    };
    std::vector<QString> fresh;
    for (int i = 0; i <= kSteps; ++i)
        std::thread([&] { fresh.push_back(asked(i)); }).join();
    ASSERT_TRUE(std::any_of(fresh.begin(), fresh.end(), [](const QString& f) { return !f.isEmpty(); }));
    struct BeforeCase {
        const char* name;
        void (*teeth)(SawData&);
        void (*settings)(AppSettings&);
    };
    const BeforeCase cases[] = {
        {"three teeth", [](SawData& s) { s.NumTeeth = 3; }, [](AppSettings&) {}},
        {"a hook turned past the clearance", [](SawData& s) { s.HookAngle = 95 - s.ClearanceAngle; },
         [](AppSettings&) {}},
        {"a drawing that holds no teeth", [](SawData&) {}, [](AppSettings& a) { a.MemorySize = 8; }},
    };
    for (const BeforeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SawData before = saw;
        c.teeth(before);
        std::thread([&] {
            MessagesSilenced quiet;
            const AppSettings kept = Settings();
            c.settings(Settings());
            EXPECT_FALSE(ToothCutFault(before).isEmpty()) << c.name;
            for (int i = 0; i < 2; ++i)
                EXPECT_TRUE(SlotsAmongTheTeethFault(before, at(kSteps / 2 + i), false, {}).isEmpty());
            Settings() = kept;
            for (int i = 0; i <= kSteps; ++i)
                EXPECT_EQ(asked(i), fresh[static_cast<std::size_t>(i)])
                    << c.name << " at " << at(i).BoltCircle;
        }).join();
    }
}

} // namespace
} // namespace vantrel
