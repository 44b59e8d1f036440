// The Outside slot: bolt circle limits, first face length, outline and trimming to the tooth.
#include "features/ExportedOutline.h"
#include "features/SlotTestSupport.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotOutside.h"
#include "features/slots/SlotPlacement.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vantrel {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

using testing::ArcStart;
using testing::P1;
using testing::P2;
using testing::PointsMeet;

SawData OutsideSaw(double boltCircle = 6, double start = 0, double width = 0.1, double hole = 0.25,
                   double hook = 0) {
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 36;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 15;
    saw.GulletRadius = 0.15;
    saw.GulletDepth = 0.6;
    SlotSet& s = saw.SlotSet[0];
    s.Style = OutsideSlot;
    s.Sets = 1;
    s.Number = 4;
    s.BoltCircle = boltCircle;
    s.StartAngle = start;
    s.Width = width;
    s.HoleDiameter = hole;
    s.HookAngle = hook;
    s.HoleCentered = kOn;
    return saw;
}

TEST(OutsideSlot, BoltCircleIsKeptWithinItsLimits) {
    struct Case {
        double diameter, gulletDepth, hole, boltCircle, expected;
    };
    // The highest circle keeps the whole hole, and 0.03 more, inside the root of the teeth.
    // Worked by hand: the gullet circle (radius 0.15) touches the face, which leans 15 degrees
    // back from the tip at (0, 5), and its bottom lies 0.6 below the tip, so its centre stands
    // 4.55 up and (0.15 - (0.6 - 0.15) sin 15) / cos 15 = 0.03471 across; the root is that
    // circle's point nearest the centre, hypot(0.03471, 4.55) - 0.15 = 4.40013, and a hole of
    // 0.5 reaches 2 x (4.40013 - 0.25 - 0.03) = 8.24027 across at the most.
    const double across = (0.15 - 0.45 * std::sin(15 * kDegree)) / std::cos(15 * kDegree);
    const double highest = HighestSlotBoltCircle(OutsideSaw(), 0.5);
    EXPECT_NEAR(highest, 2 * (std::hypot(across, 4.55) - 0.15 - 0.25 - 0.03), 1e-6);
    const Case cases[] = {
        {10, 0.6, 0.5, 2, 3.0},                               // below 10 x 0.25 + 0.5
        {10, 0.6, 0.5, 9, highest},                           // above the highest
        {10, 0.6, 0.5, 5, 5},       {10, 0.6, 0.5, 3.0, 3.0}, // on a limit
        {2, 0.6, 0.5, 0.5, 1.0}, // the limits cross (1.0 > 0.8): the minimum wins ...
        {2, 0.6, 0.5, 1.5, 1.0}, // ... also for a value above both
    };
    for (const Case& c : cases) {
        SawData saw = OutsideSaw(c.boltCircle, 0, 0.1, c.hole);
        saw.Diameter = c.diameter;
        saw.GulletDepth = c.gulletDepth;
        SlotGeometry g;
        CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
        EXPECT_DOUBLE_EQ(saw.SlotSet[0].BoltCircle, c.expected) << c.diameter << " " << c.boltCircle;
    }
}

TEST(OutsideSlot, FirstFaceLengthUsesTheGulletDepthOnAToothPosition) {
    for (const double start : {0.0, 10.0, 20.0}) {
        SawData saw = OutsideSaw(5, start);
        SlotGeometry g;
        CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
        EXPECT_NEAR(saw.SlotSet[0].FaceLength, (10 - 5) / 2.0 - 0.6, 1e-12);
        EXPECT_EQ(saw.SlotSet[0].StartAngle, start); // not moved here
    }
    // Half a pitch before the next tooth: the depth is divided by the offset (5 degrees).
    SawData saw = OutsideSaw(5, 5);
    SlotGeometry g;
    CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
    EXPECT_NEAR(saw.SlotSet[0].FaceLength, 2.5 - 0.6 / 5, 1e-12);
}

TEST(OutsideSlot, WithoutHookAWidthOfTheHoleIsAU) {
    SawData saw = OutsideSaw(6, 0, 0.25, 0.25);
    SlotGeometry g;
    CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
    EXPECT_DOUBLE_EQ(g.Side1.X1, 0);
    EXPECT_DOUBLE_EQ(g.Side1.X2, 0);
    EXPECT_NEAR(g.Side2.X1, 0.25, 1.5e-5);
    EXPECT_NEAR(g.Side2.X2, 0.25, 1.5e-5);
    EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 180);
    EXPECT_DOUBLE_EQ(g.HoleArc.EndAngle, 0);
    EXPECT_NEAR(g.HoleArc.Radius, 0.125, 1e-9);
    EXPECT_TRUE(PointsMeet(ArcStart(g.HoleArc), P2(g.Side1)));
    EXPECT_TRUE(PointsMeet(testing::ArcEnd(g.HoleArc), P2(g.Side2)));
    EXPECT_EQ(g.OuterArc, ToothArc{});
    // The hole centre stands on the bolt circle.
    EXPECT_NEAR(std::hypot(g.HoleArc.CenterX, g.HoleArc.CenterY), 3.0, 2e-5);

    // Wider than the hole: the half circle does not reach the side lines.
    SawData wide = OutsideSaw(6, 0, 0.4, 0.25);
    CalculateOutsideSlot(wide, wide.SlotSet[0], g, 0);
    EXPECT_FALSE(PointsMeet(ArcStart(g.HoleArc), P2(g.Side1)));
}

TEST(OutsideSlot, HoleSitsOnTheBoltCircleForEveryShapeAndHook) {
    for (const double hook : {-25.0, 0.0, 20.0})
        for (const double width : {0.1, 0.2, 0.3})
            for (const bool centred : {true, false}) {
                SawData saw = OutsideSaw(6, 0, width, 0.25, hook);
                saw.SlotSet[0].HoleCentered = centred ? kOn : kOff;
                SlotGeometry g;
                CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
                EXPECT_NEAR(std::hypot(g.HoleArc.CenterX, g.HoleArc.CenterY), 3.0, 2e-5)
                    << hook << " " << width << " " << centred;
                EXPECT_DOUBLE_EQ(g.HookAngle, hook);
            }
}

// True when p lies on the tooth element named by code.
::testing::AssertionResult OnElement(const ToothGeometry& t, std::int16_t code, const PlanePoint& p) {
    auto onArc = [&](const ToothArc& a) {
        const double d = std::hypot(p.X - a.CenterX, p.Y - a.CenterY);
        if (std::fabs(d - a.Radius) < 2e-4)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "distance " << d << " from an arc of radius " << a.Radius;
    };
    auto onLine = [&](const ToothLine& l) {
        const double len = std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
        const double cross = ((l.X2 - l.X1) * (p.Y - l.Y1) - (l.Y2 - l.Y1) * (p.X - l.X1)) / len;
        if (std::fabs(cross) < 2e-4)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "off the line by " << cross;
    };
    switch (code) {
    case kCutGullet:
        return onArc(t.Gullet);
    case kCutGullet2:
        return onArc(t.Gullet2);
    case kCutGullet3:
        return onArc(t.Gullet3);
    case kCutBackRadius:
        return onArc(t.BackRadius);
    case kCutRoundClear:
        return onArc(t.RoundClear);
    case kCutBack:
        return onLine(t.Back);
    case kCutClearance:
        return onLine(t.Clearance);
    case kCutFlatBottom:
        return onLine(t.FlatBottom);
    default:
        return ::testing::AssertionFailure() << "no element code";
    }
}

TEST(TrimOutsideSlot, AStartInTheFirstHalfOfAPitchIsTrimmedAtMidPitch) {
    SawData saw = OutsideSaw(6, 3);
    SlotGeometry early;
    CalculateOutsideSlot(saw, saw.SlotSet[0], early, 0);
    ToothGeometry tooth{};
    SideCuts cuts{};
    TrimToothAtOutsideSlot(saw, early, tooth, saw.SlotSet[0].StartAngle, cuts);
    EXPECT_EQ(saw.SlotSet[0].StartAngle, 5);

    SawData mid = OutsideSaw(6, 5);
    SlotGeometry atMid;
    CalculateOutsideSlot(mid, mid.SlotSet[0], atMid, 0);
    ToothGeometry tooth2{};
    SideCuts cuts2{};
    TrimToothAtOutsideSlot(mid, atMid, tooth2, mid.SlotSet[0].StartAngle, cuts2);
    EXPECT_EQ(early, atMid);
    EXPECT_EQ(cuts, cuts2);
}

// Each side runs from its hole out to the tooth outline and ends on the piece it meets: away
// from the blade's centre, never further than from the bolt circle to the rim and a hole.
TEST(TrimOutsideSlot, MouthEndsLandOnTheToothElementsTheyCross) {
    struct Case {
        double start;
        double width;
        bool centred;
    };
    // A start of 9.69999 puts the untrimmed mouth 2 - 0.6 / 0.30001 = 0.00007 in from the
    // hole: a side of next to no length, which takes the way out of the other side (or, with
    // both sides as short, of its own).
    const Case cases[] = {
        {5, 0.05, true}, {6, 0.05, true}, {8, 0.05, true},       {5, 0.1, true},
        {6, 0.1, true},  {8, 0.1, true},  {9.69999, 0.1, false}, {9.69999, 0.1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "start " << c.start << " width " << c.width << " centred " << c.centred);
        SawData saw = OutsideSaw(6, c.start, c.width);
        saw.SlotSet[0].HoleCentered = c.centred ? kOn : kOff;
        SlotGeometry g;
        CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
        ToothGeometry tooth{};
        SideCuts cuts{};
        TrimToothAtOutsideSlot(saw, g, tooth, saw.SlotSet[0].StartAngle, cuts);
        ASSERT_NE(cuts[0], kCutNone);
        ASSERT_NE(cuts[1], kCutNone);
        EXPECT_TRUE(OnElement(tooth, cuts[0], P1(g.Side1)));
        EXPECT_TRUE(OnElement(tooth, cuts[1], P1(g.Side2)));
        for (const ToothLine& side : {g.Side1, g.Side2}) {
            const double outward = (side.X1 - side.X2) * side.X2 + (side.Y1 - side.Y2) * side.Y2;
            EXPECT_GT(outward, 0) << "a side runs in towards the centre";
            EXPECT_LT(std::hypot(side.X1 - side.X2, side.Y1 - side.Y2), (10 - 6) / 2.0 + 0.25);
        }
    }
}

TEST(TrimOutsideSlot, LeavesTheSlotInPlaceWithOnlyItsMouthMoved) {
    SawData saw = OutsideSaw(6, 6);
    SlotGeometry built;
    CalculateOutsideSlot(saw, saw.SlotSet[0], built, 0);

    SawData sawA = saw, sawB = saw;
    SlotGeometry trimmed = built, inToothFrame = built;
    ToothGeometry toothA{}, toothB{};
    SideCuts cutsA{}, cutsB{};
    TrimOutsideSlot(sawA, trimmed, toothA, sawA.SlotSet[0].StartAngle, cutsA);
    TrimToothAtOutsideSlot(sawB, inToothFrame, toothB, sawB.SlotSet[0].StartAngle, cutsB);
    EXPECT_EQ(cutsA, cutsB);

    // Back where it was built: inner ends and hole unchanged up to the rounding of two turns.
    EXPECT_TRUE(PointsMeet(P2(trimmed.Side1), P2(built.Side1), 5e-5));
    EXPECT_TRUE(PointsMeet(P2(trimmed.Side2), P2(built.Side2), 5e-5));
    EXPECT_TRUE(PointsMeet(ArcStart(trimmed.HoleArc), ArcStart(built.HoleArc), 5e-5));
    EXPECT_FALSE(PointsMeet(P1(trimmed.Side1), P1(built.Side1), 1e-3));

    // The tooth-frame copy is the same slot turned clockwise by the offset (4 degrees).
    SlotGeometry turned = trimmed;
    double back = 360 - 4;
    RotateSlot(turned, back);
    EXPECT_TRUE(PointsMeet(P1(turned.Side1), P1(inToothFrame.Side1), 5e-5));
    EXPECT_TRUE(PointsMeet(P2(turned.Side2), P2(inToothFrame.Side2), 5e-5));
}

TEST(TrimOutsideSlot, AnUnknownToothStyleLeavesTheMouthAndCodesAlone) {
    SawData saw = OutsideSaw(6, 5);
    saw.ToothStyle = 9;
    SlotGeometry g;
    CalculateOutsideSlot(saw, saw.SlotSet[0], g, 0);
    const SlotGeometry before = g;
    ToothGeometry tooth{};
    SideCuts cuts{7, 7};
    TrimOutsideSlot(saw, g, tooth, saw.SlotSet[0].StartAngle, cuts);
    EXPECT_EQ(cuts, (SideCuts{7, 7}));
    EXPECT_TRUE(PointsMeet(P1(g.Side1), P1(before.Side1), 5e-5));
}

// A start angle whose untrimmed mouth falls a few millionths of an inch from the hole leaves the
// first side with no direction of its own: it still runs out to the tooth and opens it.
TEST(TrimOutsideSlot, ASideWhoseUntrimmedMouthLiesAtTheHoleStillOpensTheTooth) {
    testing::FakePlatform fakes;
    SawData saw;
    saw.HasTooth = kOn;
    saw.ToothStyle = RoundBack;
    saw.Diameter = 23.527146945670644;
    saw.NumTeeth = 79;
    saw.HookAngle = 18.042024786829796;
    saw.ClearanceAngle = 15.66243234417211;
    saw.TipClearance = 0.072899872523839865;
    saw.GulletRadius = 0.18187383051856382;
    saw.GulletDepth = 0.33705350938076428;
    saw.GulletBackAngle = 20.413167559893413;
    saw.GulletBackRadius = 0.083743321356371136;
    saw.HasSlots = kOn;
    SlotSet& s = saw.SlotSet[0];
    s.Style = OutsideSlot;
    s.Sets = 1;
    s.Number = 3;
    s.HoleDiameter = 0.25147527539172337;
    s.Width = 0.13855957321234272;
    s.BoltCircle = 20.348099191314745;
    s.HookAngle = 0.64795909295053278;
    s.StartAngle = 355.23099027002604;
    s.HoleCentered = kOff;

    SawData placed = saw;
    SlotSet set = placed.SlotSet[0];
    SlotGeometry slot{};
    CalculateOutsideSlot(placed, set, slot, 0);
    ASSERT_LT(set.FaceLength, 1e-4); // the case itself: a side of next to no length

    // Built whole first: 79 teeth of five pieces each, one piece more for each of the three
    // slots that opens one in two, and three pieces to each slot (two sides and the hole).
    SawData built = saw;
    EntityList list;
    OutlineParts parts;
    ASSERT_TRUE(GenerateSawForExport(built, list, &parts));
    EXPECT_EQ(testing::PiecesOf(parts, {OutlinePartKind::Teeth}), 79 * 5 + 3);
    EXPECT_EQ(testing::PiecesOf(parts, {OutlinePartKind::SlotSet}), 3 * 3);
    EXPECT_EQ(testing::ExportedOutlineFault(saw), "");
}

// Double Radius teeth of fine pitch, where half the second radius is below 0.03 (the least first
// radius): the slot and the teeth it opens are designed from the saw in turn, and must be cut
// from the same gullet. A blade of 40 teeth at a pitch of 0.167 in and others, one and four
// Outside slots each, on a tooth and between two.
TEST(TrimOutsideSlot, SmallDoubleRadiusTeethAreOpenedWhereTheSlotMeetsThem) {
    testing::FakePlatform fakes;
    struct Case {
        int teeth;
        double pitch, firstRadius;
    };
    const Case cases[] = {{40, 0.167, 0.014}, {40, 0.15, 0.02}, {120, 0.2, 0.014}, {720, 0.18, 0.01}};
    for (const Case& c : cases)
        for (const int number : {1, 4})
            for (const double start : {90.0, 91.3}) {
                SawData saw;
                saw.HasTooth = kOn;
                saw.ToothStyle = DoubleRadius;
                saw.NumTeeth = static_cast<std::int16_t>(c.teeth);
                saw.Diameter = c.teeth * c.pitch / 3.14159265358979;
                saw.HookAngle = 15;
                saw.ClearanceAngle = 12;
                saw.GulletBackAngle = 20;
                saw.Gullet1stRadius = c.firstRadius;
                saw.Gullet2ndRadius = 0.28 * c.pitch;
                saw.GulletRadius = 0.2 * c.pitch;
                saw.GulletDepth = 0.35 * c.pitch;
                saw.HasSlots = kOn;
                SlotSet& s = saw.SlotSet[0];
                s.Style = OutsideSlot;
                s.Sets = 1;
                s.Number = static_cast<std::int16_t>(number);
                s.HoleDiameter = 0.05;
                s.Width = 0.03;
                s.StartAngle = start;
                s.BoltCircle = saw.Diameter - 0.5;
                EXPECT_EQ(testing::ExportedOutlineFault(saw), "")
                    << c.teeth << " teeth of pitch " << c.pitch << ", " << number << " slots at " << start;
            }
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Where a side meets the hole, the two share their end: each side's inner end is the hole arc's
// end as its rounded centre, radius and angle put it, to the last decimal kept (two units: a
// rounded negative coordinate may lose one). On blades of 24,
// 120 and 350 in (one of 2,666 teeth, an Outside slot at 0 degrees, its hole 166 in out) every
// turn of the slot round the centre rounds its points' directions, which once left the joint
// 1e-4 in open, past what the outline check takes.
TEST(OutsideSlot, SidesAndHoleShareTheirEndsOnLargeBlades) {
    testing::FakePlatform fakes;
    // How far a side's end lies from the arc's end at `angle`.
    const auto gap = [](const PlanePoint& end, const ToothArc& a, double angle) {
        return std::hypot(end.X - (a.CenterX + a.Radius * std::cos(angle * kDegree)),
                          end.Y - (a.CenterY + a.Radius * std::sin(angle * kDegree)));
    };
    for (const double diameter : {24.0, 120.0, 350.0})
        for (const bool centred : {false, true})
            for (const double start : {0.0, 90.0, 200.0}) {
                SCOPED_TRACE(::testing::Message() << diameter << " in, " << (centred ? "centred" : "flush")
                                                  << " hole, start " << start);
                SawData saw = OutsideSaw(0.95 * diameter, start, 0.1, 0.25);
                saw.SlotSet[0].HoleCentered = centred ? kOn : kOff;
                saw.Diameter = diameter;
                saw.NumTeeth = static_cast<std::int16_t>(std::lround(2666 * diameter / 350));
                const double pitch = diameter * 3.14159265358979 / saw.NumTeeth;
                saw.HookAngle = 20;
                saw.ClearanceAngle = 12;
                saw.GulletBackAngle = 20;
                saw.GulletRadius = 0.18 * pitch;
                saw.GulletDepth = 0.4 * pitch;
                saw.HasSlots = kOn;
                SawData placed = saw;
                SlotSet& set = placed.SlotSet[0];
                SlotList placedSlots(static_cast<std::size_t>(set.Number) + 1);
                ToothGeometry tooth{};
                SideCuts cuts{};
                CalculateOutsideSlot(placed, set, placedSlots[0], 0);
                TrimOutsideSlot(placed, placedSlots[0], tooth, set.StartAngle, cuts);
                PlaceOutsideSlots(placedSlots, set.Number, placed.NumTeeth, set.StartAngle);
                for (int i = 0; i < set.Number; ++i) {
                    const SlotGeometry& g = placedSlots[static_cast<std::size_t>(i)];
                    EXPECT_LE(gap(P2(g.Side1), g.HoleArc, g.HoleArc.StartAngle), 2e-5) << "slot " << i;
                    EXPECT_LE(gap(P2(g.Side2), g.HoleArc, g.HoleArc.EndAngle), 2e-5) << "slot " << i;
                }
                EXPECT_EQ(testing::ExportedOutlineFault(saw), "");
            }
}

} // namespace
} // namespace vantrel
