// Slot angles within the pitch and the outlines of Quiet, Simple and Inside slots.
#include "features/SlotTestSupport.h"
#include "features/slots/SlotGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel {
namespace {

using testing::ArcEnd;
using testing::ArcStart;
using testing::P1;
using testing::P2;
using testing::PointsMeet;

TEST(SlotAngleInPitch, PlacesTheAngleWithinTheToothPitch) {
    struct Case {
        double angle;
        double expectAngle;
        double expectOffset;
    };
    // 36 teeth: a pitch of 10 degrees. An offset of 99 marks "not written".
    const Case cases[] = {
        {3, 5, 5},   {7, 7, 3},   {20, 20, 0},   {0, 0, 99},    {-7, -5, 5},
        {-3, -3, 3}, {10, 10, 0}, {355, 355, 5}, {361, 365, 5},
    };
    for (const Case& c : cases) {
        double angle = c.angle;
        double offset = 99;
        SlotAngleInPitch(angle, offset, 36);
        EXPECT_DOUBLE_EQ(angle, c.expectAngle) << "angle " << c.angle;
        EXPECT_NEAR(offset, c.expectOffset, 1e-9) << "angle " << c.angle;
    }
}

// An angle a whole number of pitches reaches, but for the last bits of the division, stands on
// its tooth: offset 0, not a sliver of a degree (by which the first face length is divided).
TEST(SlotAngleInPitch, AnAngleOnAToothButForRoundingStandsOnIt) {
    for (const int teeth : {31, 67, 99, 145}) {
        const double pitch = 360.0 / teeth;
        for (int k = 1; k < teeth; ++k) {
            double angle = pitch * k;
            double offset = 99;
            SlotAngleInPitch(angle, offset, static_cast<std::int16_t>(teeth));
            ASSERT_EQ(offset, 0) << teeth << " teeth, tooth " << k;
            ASSERT_EQ(angle, pitch * k);
        }
    }
}

TEST(SlotAngleInPitch, WithoutTeethOrANumberNothingChanges) {
    double angle = 3;
    double offset = 1;
    SlotAngleInPitch(angle, offset, 0);
    SlotAngleInPitch(angle, offset, -4);
    EXPECT_EQ(angle, 3);
    EXPECT_EQ(offset, 1);
    double nan = std::numeric_limits<double>::quiet_NaN();
    SlotAngleInPitch(nan, offset, 36);
    EXPECT_EQ(offset, 1);
}

SlotSet MakeSet(double hole, double length, double width, double hook = 0) {
    SlotSet s;
    s.HoleDiameter = hole;
    s.TotalLength = length;
    s.Width = width;
    s.HookAngle = hook;
    return s;
}

TEST(QuietSlot, TheCurlMeetsTheHoleAt120DegreesForEveryHole) {
    for (const double hole : {0.125, 0.25, 0.5, 0.75}) {
        SlotGeometry g;
        CalculateQuietSlot(MakeSet(hole, 1.5, 0), g, 0.25, PlanePoint{0, 4});
        EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 120) << hole;
        EXPECT_DOUBLE_EQ(g.HoleArc.EndAngle, 360) << hole;
        EXPECT_DOUBLE_EQ(g.CurlArc.StartAngle, 300) << hole;
        EXPECT_DOUBLE_EQ(g.TailArc.StartAngle, 360) << hole;
        EXPECT_DOUBLE_EQ(g.TailArc.EndAngle, 90) << hole;
        EXPECT_NEAR(g.HoleArc.Radius, hole / 2, 1e-5);
        EXPECT_NEAR(g.TailArc.Radius, hole / 4, 1e-5);
        // The cut starts at the bottom of the gullet circle, and the hole's far side lies the
        // total length below it.
        EXPECT_NEAR(g.Side1.Y1, 4 - 0.25, 1e-5);
        EXPECT_NEAR(g.HoleArc.CenterY - hole / 2, 4 - 0.25 - 1.5, 1e-5);
        EXPECT_EQ(g.Side2, ToothLine{});
    }
}

// Walking the cut: Side1 down to its inner end, the curl from the hole circle up to that end,
// round the hole, then the tail.
void ExpectQuietChain(const SlotGeometry& g) {
    EXPECT_TRUE(PointsMeet(ArcEnd(g.CurlArc), P2(g.Side1)));
    EXPECT_TRUE(PointsMeet(ArcStart(g.CurlArc), ArcStart(g.HoleArc)));
    EXPECT_TRUE(PointsMeet(ArcEnd(g.HoleArc), ArcStart(g.TailArc)));
}

TEST(QuietSlot, TheCutIsOneConnectedLineOverASweep) {
    for (const double hook : {-25.0, -10.0, 0.0, 12.5, 25.0})
        for (const double gx : {0.0, 0.3, 0.8})
            for (const double hole : {0.2, 0.5}) {
                SCOPED_TRACE(::testing::Message() << "hook " << hook << " gx " << gx << " hole " << hole);
                SlotGeometry g;
                CalculateQuietSlot(MakeSet(hole, 2, 0, hook), g, 0.3, PlanePoint{gx, 5});
                ExpectQuietChain(g);
                EXPECT_NEAR(std::hypot(g.Side1.X1 - gx, g.Side1.Y1 - 5), 0.3, 2e-5);
            }
}

TEST(SimpleSlot, SideLinesStartOnTheGulletCircleAndReachTheHole) {
    for (const double hook : {-20.0, 0.0, 15.0})
        for (const double gx : {0.0, 0.4}) {
            SCOPED_TRACE(::testing::Message() << "hook " << hook << " gx " << gx);
            SlotGeometry g;
            CalculateSimpleSlot(MakeSet(0.5, 2, 0.125, hook), g, 0.3, PlanePoint{gx, 5});
            EXPECT_NEAR(std::hypot(g.Side1.X1 - gx, g.Side1.Y1 - 5), 0.3, 2e-5);
            EXPECT_NEAR(std::hypot(g.Side2.X1 - gx, g.Side2.Y1 - 5), 0.3, 2e-5);
            EXPECT_TRUE(PointsMeet(ArcStart(g.HoleArc), P2(g.Side1)));
            EXPECT_TRUE(PointsMeet(ArcEnd(g.HoleArc), P2(g.Side2)));
            EXPECT_NEAR(std::hypot(g.Side1.X1 - g.Side2.X1, g.Side1.Y1 - g.Side2.Y1), 0.125, 2e-5);
        }
}

TEST(SimpleSlot, WithoutHookOnTheYAxisItIsSymmetric) {
    SlotGeometry g;
    CalculateSimpleSlot(MakeSet(0.5, 2, 0.125), g, 0.3, PlanePoint{0, 5});
    // Symmetric up to the rounding of turned points (one unit of the fifth decimal).
    EXPECT_NEAR(g.Side1.X1, -g.Side2.X1, 1.5e-5);
    EXPECT_NEAR(g.Side1.X2, -g.Side2.X2, 1.5e-5);
    EXPECT_NEAR(g.Side1.Y1, g.Side2.Y1, 1.5e-5);
    EXPECT_NEAR(g.Side1.Y2, g.Side2.Y2, 1.5e-5);
    EXPECT_DOUBLE_EQ(g.HoleArc.CenterX, 0);
    EXPECT_NEAR(g.HoleArc.StartAngle - 90, 90 - g.HoleArc.EndAngle, 1.5e-5);
}

TEST(SimpleSlot, AWidthBeyondTheHoleGivesFiniteLinesNotNaN) {
    SlotGeometry g;
    CalculateSimpleSlot(MakeSet(0.25, 2, 1.0), g, 0.3, PlanePoint{0.2, 5});
    for (const double v :
         {g.Side1.X1, g.Side1.Y1, g.Side1.X2, g.Side1.Y2, g.HoleArc.StartAngle, g.HoleArc.EndAngle})
        EXPECT_TRUE(std::isfinite(v));
}

SlotSet InsideSet(double hole, double width, bool centred, double face = 1.0, double boltCircle = 8.0,
                  double hook = 0) {
    SlotSet s = MakeSet(hole, 0, width, hook);
    s.FaceLength = face;
    s.BoltCircle = boltCircle;
    s.HoleCentered = centred ? kOn : kOff;
    return s;
}

// A closed Inside slot: down Side1, round the hole, up Side2, round the outer end.
void ExpectInsideClosed(const SlotGeometry& g) {
    EXPECT_TRUE(PointsMeet(ArcStart(g.HoleArc), P2(g.Side1)));
    EXPECT_TRUE(PointsMeet(ArcEnd(g.HoleArc), P2(g.Side2)));
    EXPECT_TRUE(PointsMeet(ArcStart(g.OuterArc), P1(g.Side2)));
    EXPECT_TRUE(PointsMeet(ArcEnd(g.OuterArc), P1(g.Side1)));
}

TEST(InsideSlot, WidthCasesGiveTheirTotalLengthAndStayClosed) {
    struct Case {
        double hole, width;
        bool centred;
        double totalLength; // hole diameter, plus e where the holes stand apart
        bool closed;        // the round ends join both side lines
    };
    const double eCentred = std::sqrt(0.25 * 0.25 - 0.1 * 0.1);
    const double eFlush = std::sqrt(0.25 * 0.25 - 0.05 * 0.05);
    const Case cases[] = {
        {0.5, 0.5, true, 0.5, true},            // W = d: a U at each end
        {0.5, 0.5, false, 0.5, true},           // HoleCentered does not matter when W >= d
        {0.5, 0.8, true, 0.5, false},           // W > d: half circles short of the lines
        {0.5, 0.2, true, 0.5 + eCentred, true}, // holes centred on the slot
        {0.5, 0.3, false, 0.5 + eFlush, true},  // holes flush with Side2, r < W
        {0.5, 0.2, false, 0.5 + eFlush, true},  // r > W
        {0.5, 0.25, false, 0.75, true},         // r = W
    };
    for (const double hook : {0.0, -15.0, 20.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "hole " << c.hole << " width " << c.width << " centred "
                                              << c.centred << " hook " << hook);
            SlotSet s = InsideSet(c.hole, c.width, c.centred, 1.0, 8.0, hook);
            SlotGeometry g;
            CalculateInsideSlot(s, g);
            EXPECT_NEAR(s.TotalLength, c.totalLength, 2e-5);
            if (c.closed)
                ExpectInsideClosed(g);
            else
                EXPECT_FALSE(PointsMeet(ArcStart(g.HoleArc), P2(g.Side1)));
            // The hole centre stands on the bolt circle.
            EXPECT_NEAR(std::hypot(g.HoleArc.CenterX, g.HoleArc.CenterY), 4.0, 2e-5);
        }
}

TEST(InsideSlot, FlushHolesWithWidthEqualToTheRadiusStartAndEndOnTheAxes) {
    SlotSet s = InsideSet(0.5, 0.25, false);
    SlotGeometry g;
    CalculateInsideSlot(s, g);
    EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 90);
    EXPECT_DOUBLE_EQ(g.HoleArc.EndAngle, 0);
    EXPECT_DOUBLE_EQ(g.OuterArc.StartAngle, 0);
    EXPECT_DOUBLE_EQ(g.OuterArc.EndAngle, 270);
}

TEST(InsideSlot, WithoutHookTheUShapeRunsStraightDown) {
    SlotSet s = InsideSet(0.5, 0.5, true, 1.0, 8.0);
    SlotGeometry g;
    CalculateInsideSlot(s, g);
    // Parallel to the y axis up to the rounding of turned points.
    EXPECT_DOUBLE_EQ(g.Side1.X1, 0);
    EXPECT_DOUBLE_EQ(g.Side1.X2, 0);
    EXPECT_NEAR(g.Side2.X1, 0.5, 1.5e-5);
    EXPECT_NEAR(g.Side2.X2, 0.5, 1.5e-5);
    EXPECT_NEAR(g.Side1.Y1 - g.Side1.Y2, 1.0, 1.5e-5);
    EXPECT_DOUBLE_EQ(g.HoleArc.StartAngle, 180);
    EXPECT_DOUBLE_EQ(g.HoleArc.EndAngle, 0);
    EXPECT_DOUBLE_EQ(g.OuterArc.StartAngle, 360);
    EXPECT_DOUBLE_EQ(g.OuterArc.EndAngle, 180);
}

TEST(InsideSlot, ANegativeWidthIsBuiltAsNoWidth) {
    SlotSet negative = InsideSet(0.5, -0.3, true);
    SlotSet zero = InsideSet(0.5, 0, true);
    SlotGeometry a, b;
    CalculateInsideSlot(negative, a);
    CalculateInsideSlot(zero, b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(negative.TotalLength, zero.TotalLength);
    EXPECT_EQ(negative.Width, -0.3); // the record keeps what it holds
}

} // namespace
} // namespace vantrel
