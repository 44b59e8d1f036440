// An Outside set as its slots are built (SlotSetAsBuilt): the bolt circle the build puts in the
// place of the one given, so that the bolt circles a search tries beyond the build's limits are
// asked as one set. Every piece a rule builds of the set so given must be the piece it builds of
// the set as entered, to the bit, at bolt circles below, between and beyond the limits, where the
// limits cross, with tip loops drawn; any other set, or one not built, is left as it is.
#include "features/rules/HoleParts.h"

#include "document/Settings.h"
#include "features/SawFilesOfTests.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotLimits.h"
#include "support/EntityFingerprint.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using testing::EntityFingerprint;
using testing::SawOf;

class SlotSetAsBuiltTest : public ::testing::Test {
protected:
    testing::FakePlatform fakes;
    AppSettings saved = Settings();
    void SetUp() override { Settings() = AppSettings{}; }
    void TearDown() override { Settings() = saved; }
};

bool SameBits(double x, double y) {
    return std::memcmp(&x, &y, sizeof x) == 0;
}

// What a rule reads of the slots of `set` on `saw`, told apart to the bit: the whole ground, the
// first slot alone (as its own ground and as read for its box and first pieces), and slots 0, 1 and
// the last listed for their first pieces, with whether they are turned copies and how large the
// stretches closing them are.
std::string BuiltOf(const SawData& saw, const SlotSet& set) {
    std::string built;
    const auto add = [&](const std::string& what, std::uint64_t bits) {
        built += what + "=" + std::to_string(bits) + " ";
    };
    const auto addNumber = [&](const std::string& what, double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        add(what, bits);
    };
    add("ground", EntityFingerprint(SlotSetGround(saw, set)));
    add("first", EntityFingerprint(*FirstSlotGround(saw, set)));
    const SlotAloneRead read = SlotAloneReadOf(saw, FirstSlotOf(set));
    add("per", static_cast<std::uint64_t>(read.per));
    add("pieces", EntityFingerprint(read.first));
    for (const double v : {read.box.minX, read.box.minY, read.box.maxX, read.box.maxY})
        addNumber("box", v);
    if (read.whole)
        add("whole", EntityFingerprint(*read.whole()));
    if (set.Number >= 2) {
        const std::vector<int> only{0, 1, set.Number - 1};
        bool alike = false;
        double within = 0;
        std::function<void(EntityList&, std::size_t)> rest;
        int wholePer = 0;
        const EntityList some = SlotSetGround(saw, set, only, std::vector<bool>(only.size(), false), alike,
                                              within, rest, wholePer);
        add("some", EntityFingerprint(some));
        add("alike", alike ? 1 : 0);
        addNumber("within", within);
        add("wholePer", static_cast<std::uint64_t>(wholePer));
    }
    return built;
}

// Sets of each saw at bolt circles below the least the build takes (0.25 x diameter + hole), at it,
// between it and the highest (HighestSlotBoltCircle), at that and beyond it and the diameter.
TEST_F(SlotSetAsBuiltTest, BuildsEveryPieceAsTheSetEntered) {
    struct Case {
        const char* name;
        const char* file;
        int index;
        std::vector<double> boltCircles;
        std::function<void(SawData&, SlotSet&)> change;
    };
    const auto none = [](SawData&, SlotSet&) {};
    // clang-format off
    const Case cases[] = {
        {"limits crossed: every bolt circle built at the least", "slow-self-overlap-1.2in-1461T.saw", 0,
         {1e-3, 0.3, 0.7573, 1.00128, 1.2266, 5}, none},
        {"limits crossed, 8 teeth", "outside-slots-cross-teeth-4.2in-8T.saw", 0, {0.2, 1, 1.46677, 2, 4}, none},
        {"between the limits on 60 teeth", "outside-slots-bc7-in-bore-8.saw", 0,
         {1, 6.4999, 6.5, 7, 15, 22.2, 22.3, 23.9, 30}, none},
        {"between the limits on 230 teeth", "outside-slots-into-bore-100in.saw", 0, {10, 25.5, 30, 99, 99.5}, none},
        {"the second set, 694 teeth", "slot-sets-ends-meet-56in-bolt-20.686.saw", 1, {3, 20.686, 55.5}, none},
        {"with tip loops drawn", "outside-slots-bc7-in-bore-8.saw", 0, {2, 7, 23},
         [](SawData&, SlotSet&) { Settings().Loops = true; }},
        {"hooked back", "outside-slots-bc7-in-bore-8.saw", 0, {2, 7, 23},
         [](SawData&, SlotSet& s) { s.HookAngle = -12; }},
        {"one slot", "outside-slots-into-bore-100in.saw", 0, {10, 30, 99.5},
         [](SawData&, SlotSet& s) { s.Number = 1; }},
    };
    // clang-format on
    int moved = 0;
    for (const Case& c : cases) {
        Settings() = AppSettings{};
        SawData saw = SawOf(c.file);
        SlotSet entered = saw.SlotSet[static_cast<std::size_t>(c.index)];
        ASSERT_EQ(entered.Style, OutsideSlot) << c.name;
        c.change(saw, entered);
        for (const double bolt : c.boltCircles) {
            SCOPED_TRACE(std::string(c.name) + ", bolt circle " + std::to_string(bolt));
            SlotSet set = entered;
            set.BoltCircle = bolt;
            const SlotSet built = SlotSetAsBuilt(saw, set);
            // Only the bolt circle is put in another's place, and a second time changes nothing.
            SlotSet back = built;
            back.BoltCircle = set.BoltCircle;
            EXPECT_TRUE(back == set);
            EXPECT_TRUE(SameBits(SlotSetAsBuilt(saw, built).BoltCircle, built.BoltCircle));
            ASSERT_GT(built.BoltCircle, 0);
            if (!SameBits(built.BoltCircle, bolt))
                ++moved;
            EXPECT_EQ(BuiltOf(saw, set), BuiltOf(saw, built));
        }
    }
    // The target of the shortcut: the set built at one bolt circle, whatever is entered.
    const SawData overlap = SawOf("slow-self-overlap-1.2in-1461T.saw");
    SlotSet low = overlap.SlotSet[0], high = low;
    low.BoltCircle = 1e-3;
    high.BoltCircle = 1.2266;
    EXPECT_TRUE(SameBits(SlotSetAsBuilt(overlap, low).BoltCircle, SlotSetAsBuilt(overlap, high).BoltCircle));
    // Between the limits the set is built as entered, and what is built of it moves with it.
    const SawData bc7 = SawOf("outside-slots-bc7-in-bore-8.saw");
    SlotSet farther = bc7.SlotSet[0];
    farther.BoltCircle = 15;
    EXPECT_TRUE(SameBits(SlotSetAsBuilt(bc7, bc7.SlotSet[0]).BoltCircle, bc7.SlotSet[0].BoltCircle));
    EXPECT_NE(BuiltOf(bc7, bc7.SlotSet[0]), BuiltOf(bc7, farther));
    EXPECT_GE(moved, 20);
}

// A set the build refuses or builds otherwise is left as it is: its bolt circle is read as given.
TEST_F(SlotSetAsBuiltTest, LeavesOtherSetsAsGiven) {
    const SawData saw = SawOf("outside-slots-bc7-in-bore-8.saw");
    const SlotSet outside = saw.SlotSet[0];
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(SlotSet&)> change;
    };
    const Case cases[] = {
        {"no bolt circle", [](SlotSet& s) { s.BoltCircle = 0; }},
        {"a bolt circle below 0", [](SlotSet& s) { s.BoltCircle = -1; }},
        {"an endless bolt circle", [&](SlotSet& s) { s.BoltCircle = inf; }},
        {"a bolt circle that is no number", [&](SlotSet& s) { s.BoltCircle = nan; }},
        {"no hole", [](SlotSet& s) { s.BoltCircle = 1, s.HoleDiameter = 0; }},
        {"no slots", [](SlotSet& s) { s.BoltCircle = 1, s.Number = 0; }},
        {"a hook that is no number", [&](SlotSet& s) { s.BoltCircle = 1, s.HookAngle = nan; }},
        {"an Inside set", [](SlotSet& s) { s.BoltCircle = 1, s.Style = InsideSlot, s.FaceLength = 1; }},
        {"a Simple set", [](SlotSet& s) { s.BoltCircle = 1, s.Style = SimpleSlot, s.TotalLength = 1; }},
    };
    for (const Case& c : cases) {
        SlotSet set = outside;
        c.change(set);
        const SlotSet built = SlotSetAsBuilt(saw, set);
        EXPECT_EQ(std::memcmp(&built, &set, sizeof set), 0) << c.name;
    }
    // A saw with no teeth builds no slot.
    SawData toothless = saw;
    toothless.NumTeeth = 0;
    SlotSet low = outside;
    low.BoltCircle = 1;
    EXPECT_TRUE(SameBits(SlotSetAsBuilt(toothless, low).BoltCircle, 1));
}

// The set's own rule, asked at bolt circles the build takes as one, refuses each as it refuses the
// first, and names the same refusal whichever is asked first on a thread.
TEST_F(SlotSetAsBuiltTest, TheSetsOwnRuleTellsEveryBoltCircleBuiltAlikeAlike) {
    const SawData saw = SawOf("slow-self-overlap-1.2in-1461T.saw");
    const std::string refusal = "Slots of one set must not overlap: no slots of this set fit there";
    for (const double bolt : {1.00128, 1e-3, 0.5, 1.2266, 0.7573}) {
        SlotSet set = saw.SlotSet[0];
        set.BoltCircle = bolt;
        EXPECT_FALSE(SlotSetFits(saw, set)) << bolt;
        EXPECT_EQ(SlotSetFault(saw, set).toStdString(), refusal) << bolt;
    }
}

} // namespace
} // namespace vantrel
