// Gullet shapes by tooth style: the worked gullets, the limits written back into the saw
// record, and the Control Style's round clearance.
#include "geometry/GulletDesign.h"

#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;

namespace {

// A blade with hook 0 and back angle 20 whose half pitch (20 * pi / 40 / 2 = 0.785) exceeds
// the widths below; the face is built first so that the gullet starts at the face's end.
SawData blade(std::int16_t style, double r1, double r2, double r3, double width) {
    SawData s;
    s.ToothStyle = style;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.ClearanceAngle = 10;
    s.GulletBackAngle = 20;
    s.Gullet1stRadius = r1;
    s.Gullet2ndRadius = r2;
    s.Gullet3rdRadius = r3;
    s.GulletWidth = width;
    s.GulletRadius = 0.2;   // face length without a seat: 0.1
    return s;
}

ToothGeometry build(SawData& s) {
    ToothGeometry t;
    StartToothFace(s, t);
    CalculateGullet(s, t);
    return t;
}

void expectArc(const ToothArc& a, double cx, double cy, double r, double start, double end,
               double tol, const char* what) {
    EXPECT_NEAR(a.CenterX, cx, tol) << what;
    EXPECT_NEAR(a.CenterY, cy, tol) << what;
    EXPECT_NEAR(a.Radius, r, 1e-12) << what;
    EXPECT_NEAR(a.StartAngle, start, tol) << what;
    EXPECT_NEAR(a.EndAngle, end, tol) << what;
}

} // namespace

TEST(DoubleRadiusGullet, WorkedGullet) {
    SawData s = blade(DoubleRadius, 0.1, 0.3, 0, 0.5);
    const ToothGeometry t = build(s);
    const double c1x = t.FaceLower.X2 + 0.1, c1y = t.FaceLower.Y2;
    expectArc(t.Gullet1, c1x, c1y, 0.1, 180, 240, 1e-9, "Gullet1");
    expectArc(t.Gullet2, c1x + 0.1, c1y + 0.1732050808, 0.3, 240, 340, 1e-9, "Gullet2");
    EXPECT_EQ(s.GulletWidth, 0.5);
}

TEST(DoubleRadiusGullet, Limits) {
    struct Case { double r1, r2, w, r1After, wAfter; };
    const Case cases[] = {
        {0.4, 0.6, 0.9, 0.3, 0.9},                   // r1 above half of r2
        {0.01, 0.6, 0.9, 0.03, 0.9},                 // r1 below 0.03
        {0.04, 0.05, 0.06, 0.025, 0.0625},           // half of r2 wins, below 0.03
        {0.014, 0.05, 0.06, 0.025, 0.0625},          // and so it does for an r1 below 0.03
        {0.1, 0.3, 0.0, 0.1, 0.1 * 0.1 / 0.3 + 0.3},  // no width: the least width
        {0.1, 0.3, 1.5, 0.1, 1.8 * 0.3},             // 5 x r2: the widest
    };
    for (const Case& c : cases) {
        SawData s = blade(DoubleRadius, c.r1, c.r2, 0, c.w);
        const ToothGeometry first = build(s);
        EXPECT_NEAR(s.Gullet1stRadius, c.r1After, 1e-12) << c.r1 << "/" << c.r2;
        EXPECT_NEAR(s.GulletWidth, c.wAfter, 1e-12) << c.r1 << "/" << c.r2;
        // The limited values are limits already: the tooth designed again from them is the
        // same tooth (the slots and the teeth of a blade are designed from the saw in turn).
        const double width = s.GulletWidth;
        const ToothGeometry again = build(s);
        EXPECT_EQ(s.Gullet1stRadius, first.Gullet1.Radius) << c.r1 << "/" << c.r2;
        EXPECT_EQ(again.Gullet1.Radius, first.Gullet1.Radius) << c.r1 << "/" << c.r2;
        EXPECT_EQ(again.Gullet2.StartAngle, first.Gullet2.StartAngle) << c.r1 << "/" << c.r2;
        EXPECT_EQ(s.GulletWidth, width) << c.r1 << "/" << c.r2;
    }
}

TEST(DoubleRadiusGullet, WidthOfBothRadiiKeepsTheArcsAlongTheFace) {
    SawData s = blade(DoubleRadius, 0.1, 0.3, 0, 0.4);
    s.HookAngle = 15;
    const ToothGeometry t = build(s);
    EXPECT_NEAR(t.Gullet2.CenterX - t.Gullet1.CenterX, 0.2 * std::sin(15 * kPi / 180), 1e-12);
    EXPECT_NEAR(t.Gullet2.CenterY - t.Gullet1.CenterY, 0.2 * std::cos(15 * kPi / 180), 1e-12);
    EXPECT_NEAR(t.Gullet1.EndAngle, 255, 1e-12);
    EXPECT_NEAR(t.Gullet2.StartAngle, 255, 1e-12);
}

TEST(TripleRadiusGullet, WorkedGullet) {
    SawData s = blade(TripleRadius, 0.1, 0.6, 0.3, 0.6);
    const ToothGeometry t = build(s);
    const double c1x = t.Gullet1.CenterX, c1y = t.Gullet1.CenterY;
    expectArc(t.Gullet3, c1x + 0.2, c1y + 0.2, 0.3, 286.87, 340, 0.01, "Gullet3");
    expectArc(t.Gullet2, c1x + 0.1129, c1y + 0.4871, 0.6, 256.95, 286.87, 0.01, "Gullet2");
    expectArc(t.Gullet1, c1x, c1y, 0.1, 180, 256.95, 0.01, "Gullet1");
    EXPECT_EQ(t.Gullet1.EndAngle, t.Gullet2.StartAngle);
    EXPECT_EQ(t.Gullet3.StartAngle, t.Gullet2.EndAngle);
}

TEST(TripleRadiusGullet, Limits) {
    struct Case { double r1, r2, r3, w, r1After, r2After, r3After, wAfter; };
    const Case cases[] = {
        // r2 below 0.375 is raised, and r1, r3 and W are limited against the new r2.
        {0.2, 0.3, 0.5, 1.0, 0.09375, 0.375, 0.28125, 0.46875},
        // No width: the least width, r1 + r3 + r2 / 4.
        {0.1, 0.6, 0.3, 0.0, 0.1, 0.6, 0.3, 0.55},
        // r3 below a quarter of r2, r1 below 0.03.
        {0.01, 0.8, 0.1, 0.6, 0.03, 0.8, 0.2, 0.6},
    };
    for (const Case& c : cases) {
        SawData s = blade(TripleRadius, c.r1, c.r2, c.r3, c.w);
        build(s);
        EXPECT_NEAR(s.Gullet1stRadius, c.r1After, 1e-12);
        EXPECT_NEAR(s.Gullet2ndRadius, c.r2After, 1e-12);
        EXPECT_NEAR(s.Gullet3rdRadius, c.r3After, 1e-12);
        EXPECT_NEAR(s.GulletWidth, c.wAfter, 1e-12);
    }
}

TEST(FlatBottomGullet, WorkedGullet) {
    SawData s = blade(FlatBottom, 0.1, 0.2, 0, 0.6);
    const ToothGeometry t = build(s);
    const double c1x = t.Gullet1.CenterX, c1y = t.Gullet1.CenterY;
    expectArc(t.Gullet1, c1x, c1y, 0.1, 180, 270, 1e-9, "Gullet1");
    EXPECT_NEAR(t.FlatBottom.X1, c1x, 1e-5);
    EXPECT_NEAR(t.FlatBottom.Y1, c1y - 0.1, 1e-5);
    EXPECT_NEAR(t.FlatBottom.X2, c1x + 0.3, 1e-5);
    EXPECT_NEAR(t.FlatBottom.Y2, c1y - 0.1, 1e-5);
    expectArc(t.Gullet2, c1x + 0.3, c1y + 0.1, 0.2, 270, 340, 2e-5, "Gullet2");
}

TEST(FlatBottomGullet, Limits) {
    struct Case { double r1, r2, beta, w; int teeth; double r1After, r2After, betaAfter, wAfter; };
    const Case cases[] = {
        {0.1, 0.2, 60, 0.6, 40, 0.1, 0.2, 45, 0.6},
        {0.1, 0.2, -5, 0.6, 40, 0.1, 0.2, 0, 0.6},
        {0.3, 0.1, 0, 0.6, 40, 0.125, 0.125, 0, 0.6},       // r2 raised, r1 down to r2
        {0.1, 0.2, 0, 2.0, 40, 0.1, 0.2, 0, 1.57079 / 2},   // half the rounded pitch
        // A fine blade whose half pitch is below r1 + r2 + 1/16: the flat is 1/16 long.
        {0.1, 0.2, 0, 0.6, 200, 0.1, 0.2, 0, 0.3625},
    };
    for (const Case& c : cases) {
        SawData s = blade(FlatBottom, c.r1, c.r2, 0, c.w);
        s.GulletBottomAngle = c.beta;
        s.NumTeeth = static_cast<std::int16_t>(c.teeth);
        const ToothGeometry t = build(s);
        EXPECT_NEAR(s.Gullet1stRadius, c.r1After, 1e-12);
        EXPECT_NEAR(s.Gullet2ndRadius, c.r2After, 1e-12);
        EXPECT_EQ(s.GulletBottomAngle, c.betaAfter);
        EXPECT_NEAR(s.GulletWidth, c.wAfter, 1e-5) << c.teeth << " " << c.w;
        const double flat = std::hypot(t.FlatBottom.X2 - t.FlatBottom.X1, t.FlatBottom.Y2 - t.FlatBottom.Y1);
        EXPECT_NEAR(flat, s.GulletWidth - s.Gullet1stRadius - s.Gullet2ndRadius, 2e-5);
    }
}

TEST(GulletDesign, ArcAnglesInOneTurn) {
    // Strong and negative hooks push 180 - h and 360 - h - b out of 0..360 before the
    // normalisation.
    for (double hook : {-30.0, -10.0, 0.0, 25.0, 45.0}) {
        for (std::int16_t style = 1; style <= 6; ++style) {
            SawData s = blade(style, 0.1, 0.4, 0.2, 0.5);
            s.HookAngle = hook;
            s.GulletBackAngle = 30;
            const ToothGeometry t = build(s);
            for (const ToothArc* a : {&t.Gullet, &t.Gullet1, &t.Gullet2, &t.Gullet3}) {
                EXPECT_GE(a->StartAngle, 0) << hook << " style " << style;
                EXPECT_LE(a->StartAngle, 360) << hook << " style " << style;
                EXPECT_GE(a->EndAngle, 0) << hook << " style " << style;
                EXPECT_LE(a->EndAngle, 360) << hook << " style " << style;
            }
        }
    }
}

TEST(BackLineFromGullet, LeavesTheArcTangentially) {
    SawData s = blade(SquareBack, 0, 0, 0, 0);
    s.HookAngle = 20;
    s.GulletRadius = 0.3;
    s.GulletDepth = 0.5;
    ToothGeometry t = build(s);
    BackLineFromGullet(s, t);
    const double hb = 40 * kPi / 180;
    EXPECT_NEAR(t.Back.X1, t.Gullet.CenterX + 0.3 * std::cos(hb), 1e-12);
    EXPECT_NEAR(t.Back.Y1, t.Gullet.CenterY - 0.3 * std::sin(hb), 1e-12);
    const double len = 0.3 + 0.5 + 40 * 0.014;
    EXPECT_NEAR(t.Back.X2 - t.Back.X1, len * std::sin(hb), 1e-12);
    EXPECT_NEAR(t.Back.Y2 - t.Back.Y1, len * std::cos(hb), 1e-12);
}
