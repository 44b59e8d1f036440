// Slots on fine pitches: from 360 teeth up a tooth pitch is less than a degree, and each slot
// must still open the gullet of the tooth it stands at, and no other.
#include "features/ClippedTeeth.h"
#include "features/SawExport.h"
#include "features/SawOutline.h"
#include "features/SlotGeneration.h"
#include "features/SlotPlacement.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vantrel {
namespace {

// A Square Back tooth of a 24 in, 360-tooth blade; other counts keep its pitch, so the tooth and
// the slot stay the same and only the angle between the teeth changes.
SawData FinePitchBlade(int teeth) {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.NumTeeth = static_cast<std::int16_t>(teeth);
    saw.Diameter = 24.0 * teeth / 360;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 12;
    saw.GulletBackAngle = 20;
    saw.GulletRadius = 0.03125;
    saw.GulletDepth = 0.09375;
    return saw;
}

// `number` slots of `style` in one set, the first at `start` degrees.
SawData FinePitchSlotted(int teeth, std::int16_t style, int number, double start) {
    SawData saw = FinePitchBlade(teeth);
    saw.HasSlots = kOn;
    SlotSet& s = saw.SlotSet[0];
    s.Sets = 1;
    s.Style = style;
    s.Number = static_cast<std::int16_t>(number);
    s.HoleDiameter = 0.25;
    s.Width = 0.0625;
    s.HookAngle = 0;
    s.StartAngle = start;
    if (style == OutsideSlot)
        s.BoltCircle = saw.Diameter - 3;
    else
        s.TotalLength = 1.5;
    return saw;
}

const int kTeethCounts[] = {359, 360, 361, 720, 1000, 2730};

// The tooth a slot standing on a tooth position opens is that tooth, whatever the pitch: a
// start angle of k pitches names tooth k.
TEST(FinePitchSlots, TheSlotNamesTheToothItStandsOn) {
    for (const int teeth : kTeethCounts) {
        const double pitch = 360.0 / teeth;
        for (const int k : {1, teeth / 4, teeth / 2 + 1, teeth - 1}) {
            std::vector<std::int16_t> carriers;
            double start = k * pitch;
            GetSlotTeeth(SlotGeometry{}, 1, static_cast<std::int16_t>(teeth), start, carriers);
            EXPECT_EQ(carriers[0], k) << teeth << " teeth, slot at tooth " << k;
        }
    }
}

// The blades of the report: Simple and Outside slots, one, two or four a set, away from 0
// degrees, on blades from just under a degree of pitch to the most teeth a blade can have.
TEST(FinePitchSlots, SlottedBladesOfEveryToothCountCanBeCut) {
    testing::FakePlatform fakes;
    for (const int teeth : kTeethCounts)
        for (const std::int16_t style : {SimpleSlot, OutsideSlot})
            for (const int number : {1, 2, 4}) {
                const SawData saw = FinePitchSlotted(teeth, style, number, 90);
                const std::vector<OutlineProblem> problems = CheckSawOutline(saw, 4);
                EXPECT_TRUE(problems.empty())
                    << teeth << " teeth, " << number << " slots of style " << style << "\n"
                    << OutlineProblemText(problems).toStdString();
            }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

} // namespace
} // namespace vantrel
