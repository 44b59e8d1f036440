// Rounding of a tooth record.
#include "geometry/ToothGeometry.h"

#include <gtest/gtest.h>

using namespace vantrel;

// A record left at its defaults must come back unchanged from rounding.
TEST(RoundToothGeometry, BlankRecordRoundsToItself) {
    ToothGeometry t;
    RoundToothGeometry(t, 5);
    EXPECT_EQ(t, ToothGeometry{});
}

TEST(RoundToothGeometry, RoundsEveryElementButExtraAndStyle) {
    ToothGeometry t;
    t.Style = 4;
    t.Face = {0.1234567, 1.9999996, -0.5, 2.000004};
    t.ClipLine = {1.0000019, 0, 0, 0};
    t.Gullet = {1.123456789, 2, 0.3000004, 160.0000041, 320, 0.27721234};
    t.ClipArc = {0, 0, 0, 0, 12.3456789, 0.123456789};
    RoundToothGeometry(t, 5);
    EXPECT_EQ(t.Style, 4);
    EXPECT_EQ(t.Face, (ToothLine{0.12345, 2, -0.49999, 2}));
    EXPECT_EQ(t.ClipLine.X1, 1.0);
    EXPECT_EQ(t.Gullet, (ToothArc{1.12345, 2, 0.3, 160, 320, 0.27721234}));
    EXPECT_EQ(t.ClipArc.EndAngle, 12.34567);
    EXPECT_EQ(t.ClipArc.Extra, 0.123456789);
    // A second rounding moves negative values one unit toward zero; positive ones stay.
    RoundToothGeometry(t, 5);
    EXPECT_EQ(t.Face.X2, -0.49998);
    EXPECT_EQ(t.Face.X1, 0.12345);
}
