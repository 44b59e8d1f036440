// Line-circle and line-segment crossings and the corner joining of two lines.
#include "geometry/Intersections.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;

namespace {
ToothArc arc(double cx, double cy, double r, double s, double e) { return {cx, cy, r, s, e, 0}; }
} // namespace

TEST(IntersectLineCircle, VerticalLineThroughCentreTakesTheNearCrossing) {
    double lineAngle = -1, centreAngle = -1;
    std::int16_t miss = 5;
    PlanePoint x{9, 9};
    const auto near = IntersectLineCircle(ToothLine{0, 5, 0, -5}, arc(0, 0, 1, 0, 360), lineAngle,
                                          centreAngle, miss, x);
    EXPECT_EQ(near, -1);
    EXPECT_EQ(miss, 0);
    EXPECT_EQ(lineAngle, 90.0);
    EXPECT_EQ(centreAngle, 90.0);
    EXPECT_EQ(x, (PlanePoint{0, -1}));
}

TEST(IntersectLineCircle, ArcRangeDecidesNearFarOrMiss) {
    struct Case { double s, e; int result; int miss; double y; };
    const Case cases[] = {
        {180, 360, -1, 0, -0.95394},
        {0, 180, 0, 0, 0.95394},
        {300, 60, 0, -1, 99},
        {200, 250, 0, -1, 99},
    };
    const ToothLine line{0.3, 3, 0.3, -3};
    for (const Case& c : cases) {
        double la = 0, ca = 0;
        std::int16_t miss = 0;
        PlanePoint x{99, 99};
        const auto r = IntersectLineCircle(line, arc(0, 0, 1, c.s, c.e), la, ca, miss, x);
        EXPECT_EQ(r, c.result) << c.s << "-" << c.e;
        EXPECT_EQ(miss, c.miss) << c.s << "-" << c.e;
        EXPECT_NEAR(x.Y, c.y, 5e-5) << c.s << "-" << c.e;
        if (c.miss == 0) {
            EXPECT_EQ(x.X, 0.3);
        }
        EXPECT_EQ(TestLineCircle(line, arc(0, 0, 1, c.s, c.e), x), c.miss == 0 ? -1 : 0);
    }
}

TEST(IntersectLineCircle, InsideStartTangentAndOnCircle) {
    double la = 0, ca = 0;
    std::int16_t miss = 0;
    PlanePoint x{};
    // Second point inside the circle: moved 2R down the line first, same crossings.
    EXPECT_EQ(IntersectLineCircle(ToothLine{0, 5, 0, 0.5}, arc(0, 0, 1, 0, 360), la, ca, miss, x), -1);
    EXPECT_EQ(x, (PlanePoint{0, -1}));
    // Second point exactly on the circle: a miss.
    miss = 0;
    EXPECT_EQ(IntersectLineCircle(ToothLine{1, 5, 1, 0}, arc(0, 0, 1, 0, 360), la, ca, miss, x), 0);
    EXPECT_EQ(miss, -1);
    // A line passing just outside: a miss, Crossing untouched.
    miss = 0;
    x = PlanePoint{7, 7};
    EXPECT_EQ(IntersectLineCircle(ToothLine{1.001, 5, 1.001, -5}, arc(0, 0, 1, 0, 360), la, ca, miss, x), 0);
    EXPECT_EQ(miss, -1);
    EXPECT_EQ(x, (PlanePoint{7, 7}));
    // Horizontal line: handled as vertical through its second point.
    miss = 0;
    IntersectLineCircle(ToothLine{-5, -3, 0.5, -3}, arc(0, 0, 1, 0, 360), la, ca, miss, x);
    EXPECT_EQ(la, 90.0);
}

TEST(IntersectLineCircle, SweepCrossingsLieOnCircleAndLine) {
    // Lines running downward to a point below the circle: every crossing found lies on both.
    for (int i = -8; i <= 8; ++i) {
        for (int j = -3; j <= 3; ++j) {
            const ToothLine line{0.1 * i, 3, 0.05 * j + 0.01, -3};
            double la = 0, ca = 0;
            std::int16_t miss = 0;
            PlanePoint x{};
            IntersectLineCircle(line, arc(0.2, 0.1, 1, 0, 360), la, ca, miss, x);
            if (miss != 0) continue;
            EXPECT_NEAR(std::hypot(x.X - 0.2, x.Y - 0.1), 1.0, 2e-4) << i << "," << j;
            const double cross = (line.X2 - line.X1) * (x.Y - line.Y1) -
                                 (line.Y2 - line.Y1) * (x.X - line.X1);
            EXPECT_NEAR(cross / 6.0, 0.0, 2e-4) << i << "," << j;
        }
    }
}

TEST(IntersectLineSegment, CrossingAndEdges) {
    PlanePoint x{7, 7};
    // Line down x = 0 crossing the segment from (-1, 1) to (1, 2).
    EXPECT_EQ(IntersectLineSegment(ToothLine{0, 5, 0, -5}, ToothLine{-1, 1, 1, 2}, x), -1);
    EXPECT_NEAR(x.X, 0, 1e-9);
    EXPECT_NEAR(x.Y, 1.5, 2e-5);
    // A line angle equal to an end's angle is no crossing.
    PlanePoint y{7, 7};
    EXPECT_EQ(IntersectLineSegment(ToothLine{0, 5, 0, -5}, ToothLine{0, 1, 1, 2}, y), 0);
    EXPECT_EQ(y, (PlanePoint{7, 7}));
    // Both ends on one side: no crossing.
    EXPECT_EQ(IntersectLineSegment(ToothLine{0, 5, 0, -5}, ToothLine{1, 1, 2, 2}, y), 0);
    // A slanted line.
    PlanePoint z{};
    EXPECT_EQ(IntersectLineSegment(ToothLine{-1, 4, 1, -4}, ToothLine{-2, 0, 2, 0.5}, z), -1);
    EXPECT_NEAR(z.Y, -4 * z.X, 2e-4);
    EXPECT_NEAR(z.Y, 0.25 + z.X / 8, 2e-4);
}

TEST(AdjustLineEnd, JoinsAtTheCrossing) {
    ToothLine l1{-1, 0, 1, 0.2};
    ToothLine l2{-1.5, -2, -0.9, 0.3};
    EXPECT_EQ(AdjustLineEnd(l1, 5.71059, l2, 75.37913), -1);
    EXPECT_NEAR(l1.X1, -0.97768, 1e-5);
    EXPECT_NEAR(l1.Y1, 0.00223, 1e-5);
    EXPECT_EQ(l2.X2, l1.X1);
    EXPECT_EQ(l2.Y2, l1.Y1);
    EXPECT_EQ(l1.X2, 1.0);
    EXPECT_EQ(l1.Y2, 0.2);
}

TEST(AdjustLineEnd, RefusesBelowAndRight) {
    ToothLine l1{-1, 0, 1, 0};
    ToothLine l2{0, -3, 2, -1};
    const ToothLine before = l1;
    EXPECT_EQ(AdjustLineEnd(l1, 180, l2, 45), 0);
    EXPECT_EQ(l1, before);
}

TEST(AdjustLineEnd, HorizontalFirstLine) {
    ToothLine l1{-1, 0.5, 1, 0.5};
    ToothLine l2{0, -2, 0, -1};   // vertical, below: slides up to the line first
    EXPECT_EQ(AdjustLineEnd(l1, 180, l2, 90), -1);
    EXPECT_EQ(l1.Y1, 0.5);
    EXPECT_NEAR(l1.X1, 0.0, 1e-9);
    EXPECT_EQ(l2.X2, l1.X1);
}

// Parallel lines have no corner: the law of sines cannot be solved, and Line1 takes the
// distance between the two ends as its length, along its own direction from E1.
TEST(AdjustLineEnd, ParallelLinesKeepTheEndToEndDistance) {
    ToothLine l1{-1, 0, 1, 0};
    ToothLine l2{-1, 1, 0, 1};
    EXPECT_EQ(AdjustLineEnd(l1, 0, l2, 0), -1);
    EXPECT_NEAR(l1.X1, 1 + std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(l1.Y1, 0, 1e-12);
    EXPECT_EQ(l1.X2, 1);
    EXPECT_EQ(l1.Y2, 0);
    EXPECT_EQ(l2.X2, l1.X1);
    EXPECT_EQ(l2.Y2, l1.Y1);
}
