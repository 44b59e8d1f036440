// Degree trigonometry and plane geometry: the exact values degenerate input gives, the axis
// rules, angle reduction and the rounded areas.
#include "geometry/Trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <vector>

using namespace vantrel;

TEST(Trig, DegenerateInputGivesTheFixedValues) {
    EXPECT_EQ(AtnDegrees(1, 0), 0.0);
    EXPECT_EQ(AtnDegrees(0, 0), 0.0);
    EXPECT_EQ(CotSide(2, 0), 0.0);
    EXPECT_EQ(LegFromHypotenuse(3, 5), 0.0);
    EXPECT_EQ(AngleFromSides(5, 0, 3), 90.00000000000009);
    EXPECT_EQ(AngleFromSides(2, 1, 1), 0.0);   // cosine -1
    EXPECT_EQ(AngleFromSides(0, 1, 1), 0.0);   // cosine 1
    EXPECT_EQ(AngleFromSines(1, 1, 90), 0.0);  // sine exactly 1
    EXPECT_EQ(AngleFromSines(0, 1, 30), 0.0);
    EXPECT_EQ(SideFromSines(1, 0, 30), 0.0);
    EXPECT_EQ(AtnDegrees(1e308, 1e-300), 0.0);  // overflow is a failed statement, not 90
}

TEST(Trig, TriangleSolutions) {
    EXPECT_NEAR(AngleFromSides(5, 3, 4), 90.0, 1e-9);
    EXPECT_NEAR(AngleFromSides(1, 1, 1), 60.0, 1e-9);
    EXPECT_NEAR(AngleFromSines(2, 1, 90), 30.0, 1e-9);
    EXPECT_NEAR(SideFromSines(1, 30, 90), 2.0, 1e-9);
    EXPECT_NEAR(Hypotenuse(3, 4), 5.0, 0);
    EXPECT_NEAR(LegFromHypotenuse(5, 3), 4.0, 0);
    EXPECT_NEAR(TanSide(2, 45), 2.0, 1e-12);
    EXPECT_NEAR(CotSide(2, 45), 2.0, 1e-12);
}

TEST(Trig, PointAngleAxesAndRounding) {
    const PlanePoint o{};
    struct Case { PlanePoint q; double angle; };
    const Case cases[] = {
        {{0, 1}, 90}, {{0, -1}, 270}, {{1, 0}, 0}, {{-1, 0}, 180}, {{0, 0}, 0},
        {{1, -0.000001}, 360},  // y difference rounds to 0 at five places
        {{1, 1}, 45}, {{-1, 1}, 135}, {{-1, -1}, 225}, {{1, -1}, 315},
    };
    for (const Case& c : cases) EXPECT_EQ(PointAngle(o, c.q), c.angle) << c.q.X << "," << c.q.Y;
    EXPECT_EQ(PointAngleFrom(o, PlanePoint{9, 9}, PlanePoint{0, 1}), 90.0);
    EXPECT_EQ(PointDistance(PlanePoint{0, 0}, PlanePoint{1, 1}), 1.41421);
}

TEST(Trig, PolarPointExactOnAxes) {
    PlanePoint out{7, 7};
    PolarPoint(PlanePoint{1, 1}, out, 2, 90);
    EXPECT_EQ(out, (PlanePoint{1, 3}));
    PlanePoint wrapped{};
    PolarPoint(PlanePoint{1, 1}, wrapped, 2, 450);
    EXPECT_NEAR(wrapped.X, 1, 1e-12);
    EXPECT_NEAR(wrapped.Y, 3, 1e-12);
    PlanePoint untouched{7, 7};
    PolarPoint(PlanePoint{1, 1}, untouched, 2, -10);
    EXPECT_EQ(untouched, (PlanePoint{7, 7}));
    for (double a : {0.0, 180.0, 270.0, 360.0}) {
        PlanePoint p;
        PolarPoint(PlanePoint{}, p, 1, a);
        EXPECT_EQ(p.X, a == 180 ? -1.0 : (a == 270 ? 0.0 : 1.0)) << a;
        EXPECT_EQ(p.Y, a == 270 ? -1.0 : 0.0) << a;
    }
    PlanePoint q;
    PolarPoint(PlanePoint{}, q, 2, 210);
    EXPECT_NEAR(q.X, 2 * std::cos(210 * M_PI / 180), 1e-12);
    EXPECT_NEAR(q.Y, 2 * std::sin(210 * M_PI / 180), 1e-12);
}

TEST(Trig, NormalizeAngleTable) {
    struct Case { double in, out; };
    const Case cases[] = {
        {370, 10}, {720, 0}, {1080, 0}, {360, 360}, {-30, 330}, {-720, 0},
        {359.9999999, 359.9999999}, {360.0000001, 0}, {0, 0}, {540, 180}, {900, 180},
    };
    for (const Case& c : cases) {
        double a = c.in;
        NormalizeAngle(a);
        EXPECT_EQ(a, c.out) << c.in;
    }
}

TEST(Trig, NormalizeAngleNeverLoopsOrFails) {
    // Angles far beyond the 32-bit turn count and far below zero are reduced, not looped.
    for (double in : {1e12 + 30, -1e12 - 30, 1e300, -1e300, 7.5e9}) {
        double a = in;
        NormalizeAngle(a);
        EXPECT_GE(a, 0.0) << in;
        EXPECT_LE(a, 360.0) << in;
    }
    double big = 360.0 * 1e10 + 10;
    NormalizeAngle(big);
    EXPECT_NEAR(big, 10, 1e-3);
    for (double in : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        double a = in;
        NormalizeAngle(a);
        EXPECT_EQ(a, 0.0);
    }
}

// Far below zero the angle goes straight to the remainder: the same result as adding whole
// turns one at a time, on both sides of the point where the method changes.
TEST(Trig, NormalizeAngleFarBelowZeroMatchesTurnByTurn) {
    auto turnByTurn = [](double a) {
        while (a < 0.0) a += 360.0;
        return a;
    };
    const double edge = -4096.0 * 360.0;
    std::vector<double> angles;
    for (int k = -40; k <= 40; ++k) {
        angles.push_back(edge + k * 0.37);
        angles.push_back(edge + k * 360.0);
        angles.push_back(std::nextafter(edge + k * 360.0, 0.0));
        angles.push_back(std::nextafter(edge + k * 360.0, -1e9));
    }
    for (double a = -0.001; a > -3e7; a *= 1.7) angles.push_back(a - 0.123456789);
    for (const double in : angles) {
        double a = in;
        NormalizeAngle(a);
        ASSERT_EQ(a, turnByTurn(in)) << std::setprecision(17) << in;
        ASSERT_GE(a, 0.0);
        ASSERT_LT(a, 360.0);
    }
}

TEST(Trig, RotatePoint) {
    PlanePoint p{1, 0};
    RotatePoint(p, p, 90);
    EXPECT_EQ(p, (PlanePoint{0, 1}));
    PlanePoint o{};
    RotatePoint(PlanePoint{}, o, 123);
    EXPECT_EQ(o, (PlanePoint{0, 0}));
    PlanePoint r;
    RotatePoint(PlanePoint{3, 4}, r, 30);
    EXPECT_NEAR(std::hypot(r.X, r.Y), 5, 1e-5);
}

TEST(Trig, TriangleAreaFollowsItsRounding) {
    // The counter-clockwise unit triangle gives 0.49999, not 0.5: its turned points are cut
    // toward zero, -1 becoming -0.99999.
    TrianglePoints ccw{PlanePoint{0, 0}, PlanePoint{1, 0}, PlanePoint{0, 1}};
    EXPECT_EQ(TriangleArea(ccw), 0.49999);
    EXPECT_EQ(PointAngle(ccw[2], ccw[0]), 0.0);  // turned so that P2 -> P0 runs along +x
    TrianglePoints cw{PlanePoint{0, 0}, PlanePoint{0, 1}, PlanePoint{1, 0}};
    EXPECT_EQ(TriangleArea(cw), -0.49998);  // both turned points and the area cut toward zero
    const QuadPoints square{PlanePoint{0, 0}, PlanePoint{2, 0}, PlanePoint{2, 2}, PlanePoint{0, 2}};
    const QuadPoints copy = square;
    EXPECT_NEAR(QuadArea(square), 4.0, 1e-4);
    EXPECT_EQ(square, copy);
}

TEST(Trig, SegmentArea) {
    EXPECT_EQ(SegmentArea(ChordSegment{-1, 0, 1, 0, 1, 180}), 1.5705);
    // A chord longer than the diameter: the height fails and counts as 0.
    const double a = SegmentArea(ChordSegment{-2, 0, 2, 0, 1, 180});
    EXPECT_TRUE(std::isfinite(a));
}
