// Slots on fine pitches: from 360 teeth up a tooth pitch is less than a degree, and each slot
// must still open the gullet of the tooth it stands at, and no other.
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotGeneration.h"
#include "features/slots/SlotPlacement.h"
#include "features/teeth/ToothCut.h"
#include "geometry/OutlineCheck.h"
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

// A 24 in blade of 240 teeth with small gullets (radius 0.08, depth 0.15), and Simple and
// Outside slots whose mouths open one, two or three teeth: the rules measure each slot as a closed
// outline, its sides and hole closed across its mouth by the stretches of the very teeth it opens,
// each turned whole to its tooth, wherever round the blade the slot stands.
TEST(FinePitchSlots, EachSlotIsMeasuredClosedByTheStretchesOfTheTeethItOpens) {
    testing::FakePlatform fakes;
    SawData blade = FinePitchBlade(360);
    blade.Diameter = 24;
    blade.NumTeeth = 240;
    blade.GulletRadius = 0.08;
    blade.GulletDepth = 0.15;
    ASSERT_EQ(ToothCutFault(blade).toStdString(), "");
    const double pitch = 24 * 3.14159265358979 / 240;
    int measured = 0, byStretches = 0, acrossTeeth = 0;
    for (const double width : {0.0625, 0.3, 0.6})
        for (const std::int16_t style : {SimpleSlot, OutsideSlot})
            for (const double start : {0.0, 1.1, 2.2, 89.3, 181.7, 359.2}) {
                SlotSet set{};
                set.Sets = 1;
                set.Style = style;
                set.Number = style == SimpleSlot ? 6 : 3;
                set.HoleDiameter = width + 0.1;
                set.Width = width;
                set.StartAngle = start;
                (style == OutsideSlot ? set.BoltCircle : set.TotalLength) = style == OutsideSlot ? 20 : 2;
                SCOPED_TRACE(::testing::Message()
                             << "style " << style << ", width " << width << ", at " << start);
                const EntityList ground = SlotSetGround(blade, set);
                ASSERT_EQ(EntityCount(ground) % set.Number, 0);
                const int pieces = EntityCount(ground) / set.Number;
                for (int k = 0; k < set.Number; ++k) {
                    EntityList slot = NewEntityList();
                    for (int i = k * pieces; i < (k + 1) * pieces; ++i)
                        AddEntity(slot, ground[static_cast<std::size_t>(i)]);
                    EXPECT_TRUE(CheckOutline(slot, OutlineTolerance()).empty()) << "slot " << k;
                    // The mouth, between the outer ends of the slot's sides, against the pitch.
                    const DrawEntity& a = slot[0];
                    const DrawEntity& b = slot[1];
                    acrossTeeth += std::hypot(a.X1 - b.X1, a.Y1 - b.Y1) > pitch ? 1 : 0;
                }
                measured += set.Number;
                byStretches += pieces > 4 ? set.Number : 0;
            }
    // Most slots are closed by stretches of the teeth, and many mouths open more than one tooth.
    EXPECT_GT(byStretches, measured / 2);
    EXPECT_GT(acrossTeeth, measured / 4);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

} // namespace
} // namespace vantrel
