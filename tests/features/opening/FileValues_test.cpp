// The values only a saw file can hold beyond the windows' limits: held as the windows hold them,
// and a value the windows take left as it is.
#include "features/opening/FileValues.h"

#include "features/opening/ChangedValues.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantrel {
namespace {

SawData KeyedAndSlotted() {
    SawData s;
    s.KeywaySet[0] = KeywaySet{.Sets = 1, .Number = 2, .Width = 0.5, .Depth = 0.25, .FilletRadius = 0.1};
    s.SlotSet[0] = SlotSet{.Style = InsideSlot,
                           .Sets = 1,
                           .Number = 4,
                           .HoleDiameter = 0.5,
                           .BoltCircle = 12,
                           .Width = 0.25,
                           .FaceLength = 1};
    return s;
}

TEST(FileValues, EachValueBeyondTheWindowsIsHeldAsTheyHoldIt) {
    testing::FakePlatform fakes;
    const struct {
        const char* name;
        std::function<void(SawData&)> file;
        std::function<void(SawData&)> held; // empty: nothing is changed
    } cases[] = {
        {"a fillet past half the width less the gap", [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.3; },
         [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.25 - 0.015; }},
        {"a fillet deeper than the keyway",
         [](SawData& s) {
             s.KeywaySet[1] = KeywaySet{.Sets = 2,
                                        .Number = 2,
                                        .Width = 0.75,
                                        .Depth = 0.125,
                                        .FilletRadius = 0.3,
                                        .StartAngle = 90};
         },
         [](SawData& s) { s.KeywaySet[1].FilletRadius = 0.125; }},
        {"a negative fillet", [](SawData& s) { s.KeywaySet[0].FilletRadius = -0.1; },
         [](SawData& s) { s.KeywaySet[0].FilletRadius = 0; }},
        {"a fillet the windows take", [](SawData& s) { s.KeywaySet[0].FilletRadius = 0.2; }, nullptr},
        {"an incomplete keyway set",
         [](SawData& s) {
             s.KeywaySet[1] = KeywaySet{.Sets = 2, .Width = 0.5, .Depth = 0.25, .FilletRadius = 0.4};
         },
         nullptr},
        {"an Inside slot wider than its hole", [](SawData& s) { s.SlotSet[0].Width = 0.75; },
         [](SawData& s) { s.SlotSet[0].Width = 0.5; }},
        {"a slot as wide as its hole", [](SawData& s) { s.SlotSet[0].Width = 0.5; }, nullptr},
        {"a Quiet slot, which has no width limit",
         [](SawData& s) {
             s.SlotSet[0].Style = QuietSlot;
             s.SlotSet[0].Width = 0.75;
         },
         nullptr},
        {"three slot sets", [](SawData& s) { s.SlotSet[0].Sets = 3; },
         [](SawData& s) { s.SlotSet[0].Sets = 2; }},
        {"four slot sets, the third wider than its hole",
         [](SawData& s) {
             s.SlotSet[0].Sets = 4;
             s.SlotSet[2] = s.SlotSet[0];
             s.SlotSet[2].Width = 0.75;
         },
         [](SawData& s) { s.SlotSet[0].Sets = 2; }},
        {"a second set wider than its hole",
         [](SawData& s) {
             s.SlotSet[0].Sets = 2;
             s.SlotSet[1] = s.SlotSet[0];
             s.SlotSet[1].Style = SimpleSlot;
             s.SlotSet[1].Width = 0.6;
         },
         [](SawData& s) { s.SlotSet[1].Width = 0.5; }},
        {"a negative count of slot sets", [](SawData& s) { s.SlotSet[0].Sets = -3; }, nullptr},
    };
    for (const auto& c : cases) {
        SawData file = KeyedAndSlotted();
        c.file(file);
        SawData expected = file;
        if (c.held)
            c.held(expected);
        SawData opened = file;
        HoldFileValues(opened);
        EXPECT_TRUE(opened == expected)
            << c.name << ": " << ChangedValues(expected, opened).join(QLatin1Char(';')).toStdString();
        // Held once, the values stay.
        SawData again = opened;
        HoldFileValues(again);
        EXPECT_TRUE(again == opened) << c.name;
    }
}

} // namespace
} // namespace vantrel
