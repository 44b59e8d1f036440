// Teeth cut open by Simple and Outside slots: the split table, the clipped replication, and
// the joined outline of teeth and slots.
#include "OutlineCheck.h"
#include "SlotTestSupport.h"
#include "features/ClippedTeeth.h"
#include "features/SlotGeneration.h"
#include "features/SlotToothCuts.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace vantrel {
namespace {

// A tooth record whose every element is distinct, to see exactly what a cut changes.
ToothGeometry DistinctTooth() {
    ToothGeometry t;
    t.Style = SquareBack;
    t.Gullet = {1, 1, 0.5, 180, 350, 7};
    t.Gullet2 = {2, 1, 0.6, 190, 340, 0};
    t.Gullet3 = {3, 1, 0.7, 200, 330, 0};
    t.BackRadius = {4, 2, 0.3, 10, 80, 0};
    t.RoundClear = {0, 0, 9, 80, 95, 0};
    t.Back = {1.5, 1, 4, 3};
    t.Clearance = {4.2, 3.1, 5, 4};
    t.FlatBottom = {1, 0.5, 2, 0.4};
    return t;
}

// Two cut points, one for each slot side. AngleFrom turns them into an angle on whichever arc a
// case cuts, so the same two points serve every element.
const PlanePoint kC1{1.2, 0.3};
const PlanePoint kC2{2.5, 2.2};

// Angle of p as seen from the arc's center, which is the value the cut functions are expected to
// write into an arc's start or end angle.
double AngleFrom(const ToothArc& a, const PlanePoint& p) {
    return PointAngle(PlanePoint{a.CenterX, a.CenterY}, p);
}

// Both side codes name the same element, so the slot opens a gap inside it. For Gullet, Gullet3
// and the two lines, ClipArc or ClipLine keeps the original start up to kC1, and the element
// itself now starts at kC2. For BackRadius and RoundClear, ClipArc runs from kC1 to the original
// end, and the element now ends at kC2.
TEST(OpenToothAtOutsideSlot, BothSidesOnOneElementSplitIt) {
    using Edit = std::function<void(ToothGeometry&)>;
    struct Case {
        std::int16_t code;
        Edit expect;
    };
    const ToothGeometry t0 = DistinctTooth();
    const Case cases[] = {
        {kCutGullet,
         [&](ToothGeometry& t) {
             t.ClipArc = t0.Gullet;
             t.ClipArc.EndAngle = AngleFrom(t0.Gullet, kC1);
             t.Gullet.StartAngle = AngleFrom(t0.Gullet, kC2);
         }},
        {kCutGullet3,
         [&](ToothGeometry& t) {
             t.ClipArc = t0.Gullet3;
             t.ClipArc.EndAngle = AngleFrom(t0.Gullet3, kC1);
             t.Gullet3.StartAngle = AngleFrom(t0.Gullet3, kC2);
         }},
        {kCutBackRadius,
         [&](ToothGeometry& t) {
             t.ClipArc = t0.BackRadius;
             t.ClipArc.StartAngle = AngleFrom(t0.BackRadius, kC1);
             t.BackRadius.EndAngle = AngleFrom(t0.BackRadius, kC2);
         }},
        {kCutRoundClear,
         [&](ToothGeometry& t) {
             t.ClipArc = t0.RoundClear;
             t.ClipArc.StartAngle = AngleFrom(t0.RoundClear, kC1);
             t.RoundClear.EndAngle = AngleFrom(t0.RoundClear, kC2);
         }},
        {kCutBack,
         [&](ToothGeometry& t) {
             t.ClipLine = t0.Back;
             t.ClipLine.X2 = kC1.X;
             t.ClipLine.Y2 = kC1.Y;
             t.Back.X1 = kC2.X;
             t.Back.Y1 = kC2.Y;
         }},
        {kCutClearance,
         [&](ToothGeometry& t) {
             // Clearance's clip line is written out point by point, but it equals the original
             // Clearance with its end moved to kC1.
             t.ClipLine = {t0.Clearance.X1, t0.Clearance.Y1, kC1.X, kC1.Y};
             t.Clearance.X1 = kC2.X;
             t.Clearance.Y1 = kC2.Y;
         }},
        {kCutNone, [](ToothGeometry&) {}},
    };
    // Each case starts from a fresh record, so edits made in one case never reach the next.
    for (const Case& c : cases) {
        ToothGeometry t = DistinctTooth();
        ToothGeometry expected = DistinctTooth();
        c.expect(expected);
        OpenToothAtOutsideSlot(t, SideCuts{c.code, c.code}, kC1, kC2);
        EXPECT_EQ(t, expected) << "code " << c.code;
    }
}

// When the two sides fall on different elements, the first element is cut at kC1 and the second at
// kC2. Every element lying between them along the tooth is emptied: Back by collapsing it onto its
// second end, an arc by setting its radius to 0. There is no clip arc or clip line in these cases.
TEST(OpenToothAtOutsideSlot, SidesOnTwoElementsCutBothAndRemoveWhatLiesBetween) {
    using Edit = std::function<void(ToothGeometry&)>;
    const ToothGeometry t0 = DistinctTooth();
    // Moves Back's start onto its end, leaving a line of no length at (4, 3).
    auto backGone = [](ToothGeometry& t) {
        t.Back.X1 = t.Back.X2;
        t.Back.Y1 = t.Back.Y2;
    };
    struct Case {
        std::int16_t c1, c2;
        Edit expect;
    };
    const Case cases[] = {
        {kCutGullet, kCutBack,
         [&](ToothGeometry& t) {
             t.Gullet.EndAngle = AngleFrom(t0.Gullet, kC1);
             t.Back.X1 = kC2.X;
             t.Back.Y1 = kC2.Y;
         }},
        {kCutGullet, kCutBackRadius,
         [&](ToothGeometry& t) {
             t.Gullet.EndAngle = AngleFrom(t0.Gullet, kC1);
             t.BackRadius.EndAngle = AngleFrom(t0.BackRadius, kC2);
             // Back lies between the gullet and the back radius, so it is emptied.
             backGone(t);
         }},
        {kCutGullet, kCutClearance,
         [&](ToothGeometry& t) {
             t.Gullet.EndAngle = AngleFrom(t0.Gullet, kC1);
             t.Clearance.X1 = kC2.X;
             t.Clearance.Y1 = kC2.Y;
             backGone(t);
             // Clearance lies past both Back and BackRadius, so both are emptied.
             t.BackRadius.Radius = 0;
         }},
        {kCutGullet, kCutRoundClear,
         [&](ToothGeometry& t) {
             t.Gullet.EndAngle = AngleFrom(t0.Gullet, kC1);
             t.RoundClear.EndAngle = AngleFrom(t0.RoundClear, kC2);
             backGone(t);
             t.BackRadius.Radius = 0;
         }},
        {kCutGullet2, kCutBack,
         [&](ToothGeometry& t) {
             t.Gullet2.EndAngle = AngleFrom(t0.Gullet2, kC1);
             t.Back.X1 = kC2.X;
             t.Back.Y1 = kC2.Y;
             // Gullet3 lies between Gullet2 and Back, so it goes by zero radius.
             t.Gullet3.Radius = 0;
         }},
        {kCutGullet2, kCutGullet3,
         [&](ToothGeometry& t) {
             t.Gullet2.EndAngle = AngleFrom(t0.Gullet2, kC1);
             t.Gullet3.StartAngle = AngleFrom(t0.Gullet3, kC2);
         }},
        {kCutGullet2, kCutClearance,
         [&](ToothGeometry& t) {
             t.Gullet2.EndAngle = AngleFrom(t0.Gullet2, kC1);
             t.Clearance.X1 = kC2.X;
             t.Clearance.Y1 = kC2.Y;
             t.Gullet3.Radius = 0;
             backGone(t);
             t.BackRadius.Radius = 0;
         }},
        {kCutGullet3, kCutBackRadius,
         [&](ToothGeometry& t) {
             t.Gullet3.EndAngle = AngleFrom(t0.Gullet3, kC1);
             t.BackRadius.EndAngle = AngleFrom(t0.BackRadius, kC2);
             backGone(t);
         }},
        {kCutBack, kCutClearance,
         [&](ToothGeometry& t) {
             // Back is the first side here, so its end moves to kC1 rather than its start.
             t.Back.X2 = kC1.X;
             t.Back.Y2 = kC1.Y;
             t.Clearance.X1 = kC2.X;
             t.Clearance.Y1 = kC2.Y;
             t.BackRadius.Radius = 0;
         }},
        {kCutBackRadius, kCutBack,
         [&](ToothGeometry& t) {
             // With BackRadius first, its start moves to kC1, the opposite end from the
             // single-element case, and nothing is removed.
             t.BackRadius.StartAngle = AngleFrom(t0.BackRadius, kC1);
             t.Back.X1 = kC2.X;
             t.Back.Y1 = kC2.Y;
         }},
        {kCutFlatBottom, kCutBack,
         [&](ToothGeometry& t) {
             t.FlatBottom.X2 = kC1.X;
             t.FlatBottom.Y2 = kC1.Y;
             t.Back.X1 = kC2.X;
             t.Back.Y1 = kC2.Y;
             // Gullet2 lies between FlatBottom and Back.
             t.Gullet2.Radius = 0;
         }},
        {kCutFlatBottom, kCutClearance,
         [&](ToothGeometry& t) {
             t.FlatBottom.X2 = kC1.X;
             t.FlatBottom.Y2 = kC1.Y;
             t.Clearance.X1 = kC2.X;
             t.Clearance.Y1 = kC2.Y;
             t.Gullet2.Radius = 0;
             backGone(t);
             t.BackRadius.Radius = 0;
         }},
        {kCutClearance, kCutGullet, [](ToothGeometry&) {}}, // neither end is cut
        {kCutGullet, kCutNone, [&](ToothGeometry& t) { t.Gullet.EndAngle = AngleFrom(t0.Gullet, kC1); }},
    };
    for (const Case& c : cases) {
        ToothGeometry t = DistinctTooth();
        ToothGeometry expected = DistinctTooth();
        c.expect(expected);
        OpenToothAtOutsideSlot(t, SideCuts{c.c1, c.c2}, kC1, kC2);
        EXPECT_EQ(t, expected) << "codes " << c.c1 << ", " << c.c2;
    }
}

// A Simple slot opens the gullet of the given style. SquareBack, RoundBack and ControlStyle split
// Gullet, and DoubleRadius and TripleRadius split Gullet2. FlatBottom is left unchanged.
TEST(OpenToothAtSimpleSlot, OpensTheGulletOfItsStyle) {
    const ToothGeometry t0 = DistinctTooth();
    for (const std::int16_t style : {SquareBack, RoundBack, ControlStyle}) {
        ToothGeometry t = DistinctTooth();
        OpenToothAtSimpleSlot(t, style, kC1, kC2);
        EXPECT_EQ(t.ClipArc.EndAngle, AngleFrom(t0.Gullet, kC1));
        EXPECT_EQ(t.Gullet.StartAngle, AngleFrom(t0.Gullet, kC2));
        EXPECT_EQ(t.Gullet2, t0.Gullet2);
    }
    for (const std::int16_t style : {DoubleRadius, TripleRadius}) {
        ToothGeometry t = DistinctTooth();
        OpenToothAtSimpleSlot(t, style, kC1, kC2);
        // ClipArc keeps Gullet2's original start, so it covers the arc from there to kC1.
        EXPECT_EQ(t.ClipArc.StartAngle, t0.Gullet2.StartAngle);
        EXPECT_EQ(t.ClipArc.EndAngle, AngleFrom(t0.Gullet2, kC1));
        EXPECT_EQ(t.Gullet2.StartAngle, AngleFrom(t0.Gullet2, kC2));
        EXPECT_EQ(t.Gullet, t0.Gullet);
    }
    ToothGeometry flat = DistinctTooth();
    OpenToothAtSimpleSlot(flat, FlatBottom, kC1, kC2);
    EXPECT_EQ(flat, DistinctTooth());
}

// The worked example's 20 inch, 40 tooth blade, with teeth and the gullet radii the
// multi-radius styles need.
SawData Blade(std::int16_t toothStyle) {
    SawData s = ::vantrel::testing::WorkedExampleSaw(static_cast<ToothStyleCode>(toothStyle));
    s.HasTooth = kOn;
    s.GulletBackRadius = 0.1;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.4;
    s.Gullet3rdRadius = 0.2;
    return s;
}

// One Simple set of `number` slots starting at `start` degrees. Every field not set here keeps
// SlotSet's default.
SlotSet Simple(std::int16_t number, double start) {
    SlotSet s;
    s.Style = SimpleSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = 0.25;
    s.TotalLength = 2;
    s.Width = 0.125;
    s.StartAngle = start;
    return s;
}

// One Outside set on a bolt circle of 14 with the hole centered. Width is the only size a caller
// may vary.
SlotSet Outside(std::int16_t number, double start, double width = 0.125) {
    SlotSet s;
    s.Style = OutsideSlot;
    s.Sets = 1;
    s.Number = number;
    s.HoleDiameter = 0.25;
    s.Width = width;
    s.BoltCircle = 14;
    s.StartAngle = start;
    s.HoleCentered = kOn;
    return s;
}

// Set index 4 makes ClipTooth show one error message and return without touching the tooth or the
// list. The 5 already in the list is kept, not cleared.
TEST(ClipTooth, ABadSetIndexIsReportedAndChangesNothing) {
    ::vantrel::testing::FakePlatform platform;
    SawData saw = Blade(SquareBack);
    ToothGeometry t = DistinctTooth();
    std::vector<std::int16_t> list{5};
    ClipTooth(saw, t, list, 4);
    EXPECT_EQ(t, DistinctTooth());
    EXPECT_EQ(list, std::vector<std::int16_t>{5});
    ASSERT_EQ(platform.messages.shown.size(), 1u);
    EXPECT_EQ(platform.messages.shown[0].text,
              QStringLiteral("Clip Tooth Error. Subscript out of range Error Number = 9"));
}

// Sets of these styles clip nothing, even with four slots, so the tooth stays unchanged and the
// list stays empty.
TEST(ClipTooth, QuietAndInsideSetsClipNothing) {
    for (const std::int16_t style : {NoSlotStyle, QuietSlot, InsideSlot}) {
        SawData saw = Blade(SquareBack);
        saw.SlotSet[0] = Simple(4, 0);
        saw.SlotSet[0].Style = style;
        ToothGeometry t = DistinctTooth();
        std::vector<std::int16_t> list;
        ClipTooth(saw, t, list, 0);
        EXPECT_EQ(t, DistinctTooth());
        EXPECT_TRUE(list.empty());
    }
}

// DoubleRadius still yields five entries, the same length as in the SquareBack case below, but all
// of them are 0.
TEST(ClipTooth, ASimpleSlotOnADoubleRadiusToothNamesNoTooth) {
    SawData saw = Blade(DoubleRadius);
    saw.SlotSet[0] = Simple(4, 0);
    ToothGeometry t{};
    CalculateTooth(saw, t);
    std::vector<std::int16_t> list;
    ClipTooth(saw, t, list, 0);
    EXPECT_EQ(list, std::vector<std::int16_t>(5, 0));
}

// With 40 teeth the pitch is 9°, so four slots starting at 0° land on every tenth tooth. They are
// listed as 40, 10, 20, 30 and then a closing 0, with the slot at 0° reported as tooth 40.
TEST(ClipTooth, ListsTheTeethThatCarryTheSlots) {
    SawData saw = Blade(SquareBack);
    saw.SlotSet[0] = Simple(4, 0);
    ToothGeometry t{};
    CalculateTooth(saw, t);
    std::vector<std::int16_t> list;
    ClipTooth(saw, t, list, 0);
    EXPECT_EQ(list, (std::vector<std::int16_t>{40, 10, 20, 30, 0}));
    EXPECT_GT(t.ClipArc.Radius, 0);

    SawData outside = Blade(SquareBack);
    outside.SlotSet[0] = Outside(4, 2); // moved to mid-pitch, 4.5
    ToothGeometry u{};
    CalculateTooth(outside, u);
    // The same list is passed again, and the result shows it is replaced rather than appended to.
    ClipTooth(outside, u, list, 0);
    // The start is rewritten in the saw passed in: 4.5 is half of the 9° pitch, and the teeth move
    // to 1, 11, 21 and 31.
    EXPECT_EQ(outside.SlotSet[0].StartAngle, 4.5);
    EXPECT_EQ(list, (std::vector<std::int16_t>{1, 11, 21, 31, 0}));
}

// The blade's tooth outline as the main window builds it.
EntityList BladeTeeth(SawData& saw) {
    EntityList list;
    GenerateTeeth(saw, list, false);
    return list;
}

// Takes the saw by value, so the caller's saw never reaches GenerateTeeth, which takes a non-const
// reference.
int ToothEntityCount(SawData saw) {
    return EntityCount(BladeTeeth(saw));
}

TEST(CalculateClippedSaw, OnlyTheTeethThatCarryASlotChange) {
    SawData plain = Blade(SquareBack);
    const int unclipped = ToothEntityCount(plain);

    SawData quiet = plain;
    quiet.HasSlots = kOn;
    quiet.SlotSet[0] = Simple(4, 0);
    quiet.SlotSet[0].Style = QuietSlot;
    EXPECT_GT(unclipped, 0);
    // A Quiet set gives exactly the plain outline, entity for entity.
    EXPECT_EQ(BladeTeeth(plain), BladeTeeth(quiet));

    // A Simple set of four splits four gullets: one more arc each.
    SawData simple = plain;
    simple.HasSlots = kOn;
    simple.SlotSet[0] = Simple(4, 0);
    EXPECT_EQ(ToothEntityCount(simple), unclipped + 4);

    // Only set 1 clips (set 0 is Quiet): set 1's teeth are cut, the rest are plain copies.
    SawData second = quiet;
    // Sets is raised on set 0 so that set 1 takes part.
    second.SlotSet[0].Sets = 2;
    second.SlotSet[1] = Simple(2, 90);
    EXPECT_EQ(ToothEntityCount(second), unclipped + 2);

    // The same set without HasSlots clips nothing.
    SawData off = simple;
    off.HasSlots = kOff;
    EXPECT_EQ(ToothEntityCount(off), unclipped);
}

// Both sets put one slot on tooth 0. The final tooth 0 must equal the designed tooth clipped by
// set 1 alone, the wider one, and must not be rotated.
TEST(CalculateClippedSaw, ToothZeroIsReplacedUnturnedAndSetOneWinsASharedTooth) {
    SawData saw = Blade(SquareBack);
    saw.HasSlots = kOn;
    saw.SlotSet[0] = Simple(1, 0);
    saw.SlotSet[0].Sets = 2;
    saw.SlotSet[1] = Simple(1, 0);
    saw.SlotSet[1].Width = 0.2;

    // Sized 41 for a 40-tooth blade, with index 0 holding the designed tooth before the saw is
    // built.
    ToothArray teeth(41);
    CalculateTooth(saw, teeth[0]);
    const ToothGeometry designed = teeth[0];
    CalculateStandardSaw(saw, 40, teeth);
    // Tooth 0 is set 1's clipped copy (the wider slot): its gullet opens wider.
    ToothGeometry expected = designed;
    std::vector<std::int16_t> list;
    ClipTooth(saw, expected, list, 1);
    EXPECT_EQ(teeth[0], expected);
    EXPECT_NE(teeth[0].ClipArc, ToothArc{});
    // Tooth 1 carries no slot, so it gets no clip arc.
    EXPECT_EQ(teeth[1].ClipArc.Radius, 0);
}

// Teeth and slots together form one outline: every end of every entity meets exactly one end
// of another one, so the slot mouths sit exactly in the openings of the clipped teeth.
void ExpectJoined(const EntityList& teeth, const EntityList& slotEntities, const char* what) {
    // Slot entity indices are offset past the teeth. LooseEnd ignores ends of the same entity, so
    // overlapping indices would hide real meetings between a tooth and a slot.
    std::vector<testing::EndPoint> ends = testing::EndPointsOf(teeth);
    const std::vector<testing::EndPoint> slotEnds = testing::EndPointsOf(slotEntities, EntityCount(teeth));
    ends.insert(ends.end(), slotEnds.begin(), slotEnds.end());
    // An empty text means every end met exactly one other end within 5e-5. Otherwise the message
    // names the leftmost end that failed.
    EXPECT_EQ(testing::LooseEnd(ends, 5e-5), "") << what;
}

// Simple slots are checked on the three styles whose Gullet they open. Outside slots are checked
// on each style code from SquareBack to FlatBottom, at starts of 4.5°, 6° and 8°.
TEST(ClippedOutline, SlotMouthsMeetTheOpenedTeeth) {
    for (const std::int16_t style : {SquareBack, RoundBack, ControlStyle}) {
        SawData saw = Blade(style);
        saw.HasSlots = kOn;
        saw.SlotSet[0] = Simple(4, 0);
        EntityList slotEntities;
        const EntityList teeth = BladeTeeth(saw);
        // Here teeth are built before slots, while the outside loop builds slots first. Both
        // orders must produce a joined outline.
        GenerateSlots(saw, slotEntities);
        ExpectJoined(teeth, slotEntities, "simple");
    }
    for (std::int16_t style = SquareBack; style <= FlatBottom; ++style)
        for (const double start : {4.5, 6.0, 8.0}) {
            SawData saw = Blade(style);
            saw.HasSlots = kOn;
            saw.SlotSet[0] = Outside(3, start);
            EntityList slotEntities;
            GenerateSlots(saw, slotEntities);
            const EntityList teeth = BladeTeeth(saw);
            SCOPED_TRACE(::testing::Message() << "tooth style " << style << " start " << start);
            ExpectJoined(teeth, slotEntities, "outside");
        }
}

} // namespace
} // namespace vantrel
