// The slot outlines of sets at ordinary and far-off start angles, to the last bit: each list's
// fingerprint was taken before far-off turns were worked out once per slot, and must not change.
// Outside slots' were taken again when their sides began to end on the tooth piece they really
// meet, from that change's own builders.
#include "features/SlotGeneration.h"

#include "document/Settings.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace vantrel;

namespace {

std::uint64_t fingerprint(const EntityList& list) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    const std::int32_t count = list.empty() ? -1 : list[0].Count;
    mix(&count, sizeof count);
    for (const DrawEntity& e : list) {
        mix(e.Kind.bytes.data(), e.Kind.bytes.size());
        for (double v : {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle})
            mix(&v, sizeof v);
    }
    return h;
}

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
        EXPECT_EQ(fingerprint(list), c.slotList)
            << "{" << c.style << ", " << c.start << ", " << fingerprint(list) << "ull},";
    }
    Settings() = saved;
}
