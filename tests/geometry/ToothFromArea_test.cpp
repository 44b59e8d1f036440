// The starting tooth from the required area below the tip.
#include "geometry/ToothFromArea.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {
// Builds a 10 inch saw with 30 teeth, so the pitch is 10π/30 ≈ 1.0472 and a quarter pitch is
// 0.261799; the seat fields start at values that a carbide tip replaces and other tips keep.
SawData powerSaw(double area, std::int16_t tipType, double tipSize) {
    SawData s;
    s.Diameter = 10;
    s.NumTeeth = 30;
    s.AreaBelowTipRequired = area;
    s.General.TipType = tipType;
    s.General.TipSize = tipSize;
    s.SeatWidth = 0.5;   // earlier values, kept for tips other than carbide
    s.SeatHeight = 0.7;
    return s;
}
} // namespace

// Each case checks the gullet radius, the depth and the seat height; the hook, clearance and back
// angles, the tip clearance and the seat width must come out the same in every case.
TEST(DesignToothFromArea, WorkedExamples) {
    struct Case { double area; std::int16_t tip; double size; double radius, depth, seatHeight; };
    const Case cases[] = {
        {0.05, 1, 0.375, 0.17841, 0.49546, 0.24},
        // The half circle is wider than a quarter pitch: the radius is that quarter, 0.26179938...
        {0.2, 1, 0.375, 0.261799387799149, 0.773249387799149, 0.24},
        // A seat of 0.34 by 0.04: 0.40365 below the tip to the arc's centre, 0.58206 in all.
        {0.05, 1, 0.3, 0.17841, 0.58206, 0.34},
    };
    for (const Case& c : cases) {
        SawData s = powerSaw(c.area, c.tip, c.size);
        DesignToothFromArea(s);
        EXPECT_EQ(s.HasTooth, kOn);
        EXPECT_EQ(s.ToothStyle, SquareBack);
        EXPECT_NEAR(s.GulletRadius, c.radius, 1e-12) << c.area;
        EXPECT_NEAR(s.GulletDepth, c.depth, 1e-9) << c.area;
        EXPECT_EQ(s.HookAngle, 30);
        EXPECT_EQ(s.ClearanceAngle, 8);
        EXPECT_EQ(s.GulletBackAngle, 5);
        EXPECT_EQ(s.TipClearance, 0.0625);
        EXPECT_EQ(s.Seat, kOn);
        EXPECT_EQ(s.SeatWidth, 0.04);
        EXPECT_EQ(s.SeatHeight, c.seatHeight);
    }
    // EXPECT_EQ and not a tolerance: the depth must equal, in double arithmetic, the sum of the
    // distance to the arc's centre and the radius.
    SawData exact = powerSaw(0.05, 1, 0.375);
    DesignToothFromArea(exact);
    EXPECT_EQ(exact.GulletDepth, 0.31705 + 0.17841);
}

// The last row, 0.3, is a size not listed before it and gets 0.34, the same height as the 0.5 row.
TEST(DesignToothFromArea, SeatHeightByTipSize) {
    const double table[][2] = {{0.25, 0.16}, {0.3125, 0.2}, {0.375, 0.24}, {0.4375, 0.28},
                               {0.5, 0.34},  {0.625, 0.46}, {0.75, 0.59},  {0.3, 0.34}};
    for (const auto& row : table) {
        SawData s = powerSaw(0.05, 1, row[0]);
        DesignToothFromArea(s);
        EXPECT_EQ(s.SeatHeight, row[1]) << row[0];
    }
}

TEST(DesignToothFromArea, OtherTipsKeepTheSeatFields) {
    for (std::int16_t tip : {0, 2}) {
        SawData s = powerSaw(0.05, tip, 0.375);
        DesignToothFromArea(s);
        EXPECT_EQ(s.Seat, 0);
        EXPECT_EQ(s.SeatWidth, 0.5);
        EXPECT_EQ(s.SeatHeight, 0.7);
        EXPECT_DOUBLE_EQ(s.GulletDepth, 0.47546); // 0.29705 to the arc's centre, and the radius
    }
}

// Each record is compared whole against a copy taken before the call, so writing any field would
// fail the case.
TEST(DesignToothFromArea, UnusableSawIsLeftAlone) {
    struct Case { double diameter; int teeth; double area; };
    const Case cases[] = {{1, 30, 0.05}, {10, 4, 0.05}, {10, 30, 0}, {10, 30, -1}, {0, 0, 0.05}};
    for (const Case& c : cases) {
        SawData s = powerSaw(c.area, 1, 0.375);
        s.Diameter = c.diameter;
        s.NumTeeth = static_cast<std::int16_t>(c.teeth);
        const SawData before = s;
        DesignToothFromArea(s);
        EXPECT_EQ(s, before) << c.diameter << " " << c.teeth << " " << c.area;
    }
}

// 0.05 is the area of half a circle of radius 0.17841, since π·0.17841²/2 ≈ 0.05; the second
// argument of ExtraDepthFromArea, 10π/120, is the quarter pitch of the 10 inch, 30 tooth saw.
TEST(GulletRadiusFromArea, HalfCircleRadius) {
    EXPECT_EQ(GulletRadiusFromArea(0.05), 0.17841);
    EXPECT_EQ(GulletRadiusFromArea(0.2), 0.35681);
    EXPECT_EQ(ExtraDepthFromArea(0.2, 10 * 3.14159265358979 / 120), 0.15271);
}
