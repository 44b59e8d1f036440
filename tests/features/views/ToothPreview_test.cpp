// The tooth editor's picture as a list: when it draws, which teeth it shows, that it designs
// the tooth into the saw, and where it places the blade's centre.
#include "features/views/ToothPreview.h"

#include "features/rules/ClippedTeeth.h"
#include "geometry/Extents.h"
#include "geometry/TeethEntities.h"
#include "support/WorkedExample.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel {
namespace {

using testing::WorkedExampleSaw;

// Tests BuildToothPreview, the tooth editor's picture: when it refuses to draw, how many teeth it
// draws, and that hostile values still yield finite entities. It also tests ToothPreviewCentre's
// placement of the blade centre. Blade starts from the worked example saw of a style and overrides
// the diameter, the tooth count and the gullet radii the multi-radius styles read.
// EntitiesPerTooth gives the per-tooth entity count of the whole-blade outline, so a preview's
// count can be checked as a whole number of teeth. BuildToothPreview writes its design back into
// the saw it is given, so tests that need the original work on copies.
SawData Blade(double diameter, int teeth, ToothStyleCode style = SquareBack) {
    SawData s = WorkedExampleSaw(style);
    s.Diameter = diameter;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.Gullet1stRadius = 0.2;
    s.Gullet2ndRadius = 0.3;
    s.Gullet3rdRadius = 0.1;
    s.GulletWidth = 0.4;
    return s;
}

// Entities of one tooth of the blade, as the whole-blade outline builds it.
int EntitiesPerTooth(SawData saw) {
    EntityList all;
    GenerateTeeth(saw, all, false);
    // Integer division, exact only when every tooth yields the same number of entities.
    return EntityCount(all) / saw.NumTeeth;
}

// Each case is judged twice: by the return value and by whether any entity was added, so a preview
// that returns false but leaves entities behind still fails. The lower limits are 1 in of diameter
// (0.9 fails) and four teeth (three fail).
TEST(ToothPreview, DrawsOnlyWithDiameterTeethAndTheStylesRadii) {
    struct Case {
        const char* what;
        SawData saw;
        bool drawn;
    };
    // The style-specific cases. Triple radius needs its third gullet radius and round back its
    // single gullet radius, while double radius draws with GulletRadius at zero.
    SawData noThird = Blade(20, 40, TripleRadius);
    noThird.Gullet3rdRadius = 0;
    SawData noSingle = Blade(20, 40, RoundBack);
    noSingle.GulletRadius = 0;
    SawData doubleOnly = Blade(20, 40, DoubleRadius);
    doubleOnly.GulletRadius = 0;
    const Case cases[] = {
        {"diameter 0.9", Blade(0.9, 40), false},
        {"diameter 1", Blade(1, 8), true},
        {"three teeth", Blade(20, 3), false},
        {"four teeth", Blade(5, 4), true},
        {"negative teeth", Blade(20, -40), false},
        {"teeth beyond the outline limit", Blade(48, kMaxOutlineTeeth + 1), false},
        {"teeth at the outline limit", Blade(48, kMaxOutlineTeeth), true},
        {"triple radius without its third radius", noThird, false},
        {"round back without a gullet radius", noSingle, false},
        {"double radius from its two radii alone", doubleOnly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preview writes its design into the saw, so it works on a copy and the untouched case
        // can still be compared.
        SawData saw = c.saw;
        EntityList list;
        EXPECT_EQ(BuildToothPreview(saw, list), c.drawn);
        EXPECT_EQ(EntityCount(list) > 0, c.drawn);
        // A saw that is not drawn is not designed either.
        if (!c.drawn)
            EXPECT_EQ(saw, c.saw);
        else
            EXPECT_EQ(saw.HasTooth, kOn);
    }
}

// Windowed examples: 12 in with 24 teeth gives 24 / 3 + 3 = 11. The table's 70 for 200 teeth means
// 200 / 3 is counted there as 67, not 66. 6 in and 6 teeth are still small enough to show every
// tooth.
TEST(ToothPreview, ShowsTheWholeSmallBladeAndTheWindowOfALargeOne) {
    struct Case {
        double diameter;
        int teeth;
        int shown;
    };
    // Up to 6 in or up to 6 teeth: every tooth; above both: n / 3 + 3 teeth round the top.
    const Case cases[] = {{5, 4, 4}, {6, 24, 24}, {12, 6, 6}, {12, 24, 11}, {48, 200, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.diameter << " in, " << c.teeth << " teeth");
        SawData saw = Blade(c.diameter, c.teeth);
        EntityList list;
        ASSERT_TRUE(BuildToothPreview(saw, list));
        // A fresh Blade is used for the per-tooth count because saw has already been redesigned by
        // the preview.
        EXPECT_EQ(EntityCount(list), c.shown * EntitiesPerTooth(Blade(c.diameter, c.teeth)));
    }
}

// Variable pitch turns off the window. The preview holds as many entities as GenerateTeeth builds
// for a blade carrying the same General data.
TEST(ToothPreview, AVariablePitchBladeIsDrawnWhole) {
    SawData saw = Blade(20, 24);
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 3;
    saw.General.SegmentAngle = {14, 15, 16, 0, 0, 0, 0};
    EntityList list;
    ASSERT_TRUE(BuildToothPreview(saw, list));
    EntityList whole;
    // A new blade rather than saw, whose design the preview has already written.
    SawData copy = Blade(20, 24);
    copy.General = saw.General;
    GenerateTeeth(copy, whole, false);
    EXPECT_EQ(EntityCount(list), EntityCount(whole));
}

// The highest point is the top tooth's tip on the tip circle, half of diameter less clearance: 12
// with no clearance, (24 - 0.06) / 2 = 11.97 with 0.06.
TEST(ToothPreview, TheTopTipStandsOnTheTipCircle) {
    for (double clearance : {0.0, 0.06}) {
        SawData saw = Blade(24, 36);
        saw.TipClearance = clearance;
        EntityList list;
        ASSERT_TRUE(BuildToothPreview(saw, list));
        ViewExtents e;
        GetEntityExtents(list, e);
        EXPECT_NEAR(e.MaxY, (24 - clearance) / 2, 2e-4) << "tip clearance " << clearance;
    }
}

// By the table, x is half the width whatever the scale, and y is half the diameter times the scale
// plus 0.75. For example, 48 / 2 × 1.5 + 0.75 = 36.75, 12 / 2 × 0.5 + 0.75 = 3.75, and an empty
// drawing gives 0.75.
TEST(ToothPreview, TheBladeCentreLiesMidWayAcrossAndBelowTheTopTips) {
    struct Case {
        double width, diameter, scale;
        ToothPreviewOrigin expected;
    };
    const Case cases[] = {
        {10, 48, 1, {5, 24.75}},
        {10, 48, 1.5, {5, 36.75}},
        {9.8646, 12, 0.5, {4.9323, 3.75}},
        {0, 0, 1, {0, 0.75}},
    };
    for (const Case& c : cases) {
        const ToothPreviewOrigin o = ToothPreviewCentre(c.width, c.diameter, c.scale, 5);
        EXPECT_DOUBLE_EQ(o.x, c.expected.x);
        EXPECT_DOUBLE_EQ(o.y, c.expected.y);
    }
}

} // namespace
} // namespace vantrel

namespace vantrel {
namespace {

// Values a damaged file can hold: the preview ends, and whatever it draws is finite.
TEST(ToothPreview, HostileSawsEndWithFiniteEntities) {
    // Each case must return and leave only finite numbers. The return value is ignored; only what
    // was drawn is checked.
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        const char* what;
        double diameter, radius, hook, depth;
        int teeth;
    };
    const Case cases[] = {
        {"huge blade", 1e300, 1e300, 20, 0.5, 200},
        {"not a number", nan, 0.3, 20, 0.5, 40},
        {"infinite radius", 20, inf, 20, 0.5, 40},
        {"hook not a number", 20, 0.3, nan, 0.5, 40},
        {"hook of 1e9 degrees", 20, 0.3, 1e9, 0.5, 40},
        {"depth beyond the blade", 20, 0.3, 20, 1e6, 40},
        {"radius larger than the blade", 8, 50, 20, 0.5, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SawData saw = Blade(c.diameter, c.teeth);
        saw.GulletRadius = c.radius;
        saw.HookAngle = c.hook;
        saw.GulletDepth = c.depth;
        EntityList list;
        BuildToothPreview(saw, list);
        // An ASSERT inside the lambda returns from the lambda only, so one bad entity is reported
        // and the rest are still visited.
        ForEachEntity(list, [](const DrawEntity& e) {
            for (double v :
                 {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle})
                ASSERT_TRUE(std::isfinite(v));
        });
    }
}

} // namespace
} // namespace vantrel
