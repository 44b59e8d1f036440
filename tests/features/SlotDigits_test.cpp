// The slot outlines of sets at ordinary and far-off start angles, to the last bit: each list's
// fingerprint was taken before far-off turns were worked out once per slot, and must not change.
// Outside slots' were taken again when their sides began to end on the tooth piece they really
// meet, from that change's own builders.
#include "features/SlotGeneration.h"

#include "document/Settings.h"
#include "support/EntityFingerprint.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace vantrel;

namespace {

using vantrel::testing::EntityFingerprint;

struct Case {
    int style;
    double start;
    std::uint64_t slotList;
};

// clang-format off
const Case kCases[] = {
#include "SlotDigits_cases.inc"
};
// clang-format on

} // namespace

TEST(SlotDigits, SameSlotsToTheLastBitAtAnyStartAngle) {
    vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    Settings() = AppSettings{};
    Settings().MemorySize = 512000;
    for (const Case& c : kCases) {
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
            set.Style = static_cast<std::int16_t>(c.style);
            set.Sets = 2;
            set.Number = 12;
            set.HoleDiameter = 0.3;
            set.TotalLength = 2;
            set.Width = 0.1;
            set.BoltCircle = 18;
            set.StartAngle = c.start + i;
        }
        EntityList list;
        GenerateSlots(s, list);
        EXPECT_EQ(EntityFingerprint(list), c.slotList)
            << "{" << c.style << ", " << c.start << ", " << EntityFingerprint(list) << "ull},";
    }
    Settings() = saved;
}
