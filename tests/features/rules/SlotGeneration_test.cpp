// GenerateSlots, SnapSlotStartAngle and CalculateSlotFaceLength over whole saws.
#include "document/Settings.h"
#include "features/SlotTestSupport.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotGeometry.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

using testing::PointsMeet;

// Builds a saw of diameter 10 with teeth and slots switched on; the default 36 teeth give the
// 10-degree pitch that the snapping cases below are worked against.
SawData Saw(std::int16_t toothStyle = SquareBack, std::int16_t teeth = 36) {
    SawData saw;
    saw.HasTooth = kOn;
    saw.HasSlots = kOn;
    saw.ToothStyle = toothStyle;
    saw.Diameter = 10;
    saw.NumTeeth = teeth;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 15;
    saw.GulletRadius = 0.15;
    saw.GulletDepth = 0.6;
    saw.Gullet1stRadius = 0.1;
    saw.Gullet2ndRadius = 0.1;
    saw.Gullet3rdRadius = 0.1;
    return saw;
}

// Builds one Simple set with its hole, total length and width filled in; Sets is 1, so only this
// record is built unless a test raises the count.
SlotSet SimpleSet(std::int16_t number = 4, double start = 0) {
    SlotSet s;
    s.Style = SimpleSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = 0.25;
    s.TotalLength = 1.5;
    s.Width = 0.1;
    s.StartAngle = start;
    return s;
}

// Takes the Simple set's values and changes only the style, so the Quiet and Simple cases differ
// in style alone.
SlotSet QuietSet(std::int16_t number = 4) {
    SlotSet s = SimpleSet(number);
    s.Style = QuietSlot;
    return s;
}

// An Outside set is placed by its bolt circle rather than a total length; the default start of 3
// is the one later tests expect to be moved to 5.
SlotSet OutsideSet(std::int16_t number = 4, double start = 3) {
    SlotSet s;
    s.Style = OutsideSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = 0.25;
    s.Width = 0.1;
    s.BoltCircle = 6;
    s.StartAngle = start;
    s.HoleCentered = kOn;
    return s;
}

// An Inside set on bolt circle 5 puts its holes at radius 2.5, which the spacing test checks.
SlotSet InsideSet(std::int16_t number = 4) {
    SlotSet s;
    s.Style = InsideSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = 0.25;
    s.Width = 0.3;
    s.FaceLength = 1;
    s.BoltCircle = 5;
    s.StartAngle = 12;
    return s;
}

TEST(SnapSlotStartAngle, SnapsQuietAndSimpleSetsToATooth) {
    struct Case {
        std::int16_t style;
        double start, snapped;
    };
    // With a 10-degree pitch, Simple 4.9 goes to 0, 5 goes to 10 and -5 goes to 0, so a half
    // rounds upward; Quiet -5.1 goes to -10. NoSlotStyle snaps as well, while Outside and Inside
    // keep their start.
    const Case cases[] = {
        {SimpleSlot, 4.9, 0}, {SimpleSlot, 5, 10},   {SimpleSlot, -5, 0},   {QuietSlot, -5.1, -10},
        {QuietSlot, 14, 10},  {NoSlotStyle, 14, 10}, {OutsideSlot, 14, 14}, {InsideSlot, 14, 14},
    };
    for (const Case& c : cases) {
        SawData saw = Saw();
        // Record 2 is used to show that snapping reads the index given, not only the first record.
        saw.SlotSet[2].Style = c.style;
        saw.SlotSet[2].StartAngle = c.start;
        SnapSlotStartAngle(saw, 2);
        EXPECT_NEAR(saw.SlotSet[2].StartAngle, c.snapped, 1e-9)
            << "style " << c.style << " start " << c.start;
    }
}

TEST(SnapSlotStartAngle, WithoutTeethOrWithABadIndexNothingChanges) {
    // With zero teeth there is no pitch to snap to, so 4.9 must survive.
    SawData saw = Saw(SquareBack, 0);
    saw.SlotSet[0] = SimpleSet(4, 4.9);
    SnapSlotStartAngle(saw, 0);
    EXPECT_EQ(saw.SlotSet[0].StartAngle, 4.9);
    saw.NumTeeth = 36;
    // Indices 4 and -1 lie outside the records, and the whole saw is compared so that no field may
    // change.
    const SawData before = saw;
    SnapSlotStartAngle(saw, 4);
    SnapSlotStartAngle(saw, -1);
    EXPECT_EQ(saw, before);
}

TEST(GenerateSlots, NoSetsGiveAnEmptyListYetBothStartAnglesAreSnapped) {
    // Both a zero and a negative set count must give an empty list.
    for (const std::int16_t sets : {0, -2}) {
        SawData saw = Saw();
        saw.SlotSet[0] = SimpleSet(4, 4.9);
        saw.SlotSet[0].Sets = sets;
        saw.SlotSet[1] = QuietSet();
        saw.SlotSet[1].StartAngle = 5;
        // The list starts with nine stale lines; generation must replace them and leave only the
        // None end marker in front.
        EntityList list(9, MakeLine(1, 2, 3, 4));
        GenerateSlots(saw, list);
        EXPECT_EQ(EntityCount(list), 0);
        EXPECT_EQ(list.size(), 2u);
        EXPECT_EQ(KindOf(list[0]), EntityKind::None);
        // Snapping happens for both records even though neither is built: 4.9 becomes 0 and 5
        // becomes 10.
        EXPECT_EQ(saw.SlotSet[0].StartAngle, 0);
        EXPECT_EQ(saw.SlotSet[1].StartAngle, 10);
    }
}

TEST(GenerateSlots, EachStyleGivesItsEntitiesPerSlot) {
    struct Case {
        SlotSet set;
        int perSlot;
    };
    // Entities per slot for each style; with 5 slots, Quiet and Inside give 20 and Simple and
    // Outside give 15.
    const Case cases[] = {
        {QuietSet(5), 4},
        {SimpleSet(5), 3},
        {OutsideSet(5), 3},
        {InsideSet(5), 4},
    };
    for (const Case& c : cases) {
        SawData saw = Saw();
        saw.SlotSet[0] = c.set;
        EntityList list;
        GenerateSlots(saw, list);
        EXPECT_EQ(EntityCount(list), 5 * c.perSlot) << "style " << c.set.Style;
        // The entry just past the counted entities must be the None end marker.
        EXPECT_EQ(KindOf(list[static_cast<std::size_t>(EntityCount(list))]), EntityKind::None);
    }
}

// These tooth styles have side gullets, so Simple and Quiet sets are built as nothing, and no
// message is shown for that.
TEST(GenerateSlots, QuietAndSimpleSetsNeedASingleGulletArc) {
    ::vantrel::testing::FakePlatform platform;
    for (const std::int16_t toothStyle : {DoubleRadius, TripleRadius, FlatBottom})
        for (const SlotSet& set : {QuietSet(), SimpleSet()}) {
            SawData saw = Saw(toothStyle);
            saw.SlotSet[0] = set;
            EntityList list;
            GenerateSlots(saw, list);
            EXPECT_EQ(EntityCount(list), 0);
        }
    EXPECT_TRUE(platform.messages.shown.empty());
}

// Sets is 2, but the second record has no hole, so only the first set's 4 slots of 3 entities each
// are built.
TEST(GenerateSlots, ASecondSetWithoutItsHoleAddsNothing) {
    SawData saw = Saw();
    saw.SlotSet[0] = SimpleSet(4);
    saw.SlotSet[0].Sets = 2;
    saw.SlotSet[1] = QuietSet(3);
    saw.SlotSet[1].StartAngle = 40; // between the first set's slots
    saw.SlotSet[1].HoleDiameter = 0;
    EntityList list;
    GenerateSlots(saw, list);
    EXPECT_EQ(EntityCount(list), 4 * 3);

    saw.SlotSet[1].HoleDiameter = 0.25; // both sets now
    // The same list is passed again; the count shows the first run's entities are replaced, not
    // appended to.
    GenerateSlots(saw, list);
    EXPECT_EQ(EntityCount(list), 4 * 3 + 3 * 4);
}

// Start 3 is moved to 5, which is half of the 10-degree pitch.
TEST(GenerateSlots, OutsideStartAngleMovesToMidPitchAndStaysThere) {
    SawData saw = Saw();
    saw.SlotSet[0] = OutsideSet(4, 3);
    EntityList first;
    GenerateSlots(saw, first);
    EXPECT_EQ(saw.SlotSet[0].StartAngle, 5);
    // The stored face length is the trimmed Side1 of the first slot.
    const DrawEntity& side1 = first[0];
    EXPECT_NEAR(saw.SlotSet[0].FaceLength, std::hypot(side1.X4 - side1.X1, side1.Y4 - side1.Y1), 2e-5);

    // A second run on the corrected saw must give the same list and leave the saw as it was.
    const SawData corrected = saw;
    EntityList second;
    GenerateSlots(saw, second);
    EXPECT_EQ(second, first);
    EXPECT_EQ(saw, corrected);
}

// Running twice must change nothing for each first-set style, each paired with an Outside second
// set.
TEST(GenerateSlots, RunningTwiceChangesNothingForEveryStyle) {
    for (const SlotSet& set : {QuietSet(), SimpleSet(6, 7), OutsideSet(5, 12), InsideSet(3)}) {
        SawData saw = Saw();
        saw.SlotSet[0] = set;
        saw.SlotSet[0].Sets = 2;
        saw.SlotSet[1] = OutsideSet(2, 21);
        EntityList first, second;
        GenerateSlots(saw, first);
        const SawData corrected = saw;
        GenerateSlots(saw, second);
        EXPECT_EQ(second, first) << "style " << set.Style;
        EXPECT_EQ(saw, corrected) << "style " << set.Style;
    }
}

// The width of 0.4 exceeds the 0.25 hole, and the total length is expected to come out at the
// hole's 0.25.
TEST(GenerateSlots, AnInsideSetAsWideAsItsHoleIsAsLongAsTheHole) {
    SawData saw = Saw();
    saw.SlotSet[0] = InsideSet();
    saw.SlotSet[0].Width = 0.4;
    EntityList list;
    GenerateSlots(saw, list);
    EXPECT_NEAR(saw.SlotSet[0].TotalLength, 0.25, 1e-9);
}

// Slots sit between teeth: slot i's hole lies at the start angle plus its tooth position.
TEST(GenerateSlots, SlotsStandAtTheirStartAngleAndSpacing) {
    // Ten teeth give a 36-degree pitch; an Inside slot gives 4 entities, so the 4 slots give 16.
    SawData saw = Saw(SquareBack, 10);
    saw.SlotSet[0] = InsideSet(4);
    saw.SlotSet[0].StartAngle = 18;
    EntityList list;
    GenerateSlots(saw, list);
    ASSERT_EQ(EntityCount(list), 16);
    // The hole is each slot's fourth entity, index 3, and slot 0's hole is the angle the others
    // are measured from.
    const double first = std::atan2(list[3].CenterY, list[3].CenterX);
    // Four slots over ten teeth: 10*i/4 rounded down gives teeth 0, 2, 5 and 7, that is 0, 72, 180
    // and 252 degrees.
    const double steps[] = {0, 72, 180, 252}; // positions 0, 2, 5, 7 of a 36-degree pitch
    for (int i = 0; i < 4; ++i) {
        const DrawEntity& hole = list[static_cast<std::size_t>(4 * i + 3)];
        // The turn from slot 0 is wrapped into 0 to 360 so that holes past the atan2 seam still
        // compare.
        double turn = (std::atan2(hole.CenterY, hole.CenterX) - first) * 180 / std::acos(-1.0);
        if (turn < -1e-6)
            turn += 360;
        EXPECT_NEAR(turn, steps[i], 1e-3) << "slot " << i;
        // The radius of 2.5 is half of the bolt circle of 5.
        EXPECT_NEAR(std::hypot(hole.CenterX, hole.CenterY), 2.5, 2e-5);
    }
}

// The face length must match the one GenerateSlots stores, and the start must be snapped from 3 to
// 5 without any entities being built.
TEST(CalculateSlotFaceLength, MeasuresTheTrimmedSlotAsGenerateSlotsDoes) {
    SawData saw = Saw();
    saw.SlotSet[0] = OutsideSet(4, 3);
    SawData viaGenerate = saw;
    EntityList list;
    GenerateSlots(viaGenerate, list);
    CalculateSlotFaceLength(saw, 0);
    EXPECT_NEAR(saw.SlotSet[0].FaceLength, viaGenerate.SlotSet[0].FaceLength, 2e-5);
    EXPECT_EQ(saw.SlotSet[0].StartAngle, 5);

    SawData noCircle = Saw();
    noCircle.SlotSet[0] = OutsideSet();
    // With no bolt circle, nothing in the record may change, so the face length of 1.234 stays.
    noCircle.SlotSet[0].BoltCircle = 0;
    noCircle.SlotSet[0].FaceLength = 1.234;
    const SawData before = noCircle;
    CalculateSlotFaceLength(noCircle, 0);
    EXPECT_EQ(noCircle.SlotSet[0], before.SlotSet[0]);
}

TEST(GenerateSlots, DamagedRecordsGiveNoSlotsRatherThanACrash) {
    ::vantrel::testing::FakePlatform platform;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::int16_t teeth, sets, number;
        double start;
        int expected;
    };
    // An expected count of -1 skips the count check, leaving only the finiteness check; a 1e300
    // start still builds 4 Simple slots, which is 12 entities.
    const Case cases[] = {
        {"no teeth", 0, 1, 4, 0, 0},
        {"negative teeth", -36, 1, 4, 0, 0},
        {"sets beyond the record", 1, 30000, 4, 0, -1},
        {"negative number", 36, 1, -3, 0, 0},
        {"no slots", 36, 1, 0, 0, 0},
        {"start angle not a number", 36, 1, 4, nan, 0},
        {"huge start angle", 36, 1, 4, 1e300, 12},
    };
    for (const Case& c : cases) {
        SawData saw = Saw(SquareBack, c.teeth);
        // Every record is filled, so a set count beyond the records still finds filled data.
        for (int i = 0; i < kSlotSetCount; ++i)
            saw.SlotSet[static_cast<std::size_t>(i)] = SimpleSet(c.number, c.start);
        saw.SlotSet[0].Sets = c.sets;
        EntityList list;
        GenerateSlots(saw, list);
        if (c.expected >= 0) {
            EXPECT_EQ(EntityCount(list), c.expected) << c.what;
        }
        // Whatever is built, each coordinate, radius and angle must be finite.
        ForEachEntity(list, [&](const DrawEntity& e) {
            for (const double v :
                 {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle})
                ASSERT_TRUE(std::isfinite(v)) << c.what;
        });
    }
    EXPECT_TRUE(platform.messages.shown.empty());
}

TEST(GenerateSlots, ACountNoListCouldHoldIsRefusedWithTheMemoryMessage) {
    ::vantrel::testing::FakePlatform platform;
    const AppSettings saved = Settings();
    // 480 units hold 60 entities; 30 Simple slots need 90 and are refused, while the second set's
    // 2 Quiet slots at 4 each, 8 in all, still fit.
    Settings().MemorySize = 8 * 60; // room for 60 entities: 20 Simple slots
    SawData saw = Saw();
    saw.SlotSet[0] = SimpleSet(30);
    saw.SlotSet[0].Sets = 2;
    saw.SlotSet[1] = QuietSet(2);
    EntityList list;
    GenerateSlots(saw, list);
    EXPECT_EQ(EntityCount(list), 8); // the second set is still built
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text, QStringLiteral("Increase dxf memory!"));
    // The saved settings are restored before the runs that follow, which need no memory limit.
    Settings() = saved;

    // A count beyond the teeth, as a damaged file may hold, is not drawn for that: the main
    // window says so, and nothing is sized for it.
    saw.SlotSet[0].Number = 32767;
    GenerateSlots(saw, list);
    EXPECT_EQ(EntityCount(list), 8);
    EXPECT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(SlotSetFault(saw, 0), QStringLiteral("Only up to 36 slots allowed: no more slots than teeth"));

    // A set that lacks a required value is skipped silently, however many slots it names.
    saw.SlotSet[0].HoleDiameter = 0;
    GenerateSlots(saw, list);
    EXPECT_EQ(EntityCount(list), 8);
    EXPECT_EQ(platform.messages.shown.size(), 1u);
}

} // namespace
} // namespace vantrel
