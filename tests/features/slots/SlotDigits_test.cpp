// The slot outlines of sets at ordinary and far-off start angles, to the last bit: each list's
// fingerprint was taken before far-off turns were worked out once per slot, and must not change.
// Outside slots' were taken again when their sides began to end on the tooth piece they really
// meet, from that change's own builders, and again when their sides came to end exactly where
// their holes do (the inner ends moved by less than a ten-thousandth of an inch). Those of starts
// beyond a turn were taken again when such a start came to place the slots with its whole turns
// taken off (before, a start of 5e18 stood every slot on one spot); a start within a turn gives
// the same bits as ever.
#include "features/rules/SlotGeneration.h"

#include "document/Settings.h"
#include "support/EntityFingerprint.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace vantrel;

namespace {

using vantrel::testing::EntityFingerprint;

struct SlotCase {
    int style;
    double start;
    std::uint64_t slotList;
};

// clang-format off
const SlotCase kSlotCases[] = {
#include "SlotDigits_cases.inc"
};
// clang-format on

// A 24 in Round Back blade of 60 teeth with two sets of 12 slots of `style`, the second set
// starting a degree after the first (on or beside the first set's slots).
SawData SlottedSaw(int style, double start) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = RoundBack;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletBackAngle = 20;
    s.GulletRadius = 0.25;
    s.GulletDepth = 0.55;
    s.GulletBackRadius = 0.08;
    s.HasSlots = kOn;
    for (int i = 0; i < 2; ++i) {
        SlotSet& set = s.SlotSet[static_cast<std::size_t>(i)];
        set.Style = static_cast<std::int16_t>(style);
        set.Sets = 2;
        set.Number = 12;
        set.HoleDiameter = 0.3;
        set.TotalLength = 2;
        set.Width = 0.1;
        set.BoltCircle = 18;
        set.StartAngle = start + i;
    }
    return s;
}

// The slots of both sets, each set built on its own and the second joined after the first, as
// one build joined them when the fingerprints were taken: the sets run into each other, so the
// drawing itself now leaves the second out.
EntityList BothSetsApart(const SawData& s) {
    SawData first = s;
    first.SlotSet[1].HoleDiameter = 0;
    SawData second = s;
    second.SlotSet[0].HoleDiameter = 0;
    EntityList list, rest;
    GenerateSlots(first, list);
    GenerateSlots(second, rest);
    EXPECT_TRUE(AppendEntities(list, rest));
    return list;
}

} // namespace

TEST(SlotDigits, SameSlotsToTheLastBitAtAnyStartAngle) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    for (const SlotCase& c : kSlotCases) {
        const EntityList list = BothSetsApart(SlottedSaw(c.style, c.start));
        EXPECT_EQ(EntityFingerprint(list), c.slotList)
            << "{" << c.style << ", " << c.start << ", " << EntityFingerprint(list) << "ull},";
    }
    Settings() = saved;
}

// Beside the fingerprints, the Outside sets worked out by hand: the bolt circle of 18 lies
// within its limits on this blade (6.3 to about 22.5 across), so each of the 24 slots is two
// sides and a hole of 0.3 whose centre stands 9 from the blade's centre, to the drawing's five
// places, at any start angle.
TEST(SlotDigits, OutsideSlotsHoldTheirWorkedHoles) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    for (const double start : {0.0, 7.5, -400.0}) {
        const EntityList list = BothSetsApart(SlottedSaw(OutsideSlot, start));
        EXPECT_EQ(EntityCount(list), 24 * 3) << start;
        int holes = 0;
        ForEachEntity(list, [&](const DrawEntity& e) {
            if (KindOf(e) != EntityKind::Arc)
                return;
            ++holes;
            EXPECT_NEAR(e.Radius, 0.15, 1e-12) << start;
            EXPECT_NEAR(std::hypot(e.CenterX, e.CenterY), 9, 5e-5) << start;
        });
        EXPECT_EQ(holes, 24) << start;
    }
    Settings() = saved;
}
