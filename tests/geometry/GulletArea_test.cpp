// Minimum gullet depth, back-radius fit and tip loops.
#include "geometry/GulletArea.h"

#include "document/Settings.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;

namespace {

// The worked example's tooth with a round back.
SawData roundBack() {
    // The worked example's saw in the RoundBack style, with a back radius of 0.1 replacing
    // whatever the example held.
    SawData s = vantrel::testing::WorkedExampleSaw(RoundBack);
    s.GulletBackRadius = 0.1;
    return s;
}

// Straight-line distance from (X1, Y1) to (X2, Y2).
double length(const ToothLine& l) { return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1); }

// Sets the loop settings for one test and puts them back.
class LoopSettingsScope {
public:
    // The initialiser list reads the current values before the body overwrites them, so the
    // destructor restores what the earlier code had set. Settings() is written through a
    // reference, so without the restore one test's loop type would carry into the next.
    LoopSettingsScope(int type, double size)
        : type_(Settings().LoopType), size_(Settings().LoopSize) {
        Settings().LoopType = static_cast<std::int16_t>(type);
        Settings().LoopSize = size;
    }
    ~LoopSettingsScope() {
        Settings().LoopType = type_;
        Settings().LoopSize = size_;
    }
private:
    std::int16_t type_;
    double size_;
};

} // namespace

// Blade radius 10, less the gullet's 9.7, plus 0.3 gives the plain depth of 0.6. Turning the seat
// on lowers it by a hook-dependent multiple of 0.3: 0.1425 at hook -10, 0.57 at -2.5, and 0.285 at
// 0 and at 20.
TEST(MinGulletDepth, SeatAllowanceByHook) {
    struct Case { double hook; double allowanceTimesR; };
    const Case cases[] = {{-10, 0.475}, {-2.5, 1.9}, {0, 0.95}, {20, 0.95}};
    for (const Case& c : cases) {
        SawData s;
        s.Diameter = 20;
        s.HookAngle = c.hook;
        s.GulletRadius = 0.3;
        ToothGeometry t;
        t.Gullet = {0.2, 9.7, 0.3, 0, 0, 0};
        const double plain = MinGulletDepth(s, t);
        EXPECT_NEAR(plain, 10 - 9.7 + 0.3, 1e-12);
        s.Seat = kOn;
        EXPECT_NEAR(plain - MinGulletDepth(s, t), c.allowanceTimesR * 0.3, 1e-12) << c.hook;
    }
}

// Both arcs give the same depth with the seat on: 10 - 9.8 + 0.4 = 0.6 and 10 - 9.6 + 0.2 = 0.6.
TEST(MinGulletDepth, MultiRadiusStylesHaveNoSeatAllowance) {
    SawData s;
    s.Diameter = 20;
    s.Seat = kOn;
    ToothGeometry t;
    t.Gullet2 = {0.3, 9.8, 0.4, 0, 0, 0};
    t.Gullet3 = {0.3, 9.6, 0.2, 0, 0, 0};
    t.Style = DoubleRadius;
    EXPECT_NEAR(MinGulletDepth(s, t), 0.6, 1e-12);
    t.Style = FlatBottom;
    EXPECT_NEAR(MinGulletDepth(s, t), 0.6, 1e-12);
    t.Style = TripleRadius;
    EXPECT_NEAR(MinGulletDepth(s, t), 0.6, 1e-12);
}

// The tooth is designed first so that t holds a full design. Zeroing the tooth count afterwards
// then tests that nothing in t is written.
TEST(BackRadiusFits, NoTeethReportsFalseAndWritesNothing) {
    SawData s = roundBack();
    ToothGeometry t;
    CalculateTooth(s, t);
    s.NumTeeth = 0;
    const ToothGeometry before = t;
    EXPECT_FALSE(BackRadiusFits(s, t));
    EXPECT_EQ(t, before);
}

TEST(BackRadiusFits, ArcTouchesBothLines) {
    SawData s = roundBack();
    s.GulletBackRadius = 0.15;
    ToothGeometry t;
    CalculateTooth(s, t);
    ASSERT_GT(t.BackRadius.Radius, 0.0);
    const ToothArc& a = t.BackRadius;
    // With these numbers the expected tangent angles are 90 - (-1) = 91 for the start and 180 - 40
    // = 140 for the end.
    const double hb = 40, land = 9 - 10;
    // Tangent points at the start (land) and end (back) angles; the arc bends the right way.
    EXPECT_NEAR(a.StartAngle, 90 - land, 1e-9);
    EXPECT_NEAR(a.EndAngle, 180 - hb, 1e-9);
    // Each distance equals the radius within 2e-5, which puts the Clearance line's start and the
    // Back line's end on the arc.
    EXPECT_NEAR(std::hypot(t.Clearance.X1 - a.CenterX, t.Clearance.Y1 - a.CenterY), a.Radius, 2e-5);
    EXPECT_NEAR(std::hypot(t.Back.X2 - a.CenterX, t.Back.Y2 - a.CenterY), a.Radius, 2e-5);
}

TEST(BackRadiusFits, VariablePitchNeedsLongerRests) {
    // Over a range of radii, the radius the design settles on leaves at least the rest
    // length beside the arc: 0.05 normally, 0.15 on a variable-pitch saw.
    for (double r = 0.05; r < 1.6; r += 0.05) {
        // Radii run from 0.05 to about 1.55. A design that fits no arc leaves the radius at 0 and
        // is skipped.
        for (bool variable : {false, true}) {
            SawData s = roundBack();
            s.GulletBackRadius = r;
            s.General.VariablePitch = variable ? kOn : kOff;
            ToothGeometry t;
            CalculateTooth(s, t);
            if (t.BackRadius.Radius == 0.0) continue;
            const double minimum = variable ? 0.15 : 0.05;
            EXPECT_GE(length(t.Back), minimum - 1e-5) << r << " " << variable;
            EXPECT_GE(length(t.Clearance), minimum - 1e-5) << r << " " << variable;
        }
    }
    SawData plain = roundBack(), variable = roundBack();
    plain.GulletBackRadius = variable.GulletBackRadius = 0.7;   // leaves 0.07 of back line
    variable.General.VariablePitch = kOn;
    ToothGeometry t1, t2;
    CalculateTooth(plain, t1);
    CalculateTooth(variable, t2);
    // CalculateTooth takes the saw by reference and writes back the radius it settles on. At 0.7
    // the variable-pitch saw's longer minimum rest forces a smaller radius than the plain saw
    // keeps.
    EXPECT_LT(variable.GulletBackRadius, plain.GulletBackRadius);
}

TEST(ApplyTipLoops, ChamferLoopIsEquilateralForSixtyDegreeTips) {
    LoopSettingsScope loops(1, 0.0625);
    SawData s = roundBack();
    ToothGeometry t;
    CalculateTooth(s, t);
    const ToothGeometry designed = t;
    ApplyTipLoops(s, t);
    // Chamfer, tip corner and the face's pulled-back start all measure the loop size 0.0625,
    // forming an equilateral triangle at the tip (0, 10).
    EXPECT_NEAR(length(t.LoopChamfer), 0.0625, 2e-5);
    EXPECT_NEAR(length(t.TipCorner), 0.0625, 2e-5);
    EXPECT_NEAR(std::hypot(t.Face.X1 - 0, t.Face.Y1 - 10), 0.0625, 2e-5);
    EXPECT_EQ(t.TipCorner.X1, 0.0);
    EXPECT_EQ(t.TipCorner.Y1, 10.0);
    EXPECT_EQ(t.LoopChamfer.X1, t.Face.X1);
    EXPECT_EQ(t.LoopChamfer.X2, t.TipCorner.X2);
    // The neighbour's land now ends at the neighbour's own loop point, 0.0625 beyond its tip.
    EXPECT_NEAR(std::hypot(t.Clearance.X2 - designed.Clearance.X2, t.Clearance.Y2 - designed.Clearance.Y2),
                0.0625, 5e-5);
}

TEST(ApplyTipLoops, RoundLoopTouchesBothExtensions) {
    LoopSettingsScope loops(2, 0.0625);
    SawData s = roundBack();
    ToothGeometry t;
    CalculateTooth(s, t);
    ApplyTipLoops(s, t);
    const ToothArc& a = t.LoopRadius;
    // The round loop's radius is half the loop size: 0.0625 / 2 = 0.03125.
    EXPECT_EQ(a.Radius, 0.03125);
    EXPECT_NEAR(std::hypot(t.Face.X1 - a.CenterX, t.Face.Y1 - a.CenterY), a.Radius, 3e-5);
    EXPECT_NEAR(std::hypot(t.TipCorner.X2 - a.CenterX, t.TipCorner.Y2 - a.CenterY), a.Radius, 3e-5);
    EXPECT_EQ(a.StartAngle, 280.0);
    EXPECT_EQ(a.EndAngle, 160.0);
}

TEST(ApplyTipLoops, OtherLoopTypesChangeNothing) {
    for (int type : {0, 3}) {
        LoopSettingsScope loops(type, 0.0625);
        SawData s = roundBack();
        ToothGeometry t;
        CalculateTooth(s, t);
        const ToothGeometry before = t;
        ApplyTipLoops(s, t);
        // Loop types 0 and 3 leave the designed tooth equal to its copy field for field.
        EXPECT_EQ(t, before) << type;
    }
}

TEST(ApplyTipLoops, OnlyWhenTheBuildAsksForLoops) {
    LoopSettingsScope loops(1, 0.0625);
    SawData s = roundBack();
    ToothGeometry plain;
    LoopsActive = false;
    CalculateTooth(s, plain);
    EXPECT_EQ(plain.LoopChamfer, ToothLine{});
    // A fresh saw is used because CalculateTooth may write limits back into the first one.
    // LoopsActive is global, so it is reset to false before the check so that later tests design
    // without loops.
    SawData s2 = roundBack();
    ToothGeometry looped;
    LoopsActive = true;
    CalculateTooth(s2, looped);
    LoopsActive = false;
    EXPECT_NE(looped.LoopChamfer, ToothLine{});
}
