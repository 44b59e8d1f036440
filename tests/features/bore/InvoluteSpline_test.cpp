// Involute-spline bores: the values written back into the bore, the flank rotation, entity
// counts by option, and for every size a closed outline with the symmetry of its tooth count.
#include "features/bore/InvoluteSpline.h"

#include "features/OutlineCheck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

using testing::LooseEnd;

// Builds a bore with the involute flag set and the given size. Clearance, fillet and rounded top
// default to 0, and every other field keeps its default, so the diameters and tooth thickness
// start at 0 and any value found there afterwards was written back.
BoreData Involute(int size, double clearance = 0, double fillet = 0, std::int16_t roundedTop = 0) {
    BoreData b;
    b.BoreStyle = InvoluteSpline;
    b.InvoluteFlag = 1;
    b.InvoluteSize = static_cast<std::int16_t>(size);
    b.InvoluteClearance = clearance;
    b.InvoluteFilletRadius = fillet;
    b.RoundedTop = roundedTop;
    return b;
}

// Returns the polar angle of a point in degrees, from -180 to 180, so two centre directions can be
// subtracted to measure a turn.
double Direction(double x, double y) { return std::atan2(y, x) * 180 / 3.14159265358979323846; }

TEST(InvoluteSpline, NothingWithoutTheFlagOrAKnownSize) {
    // The lambda gives size 1 with the flag cleared. Sizes 0, 7 and -1 lie outside the 1 to 6 that
    // the other tests draw.
    for (BoreData bore : {[] { BoreData b = Involute(1); b.InvoluteFlag = 0; return b; }(),
                          Involute(0), Involute(7), Involute(-1)}) {
        // The list is prefilled with one counted circle, so any drawing or clearing would change
        // its count, and the bore copy catches any write-back.
        const BoreData before = bore;
        EntityList list = NewEntityList();
        list[0] = MakeCircle(0, 0, 1);
        list[0].Count = 1;
        GenerateInvoluteSpline(bore, list);
        EXPECT_EQ(bore, before);
        EXPECT_EQ(list[0].Count, 1);
    }
}

TEST(InvoluteSpline, DiametersAreKeptWithinTheSizesLimits) {
    // major and minor are the diameters typed; wantMajor and wantMinor are what is written back;
    // minorRadius is the drawn land radius.
    struct Case { int size; double major, minor, wantMajor, wantMinor, minorRadius; };
    const Case cases[] = {
        {1, 0, 0, 6.005, 5.45, 2.75},
        {5, 9, 7.5, 8.255, 7.5, 3.75},
        {1, 6.1, 5.48, 6.1, 5.48, 2.75},    // at or below the template: drawn at its radius
        {1, 6.1, 5.54, 6.1, 5.54, 2.77},
        {3, 7.3, 6.6, 7.255, 6.55, 3.275},
    };
    // For size 1, zeros are raised to 6.005 and 5.45. A minor of 5.48 halves to 2.74 but is drawn
    // at 2.75, while 5.54 halves to 2.77, above it. Size 3 brings 7.3 and 6.6 down to 7.255 and
    // 6.55.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " " << c.major << " " << c.minor);
        BoreData bore = Involute(c.size);
        bore.MajorDiameter = c.major;
        bore.MinorDiameter = c.minor;
        EntityList list;
        GenerateInvoluteSpline(bore, list);
        EXPECT_NEAR(bore.MajorDiameter, c.wantMajor, 1e-12);
        EXPECT_NEAR(bore.MinorDiameter, c.wantMinor, 1e-12);
        EXPECT_DOUBLE_EQ(list[3].Radius, c.minorRadius);   // the first section's land
    }
}

TEST(InvoluteSpline, ZeroThicknessBecomesTheNominalOne) {
    BoreData bore = Involute(4);
    EntityList list;
    GenerateInvoluteSpline(bore, list);
    // A zero thickness is replaced by size 4's nominal 0.4118. The nominal thickness then turns
    // the flank by 0 degrees.
    EXPECT_DOUBLE_EQ(bore.InvoluteToothThickness, 0.4118);
    EXPECT_EQ(InvoluteThicknessAngle(bore), 0);
}

TEST(InvoluteSpline, FlankTurnedByClearanceAndThickness) {
    BoreData bore = Involute(1, 0.003);
    bore.InvoluteToothThickness = 0.3969;
    EXPECT_NEAR(InvoluteThicknessAngle(bore), 8.68, 1e-9);

    std::vector<InvoluteTemplate> sections(24);
    LoadInvoluteTemplate(1, sections[0]);
    const ToothArc before = sections[0].RightFlank;
    AdjustInvolute(bore, sections);
    const ToothArc& after = sections[0].RightFlank;
    // (3 + 8.68) x 0.0229536 degrees clockwise.
    ToothArc expected;
    // A counterclockwise turn of 360 - 0.268098 degrees is the same as 0.268098 clockwise, so this
    // builds the expected flank through the same rotation routine.
    RotateArc(before, expected, 360 - 0.268098);
    EXPECT_EQ(after.CenterX, expected.CenterX);
    EXPECT_EQ(after.CenterY, expected.CenterY);
    // Before minus after is positive for a clockwise turn.
    const double turned = Direction(before.CenterX, before.CenterY) -
                          Direction(after.CenterX, after.CenterY);
    EXPECT_NEAR(turned, 0.268098, 3e-4);   // to the rounding of the turned centre
    EXPECT_EQ(sections[0].LeftFlank.CenterX, 1.0078);   // the other flank never turns
}

TEST(InvoluteSpline, WithoutClearanceTheToothSpaceIsSymmetric) {
    for (int size = 1; size <= 6; ++size) {
        SCOPED_TRACE(size);
        BoreData bore = Involute(size);
        EntityList list;
        GenerateInvoluteSpline(bore, list);
        const DrawEntity& left = list[0];
        const DrawEntity& right = list[1];
        const DrawEntity& top = list[2];
        // A full turn of the right flank leaves it where it was, up to rounding.
        EXPECT_NEAR(left.CenterX, -right.CenterX, 3e-5);
        EXPECT_NEAR(left.CenterY, right.CenterY, 3e-5);
        // A top arc whose start and end angles sum to 180 is centred on 90 degrees, so it is
        // mirrored about the vertical axis like the flanks.
        EXPECT_NEAR(top.StartAngle + top.EndAngle, 180, 2e-4);
    }
}

TEST(InvoluteSpline, RoundedTopSetsTheOutsideDiameter) {
    // A rounded top of -1 with clearance 0.003 makes the generator work out the major diameter and
    // write it back, about 6.1477, with a top arc of radius 0.135.
    BoreData bore = Involute(1, 0.003, 0, -1);
    EntityList list;
    GenerateInvoluteSpline(bore, list);
    EXPECT_NEAR(bore.MajorDiameter, 6.1477, 5e-5);
    EXPECT_DOUBLE_EQ(list[2].Radius, 0.135);
    // The stored diameter lies within the size's limits, so the next generation draws the same.
    EntityList again;
    BoreData second = bore;
    GenerateInvoluteSpline(second, again);
    EXPECT_EQ(second, bore);
    EXPECT_EQ(again, list);
}

TEST(InvoluteSpline, EntityCountsBySizeAndOptions) {
    struct Option { double fillet; std::int16_t roundedTop; int perSection; };
    // Arcs per section: 4 plain, 8 with a fillet, 4 with a rounded top alone, and 6 with both.
    const Option options[] = {{0, 0, 4}, {0.03, 0, 8}, {0, -1, 4}, {0.03, -1, 6}};
    const int sections[] = {23, 23, 27, 27, 31, 31};
    for (int size = 1; size <= 6; ++size)
        for (const Option& o : options) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " fillet " << o.fillet
                                              << " rounded " << o.roundedTop);
            BoreData bore = Involute(size, 0.002, o.fillet, o.roundedTop);
            EntityList list;
            GenerateInvoluteSpline(bore, list);
            // For example, size 3 with a fillet only gives 8 x 27 = 216 entities, so the list
            // holds 217 elements.
            const int count = o.perSection * sections[size - 1];
            ASSERT_EQ(list[0].Count, count);
            ASSERT_EQ(list.size(), static_cast<std::size_t>(count + 1));
            // The element after the last entity must be a default entity, which ends the list.
            EXPECT_EQ(list[static_cast<std::size_t>(count)], DrawEntity{});
            EXPECT_EQ(testing::CountKind(list, EntityKind::Arc), count);
        }
}

// Every size and option: consecutive arcs meet (to the rounding of five places) and section i
// is section 0 turned by i x 360 / n.
TEST(InvoluteSpline, ClosedWithTheSymmetryOfItsToothCount) {
    // Sections for sizes 1 to 6, the same table as in the counts test.
    const int sectionsOf[] = {23, 23, 27, 27, 31, 31};
    for (int size = 1; size <= 6; ++size)
        for (double clearance : {0.0, 0.003, -0.002})
            for (double fillet : {0.0, 0.03, 0.1})
                for (std::int16_t roundedTop : {std::int16_t{0}, std::int16_t{-1}}) {
                    SCOPED_TRACE(::testing::Message() << "size " << size << " clearance "
                                                      << clearance << " fillet " << fillet
                                                      << " rounded " << roundedTop);
                    BoreData bore = Involute(size, clearance, fillet, roundedTop);
                    EntityList list;
                    GenerateInvoluteSpline(bore, list);
                    ASSERT_EQ(LooseEnd(list, 5e-5), "");
                    const int n = sectionsOf[size - 1];
                    // per is the number of entities in one section. The next check fails if the
                    // count does not split evenly into n sections.
                    const int per = list[0].Count / n;
                    ASSERT_EQ(per * n, list[0].Count);
                    for (int i = 1; i < n; ++i)
                        for (int j = 0; j < per; ++j) {
                            const DrawEntity& a = list[static_cast<std::size_t>(j)];
                            const DrawEntity& b = list[static_cast<std::size_t>(i * per + j)];
                            // Rotates arc j of section 0 by i x 360 / n in polar form. For size 1
                            // and i = 1 the turn is 360 / 23, about 15.652 degrees.
                            const double turn = i * 360.0 / n;
                            const double r = std::hypot(a.CenterX, a.CenterY);
                            const double dir = Direction(a.CenterX, a.CenterY) + turn;
                            const double rad = dir * 3.14159265358979323846 / 180;
                            ASSERT_NEAR(b.CenterX, r * std::cos(rad), 5e-5) << i << "/" << j;
                            ASSERT_NEAR(b.CenterY, r * std::sin(rad), 5e-5) << i << "/" << j;
                            ASSERT_DOUBLE_EQ(b.Radius, a.Radius);
                            // std::remainder brings the difference into -180 to 180, so a start
                            // angle that wrapped past 360 still compares as 0.
                            const double ds = std::remainder(b.StartAngle - a.StartAngle - turn, 360);
                            ASSERT_NEAR(ds, 0, 5e-5) << i << "/" << j;
                        }
                }
}

TEST(InvoluteSpline, TurnedArcAnglesComeDownByOneTurnButNotAtExactly360) {
    // The turn is 360, so 12 becomes 372 and is taken down to 12, and 300 becomes 660 and is taken
    // down to 300.
    ToothArc a{0, 1, 1, 12, 300, 0};
    ToothArc out;
    RotateArc(a, out, 360);
    EXPECT_DOUBLE_EQ(out.StartAngle, 12);     // 372 comes down
    EXPECT_DOUBLE_EQ(out.EndAngle, 300);
    // Turning by 300 makes 60 exactly 360, which is left as it is, while 100 becomes 400 and comes
    // down to 40.
    RotateArc(ToothArc{0, 1, 1, 60, 100, 0}, out, 300);
    EXPECT_DOUBLE_EQ(out.StartAngle, 360);    // exactly 360 stays
    EXPECT_DOUBLE_EQ(out.EndAngle, 40);
}

TEST(InvoluteSpline, ValuesThatAreNoNumbersDrawNothing) {
    // A NaN clearance must leave the fresh list at count 0 and leave every written-back field at
    // its zero default.
    BoreData bore = Involute(2, std::nan(""));
    EntityList list = NewEntityList();
    GenerateInvoluteSpline(bore, list);
    EXPECT_EQ(list[0].Count, 0);
    EXPECT_EQ(bore.MajorDiameter, 0);   // nothing written back
    EXPECT_EQ(bore.MinorDiameter, 0);
    EXPECT_EQ(bore.InvoluteToothThickness, 0);
}

} // namespace
} // namespace vantrel
