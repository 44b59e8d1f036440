// The tooth outline of whole blades: invariants over a sweep of saws of every tooth style,
// evenly pitched and variable pitch, and the worked examples of the variable-pitch segment.
#include "features/OutlineCheck.h"
#include "features/rules/ClippedTeeth.h"
#include "geometry/Extents.h"
#include "geometry/GulletArea.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "geometry/VariablePitch.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"

#include "document/Numbers.h"
#include "document/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vantrel;

namespace {

// Outline pieces meet within 5 units of the last kept decimal (DecimalPlaces 5).
constexpr double kJoin = 5e-5;

// Builds whole-blade outlines with GenerateTeeth and GenerateToothWindow and checks their shape:
// outlines close, teeth repeat by one pitch, tips stand on the tip circle, and too-large back
// radii are stepped down until they join. It also checks the variable-pitch segment angles and
// depths. makeSaw makes saws of like proportions by scaling gullet sizes from the pitch, while
// endsOf, turned and gap compare entity ends after rotation about the blade centre. FakeSetup pins
// DecimalPlaces to 5, holds the fake platform whose messages the failure cases read, and restores
// the settings when the test ends. In a built list the first element's Count gives the entity
// count, and the list holds one element more than that count.
struct Blade {
    int style;
    double diameter;
    int teeth;
};

// A sound saw of the style: gullet sizes scaled from the tooth pitch.
SawData makeSaw(const Blade& b) {
    SawData saw;
    // Pitch as arc length of one tooth on the full diameter: 20 in with 40 teeth gives 20π / 40 ≈
    // 1.571.
    const double pitch = b.diameter * kPi / b.teeth;
    saw.ToothStyle = static_cast<std::int16_t>(b.style);
    saw.Diameter = b.diameter;
    saw.NumTeeth = static_cast<std::int16_t>(b.teeth);
    // Clearance grows with the blade: 0.02 on 10 in, 0.04 on 20 in.
    saw.TipClearance = 0.02 * b.diameter / 10;
    saw.HookAngle = 20;
    saw.ClearanceAngle = 12;
    saw.GulletBackAngle = 20;
    saw.GulletRadius = 0.18 * pitch;
    // Square back and control style get no back radius; every other style gets 6% of the pitch.
    saw.GulletBackRadius = b.style == SquareBack || b.style == ControlStyle ? 0 : 0.06 * pitch;
    saw.Gullet1stRadius = 0.06 * pitch;
    saw.Gullet2ndRadius = 0.25 * pitch;
    saw.Gullet3rdRadius = 0.12 * pitch;
    saw.GulletWidth = 0.4 * pitch;
    saw.GulletBottomAngle = 10;
    return saw;
}

// Arc angles are in degrees, counterclockwise from +x, as the cos and sin terms show.
PlanePoint arcPoint(const DrawEntity& e, double angle) {
    const double a = angle * kPi / 180;
    return PlanePoint{e.CenterX + e.Radius * std::cos(a), e.CenterY + e.Radius * std::sin(a)};
}

// Both ends of a line or an arc.
std::pair<PlanePoint, PlanePoint> endsOf(const DrawEntity& e) {
    // Arcs store no end points, so their ends come from centre, radius and the start and end
    // angles.
    if (KindOf(e) == EntityKind::Line)
        return {PlanePoint{e.X1, e.Y1}, PlanePoint{e.X4, e.Y4}};
    return {arcPoint(e, e.StartAngle), arcPoint(e, e.EndAngle)};
}

double gap(const PlanePoint& a, const PlanePoint& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The outline is closed: every end of every entity meets exactly one end of another entity.
void expectClosed(const EntityList& list) {
    // An empty string means LooseEnd found no unmatched end within kJoin; any other text becomes
    // the failure message.
    EXPECT_EQ(vantrel::testing::LooseEnd(list, kJoin), "");
}

// Rotates counterclockwise by degrees about the origin, which is the blade centre.
PlanePoint turned(const PlanePoint& p, double angle) {
    const double a = angle * kPi / 180;
    return PlanePoint{p.X * std::cos(a) - p.Y * std::sin(a), p.X * std::sin(a) + p.Y * std::cos(a)};
}

// Difference of two directions in degrees, within -180..180.
double angleDiff(double a, double b) {
    // std::remainder rounds the quotient to the nearest integer: 350 - 10 = 340 gives -20, not
    // 340.
    return std::remainder(a - b, 360.0);
}

// Make one first in each test: the copy is taken before DecimalPlaces becomes 5, and the
// destructor puts it back, so the precision kJoin assumes holds only inside that test.
struct FakeSetup {
    vantrel::testing::FakePlatform platform;
    AppSettings saved = Settings();
    FakeSetup() { Settings().DecimalPlaces = 5; }
    ~FakeSetup() { Settings() = saved; }
};

// Styles 1 to 6 crossed with six blade sizes gives 36 saws, from 24 teeth on 10 in to 200 on 48
// in.
std::vector<Blade> evenSweep() {
    std::vector<Blade> blades;
    for (int style = 1; style <= 6; ++style)
        for (const auto& [d, n] :
             std::vector<std::pair<double, int>>{{10, 24}, {16, 30}, {20, 40}, {24, 60}, {36, 72}, {48, 200}})
            blades.push_back({style, d, n});
    return blades;
}

} // namespace

TEST(BladeOutline, EvenlyPitchedBladesAreClosedSymmetricAndTipped) {
    FakeSetup setup;
    for (const Blade& b : evenSweep()) {
        SCOPED_TRACE(::testing::Message()
                     << "style " << b.style << ", " << b.diameter << " in, " << b.teeth << " teeth");
        SawData saw = makeSaw(b);
        EntityList list;
        GenerateTeeth(saw, list, true);
        const int count = list[0].Count;
        ASSERT_GT(count, 0);
        // The one extra element beyond Count is why the size is compared with count + 1.
        ASSERT_EQ(list.size(), static_cast<std::size_t>(count) + 1);
        ASSERT_EQ(count % b.teeth, 0) << "every tooth gives the same entities";
        const int perTooth = count / b.teeth;
        // At most 12 entities per tooth, the same bound the variable-pitch test puts on its total.
        ASSERT_LE(perTooth, 12);
        expectClosed(list);

        // For 20 in with clearance 0.04: (20 - 0.04) / 2 = 9.98.
        const double tipRadius = (saw.Diameter - saw.TipClearance) / 2;
        const double pitch = 360.0 / b.teeth;
        for (int i = 0; i < b.teeth; ++i) {
            // Each tooth's first entity is its face line, whose first point is the tip.
            const DrawEntity& face = list[static_cast<std::size_t>(i * perTooth)];
            ASSERT_EQ(KindOf(face), EntityKind::Line);
            EXPECT_NEAR(std::hypot(face.X1, face.Y1), tipRadius, kJoin) << "tip of tooth " << i;
            // N-fold symmetry: each entity is tooth 0's entity turned by i pitches.
            for (int j = 0; j < perTooth; ++j) {
                const auto [a0, b0] = endsOf(list[static_cast<std::size_t>(j)]);
                const auto [ai, bi] = endsOf(list[static_cast<std::size_t>(i * perTooth + j)]);
                // The tolerance is looser than kJoin because tooth 0 goes through one more
                // rounding than the others.
                ASSERT_LT(gap(turned(a0, i * pitch), ai), 1e-4) << "tooth " << i << " entity " << j;
                ASSERT_LT(gap(turned(b0, i * pitch), bi), 1e-4) << "tooth " << i << " entity " << j;
            }
        }
        // Only when the count is a multiple of four do tips fall at 0, 90, 180 and 270 degrees, so
        // only then do the extents match the tip circle on all four sides.
        if (b.teeth % 4 == 0) {
            ViewExtents x;
            GetEntityExtents(list, x);
            EXPECT_NEAR(x.MaxX - x.MinX, 2 * tipRadius, 1e-4);
            EXPECT_NEAR(x.MaxY - x.MinY, 2 * tipRadius, 1e-4);
            EXPECT_NEAR(x.MaxY, tipRadius, kJoin);
        }
    }
}

// A back radius too large to round the corner must be stepped down until the arc joins both
// lines, never drawn as a loose arc across the tooth.
TEST(BladeOutline, LargeBackRadiiStillGiveClosedOutlines) {
    FakeSetup setup;
    for (const int style : {RoundBack, DoubleRadius, TripleRadius, FlatBottom}) {
        for (const auto& [d, n] : std::vector<std::pair<double, int>>{{10, 24}, {20, 40}, {24, 60}}) {
            // Radii run from 0 up to 1.5 pitches in twelve steps; for 20 in with 40 teeth the top
            // is about 2.356.
            const double cap = 1.5 * d * kPi / n;
            for (int step = 0; step <= 12; ++step) {
                const double r = cap * step / 12;
                SCOPED_TRACE(::testing::Message() << "style " << style << ", " << d << " in, " << n
                                                  << " teeth, back radius " << r);
                SawData saw = makeSaw({style, d, n});
                saw.GulletBackRadius = r;
                EntityList list;
                GenerateTeeth(saw, list, true);
                ASSERT_GT(list[0].Count, 0);
                expectClosed(list);
                // Stops the whole sweep at the first failure, so one fault does not repeat for
                // every later radius.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// Each case asks for a back radius too large for its tooth. CalculateTooth must hand back a
// smaller radius, and the outline built from the undesigned saw must still close.
TEST(BladeOutline, BackRadiusThatCannotJoinIsSteppedDown) {
    FakeSetup setup;
    struct Case {
        const char* name;
        SawData saw;
    };
    std::vector<Case> cases;
    for (const double r : {0.5, 0.75, 1.0}) {
        SawData s;
        s.ToothStyle = RoundBack;
        s.Diameter = 24;
        s.NumTeeth = 60;
        s.HookAngle = 20;
        s.ClearanceAngle = 10;
        s.GulletRadius = 0.4375;
        s.GulletDepth = 0.625;
        s.GulletBackAngle = 10;
        s.GulletBackRadius = r;
        cases.push_back({"24 in, 60 teeth", s});
    }
    SawData worked = vantrel::testing::WorkedExampleSaw(RoundBack);
    worked.GulletBackRadius = 5;
    cases.push_back({"worked example, back radius 5", worked});
    for (const int style : {DoubleRadius, TripleRadius, FlatBottom}) {
        SawData s = makeSaw({style, 24, 60});
        s.GulletBackRadius = 1.0;
        cases.push_back({"styles 4 to 6, back radius 1", s});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << ", style " << c.saw.ToothStyle << ", back radius "
                                          << c.saw.GulletBackRadius);
        const double asked = c.saw.GulletBackRadius;
        SawData designed = c.saw;
        ToothGeometry tooth;
        CalculateTooth(designed, tooth);
        EXPECT_LT(designed.GulletBackRadius, asked);
        // The tooth's arc holds the saw's new radius rounded to five places.
        EXPECT_EQ(tooth.BackRadius.Radius, RoundDecimals(designed.GulletBackRadius, 5));
        EntityList list;
        // Built from c.saw, not designed, so GenerateTeeth has to step the radius down on its own.
        GenerateTeeth(c.saw, list, true);
        expectClosed(list);
    }
}

TEST(BladeOutline, VariablePitchBladesAreClosedAndTipped) {
    FakeSetup setup;
    struct Case {
        double diameter;
        int teeth, perSegment;
        std::vector<double> angles;
        bool depths;
    };
    const std::vector<Case> cases = {
        {20, 36, 3, {9, 10, 11}, false},           {20, 36, 3, {9, 10, 11}, true},
        {24, 48, 4, {7, 8, 7.5, 7.5}, true},       {30, 60, 5, {5.5, 6, 6.5, 5.5, 6.5}, false},
        {48, 200, 4, {1.6, 1.8, 2.0, 1.8}, false},
    };
    for (int style = 1; style <= 6; ++style) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "style " << style << ", " << c.teeth << " teeth in segments of " << c.perSegment
                         << (c.depths ? ", own depths" : ""));
            SawData saw = makeSaw({style, c.diameter, c.teeth});
            saw.General.VariablePitch = kOn;
            saw.General.TeethPerSegment = static_cast<std::int16_t>(c.perSegment);
            for (std::size_t i = 0; i < c.angles.size(); ++i) {
                saw.General.SegmentAngle[i] = c.angles[i];
                // Depths of 0.3 pitch, growing by a tenth per segment: for 20 in with 36 teeth,
                // about 0.524, 0.576 and 0.628.
                saw.General.SegmentDepth[i] = 0.3 * c.diameter * kPi / c.teeth * (1 + 0.1 * double(i));
            }
            saw.General.VariableDepth = c.depths ? kOn : kOff;
            EntityList list;
            GenerateTeeth(saw, list, false);
            const int count = list[0].Count;
            ASSERT_GT(count, 0);
            // Same bound as even pitch: at most 12 entities per tooth.
            ASSERT_LE(count, 12 * c.teeth);
            expectClosed(list);
            // Every tip stands on the tip circle at its own angle.
            const double tipRadius = (saw.Diameter - saw.TipClearance) / 2;
            int tips = 0;
            for (int i = 0; i < count; ++i) {
                const DrawEntity& e = list[static_cast<std::size_t>(i)];
                // A tip is a line starting on the tip circle. Requiring at least one per tooth
                // tolerates other lines that start there too.
                if (KindOf(e) == EntityKind::Line && std::abs(std::hypot(e.X1, e.Y1) - tipRadius) < kJoin)
                    ++tips;
                // No entity may start outside the tip circle.
                EXPECT_LT(std::hypot(e.X1, e.Y1), tipRadius + kJoin);
            }
            EXPECT_GE(tips, c.teeth);
            ViewExtents x;
            GetEntityExtents(list, x);
            EXPECT_NEAR(x.MaxY, tipRadius, kJoin);
        }
    }
}

// A variable depth shallower than the gullet reaches is drawn at the gullet's own depth, and that
// depth is written back, so the saw lists what is drawn.
TEST(BladeOutline, AVariableDepthTheGulletCannotReachIsDrawnAndListedAsDrawn) {
    FakeSetup setup;
    SawData saw = makeSaw({RoundBack, 20, 36});
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 3;
    saw.General.SegmentAngle = {9, 10, 11, 0, 0, 0, 0};
    saw.General.SegmentDepth = {0.01, 5, 0.02, 0, 0, 0, 0};
    saw.General.VariableDepth = kOn;
    SawData natural = saw;
    ToothGeometry unmoved;
    CalculateTooth(natural, unmoved);
    // The least depth the designed gullet reaches. The 0.01 and 0.02 segment depths lie below it
    // and should be raised to it, while 5 should be kept.
    const double least = MinGulletDepth(natural, unmoved);
    // If the least depth were not above 0.02, the shallow depths would not exercise the raise.
    ASSERT_GT(least, 0.02);
    EntityList list;
    GenerateTeeth(saw, list, false);
    ASSERT_GT(list[0].Count, 0);
    EXPECT_NEAR(saw.General.SegmentDepth[0], least, 1e-5);
    EXPECT_EQ(saw.General.SegmentDepth[1], 5); // deep enough: kept
    EXPECT_NEAR(saw.General.SegmentDepth[2], least, 1e-5);
    // Drawn again, nothing more changes.
    const SawData once = saw;
    // A second build must change nothing, since the written-back depths are already reachable.
    GenerateTeeth(saw, list, false);
    EXPECT_TRUE(saw == once);
}

TEST(BladeOutline, NoOutlineForBladesWithoutTeethOrBeyondTheCountLimit) {
    FakeSetup setup;
    // Zero, negative and over-limit counts, including 32767, the largest std::int16_t.
    for (const int n : {0, -3, kMaxOutlineTeeth + 1, 32767}) {
        SCOPED_TRACE(n);
        SawData saw = makeSaw({SquareBack, 20, 40});
        saw.NumTeeth = static_cast<std::int16_t>(n);
        // The list starts with four lines, so the test shows that both generators cut it to one
        // element and GenerateTeeth leaves that one default-built.
        EntityList list(4, MakeLine(1, 1, 2, 2));
        GenerateTeeth(saw, list, true);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0], DrawEntity{});
        GenerateToothWindow(saw, list);
        ASSERT_EQ(list.size(), 1u);
    }
}

// Compares the first entity, tooth 0's face, with the face CalculateTooth designs. The outline
// rounds it to five places once more, moving only the x end.
TEST(BladeOutline, ToothZeroIsRoundedTwice) {
    FakeSetup setup;
    SawData saw = makeSaw({SquareBack, 20, 40});
    SawData designed = saw;
    ToothGeometry tooth0;
    CalculateTooth(designed, tooth0);
    EntityList list;
    GenerateTeeth(saw, list, false);
    // The face's lower end has a negative x: one unit of the fifth decimal nearer zero.
    ASSERT_LT(tooth0.Face.X2, 0);
    EXPECT_DOUBLE_EQ(list[0].X4, RoundDecimals(tooth0.Face.X2, 5));
    EXPECT_NEAR(list[0].X4 - tooth0.Face.X2, 1e-5, 1e-9);
    EXPECT_EQ(list[0].Y4, tooth0.Face.Y2);
}

// Window sizes follow n / 3 + 3: 36 teeth give 15, 40 give 16 (13.3 counted as 13), 30 give 13.
// Every windowed tooth lies in the upper half.
TEST(ToothWindow, StandardWindowHoldsTheTeethRoundTheTop) {
    FakeSetup setup;
    struct Case {
        int teeth, window;
    };
    for (const Case& c : std::vector<Case>{{36, 15}, {40, 16}, {30, 13}}) {
        SawData saw = makeSaw({RoundBack, 20, c.teeth});
        EntityList whole, window;
        GenerateTeeth(saw, whole, false);
        GenerateToothWindow(saw, window);
        // The window holds whole teeth: the whole blade's per-tooth count times the window size.
        EXPECT_EQ(window[0].Count, whole[0].Count / c.teeth * c.window) << c.teeth;
        ViewExtents x;
        GetEntityExtents(window, x);
        EXPECT_GT(x.MinY, 0) << "only teeth of the upper half";
    }
}

// The window of a variable-pitch blade is one segment's three teeth. Here the face is each tooth's
// last entity, whereas in the whole outline it is the first.
TEST(ToothWindow, VariablePitchWindowIsOneSegmentInTheVariableOrder) {
    FakeSetup setup;
    SawData saw = makeSaw({SquareBack, 20, 36});
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 3;
    saw.General.SegmentAngle = {9, 10, 11, 0, 0, 0, 0};
    EntityList list;
    GenerateToothWindow(saw, list);
    const int count = list[0].Count;
    ASSERT_EQ(count % 3, 0);
    const int perTooth = count / 3;
    const double tipRadius = (saw.Diameter - saw.TipClearance) / 2;
    // The face comes last in each tooth; the segment stands at 352, 2 and 13 degrees
    // (358 less half of 30, added to each tooth's own angle).
    const std::vector<double> expected = {90 + 352 - 360, 90 + 2, 90 + 13};
    for (int i = 0; i < 3; ++i) {
        const DrawEntity& face = list[static_cast<std::size_t>((i + 1) * perTooth - 1)];
        ASSERT_EQ(KindOf(face), EntityKind::Line);
        EXPECT_NEAR(std::hypot(face.X1, face.Y1), tipRadius, kJoin);
        EXPECT_NEAR(PointAngle(PlanePoint{0, 0}, PlanePoint{face.X1, face.Y1}),
                    expected[static_cast<std::size_t>(i)], 1e-3);
    }
    // Building the window leaves the global LoopsActive false.
    EXPECT_FALSE(LoopsActive);
}

// The 30 degree segment of 9, 10 and 11 repeats 12 times round 36 teeth. Tips stand 9, 19 and 30
// degrees past 90, plus 30 per segment. Each clearance land ends an even 10 degrees after the
// tooth before it, so at 0 + 10, 9 + 10 and 19 + 10.
TEST(VariablePitch, SegmentOfThirtySixTeethAtNineTenAndElevenDegrees) {
    FakeSetup setup;
    SawData saw = makeSaw({SquareBack, 20, 36});
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 3;
    saw.General.SegmentAngle = {9, 10, 11, 0, 0, 0, 0};
    // 37 records for 36 teeth; the last is expected to stay default.
    ToothArray teeth(37);
    CalculateTooth(saw, teeth[0]);
    const ToothGeometry designed = teeth[0];
    ASSERT_TRUE(CalculateVariableSaw(saw, 36, teeth));
    const auto angleOf = [](double x, double y) { return PointAngle(PlanePoint{0, 0}, PlanePoint{x, y}); };
    const double clearance0 =
        angleOf(designed.Clearance.X2, designed.Clearance.Y2); // 80: the neighbour's tip
    // Tooth i stands at its own angle; its clearance land at the even pitch from the tooth before.
    const std::vector<double> tooth = {9, 19, 30}, land = {10, 19, 29};
    for (int j = 0; j < 12; ++j) {
        for (int m = 1; m <= 3; ++m) {
            // The third tooth of the last segment lands at 330 + 30 = 360 degrees, which is tooth
            // 0, so record 36 is never written.
            const std::size_t index = j == 11 && m == 3 ? 0 : static_cast<std::size_t>(j * 3 + m);
            const ToothGeometry& t = teeth[index];
            const double turn = 30.0 * j;
            SCOPED_TRACE(::testing::Message() << "segment " << j << " tooth " << m);
            EXPECT_NEAR(angleDiff(angleOf(t.Face.X1, t.Face.Y1), 90 + tooth[m - 1] + turn), 0, 1e-3);
            EXPECT_NEAR(angleDiff(angleOf(t.Clearance.X2, t.Clearance.Y2), clearance0 + land[m - 1] + turn),
                        0, 1e-3);
        }
    }
    EXPECT_EQ(teeth[0].Style, SquareBack);
    EXPECT_EQ(teeth[36], ToothGeometry{}) << "the record after the last tooth is not used";
}

TEST(VariablePitch, PartialSegmentStandsAboutTheTop) {
    FakeSetup setup;
    SawData saw = makeSaw({RoundBack, 20, 36});
    saw.General.TeethPerSegment = 3;
    saw.General.SegmentAngle = {9, 10, 11, 0, 0, 0, 0};
    ToothArray teeth(37);
    CalculateTooth(saw, teeth[0]);
    // The partial build returns one segment's three teeth set about the top: 82, then on by 10 to
    // 92, then by 11 to 103.
    ASSERT_EQ(CalculateVariableSawPartial(saw, 36, teeth), 3);
    const std::vector<double> expected = {82, 92, 103};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(PointAngle(PlanePoint{0, 0}, PlanePoint{teeth[i].Face.X1, teeth[i].Face.Y1}), expected[i],
                    1e-3);
}

// With own depths off, each tooth takes the designed depth. With them on, each takes its segment
// depth, except 0.01, which lies below the gullet's minimum and falls back to the designed depth.
TEST(VariablePitch, OwnDepthsNeverBelowTheGulletsMinimum) {
    FakeSetup setup;
    for (const bool own : {false, true}) {
        SawData saw = makeSaw({SquareBack, 20, 36});
        saw.General.TeethPerSegment = 3;
        saw.General.SegmentAngle = {9, 10, 11, 0, 0, 0, 0};
        saw.General.SegmentDepth = {0.9, 0.01, 1.2, 0, 0, 0, 0};
        saw.General.VariableDepth = own ? kOn : kOff;
        ToothArray teeth(37);
        CalculateTooth(saw, teeth[0]);
        const double tipRadius = (saw.Diameter - saw.TipClearance) / 2;
        const double designedDepth = saw.GulletDepth;
        ASSERT_TRUE(CalculateVariableSaw(saw, 36, teeth));
        // Each tooth's depth as the design measures it, with the tooth turned back to the top.
        const std::vector<double> standsAt = {9, 19, 30};
        std::vector<double> depths;
        for (std::size_t i = 1; i <= 3; ++i) {
            const ToothArc& g = teeth[i].Gullet;
            const PlanePoint centre = turned(PlanePoint{g.CenterX, g.CenterY}, -standsAt[i - 1]);
            // Depth from the tip circle to the bottom of the gullet arc: tip radius less the
            // turned centre's height, plus the arc radius.
            depths.push_back(tipRadius - centre.Y + g.Radius);
        }
        SCOPED_TRACE(own);
        if (own) {
            EXPECT_NEAR(depths[0], 0.9, 1e-3);
            EXPECT_NEAR(depths[1], designedDepth, 1e-3) << "0.01 is below the minimum";
            EXPECT_NEAR(depths[2], 1.2, 1e-3);
        } else {
            for (const double d : depths)
                EXPECT_NEAR(d, designedDepth, 1e-3);
        }
    }
}

TEST(VariablePitch, SegmentsThatCannotBeBuiltShowTheMessageAndGiveNoOutline) {
    struct Case {
        int teeth, perSegment;
        const char* number;
    };
    // Counts that do not build: no teeth per segment, seven, a negative count, 37 teeth that 3
    // does not divide, and 6 per segment on 40 teeth. Each must show exactly one message and leave
    // a single-element list.
    for (const Case& c :
         std::vector<Case>{{36, 0, "11"}, {36, 7, "9"}, {36, -3, "5"}, {37, 3, "5"}, {40, 6, "5"}}) {
        SCOPED_TRACE(::testing::Message() << c.teeth << " teeth, " << c.perSegment << " per segment");
        // Made inside the loop, so each case's message list starts empty.
        FakeSetup setup;
        SawData saw = makeSaw({SquareBack, 20, c.teeth});
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = static_cast<std::int16_t>(c.perSegment);
        saw.General.SegmentAngle = {9, 10, 11, 10, 10, 10, 10};
        EntityList list;
        GenerateTeeth(saw, list, false);
        EXPECT_EQ(list.size(), 1u);
        ASSERT_EQ(setup.platform.messages.shown.size(), 1u);
        EXPECT_EQ(setup.platform.messages.lastText(),
                  QStringLiteral("Error in function CalculateVariableSaw  Error Number ") + c.number);
    }
}

// A six-tooth segment (only a saw file can bring one): the sixth tooth gets angle 0 and falls
// on the fifth. All 36 teeth are drawn, four entities each; the last segment's sixth tooth
// replaces tooth 0.
TEST(VariablePitch, SixToothSegmentFromAFileStillBuilds) {
    FakeSetup setup;
    SawData saw = makeSaw({SquareBack, 20, 36});
    saw.General.VariablePitch = kOn;
    saw.General.TeethPerSegment = 6;
    saw.General.SegmentAngle = {12, 12, 12, 12, 12, 0, 0};
    EntityList list;
    GenerateTeeth(saw, list, false);
    ASSERT_EQ(list[0].Count, 36 * 4);
    EXPECT_TRUE(setup.platform.messages.shown.empty());
    for (int segment = 0; segment < 6; ++segment) {
        // Four entities per tooth. The fifth tooth of a segment sits at 6 × segment + 5, and the
        // sixth is taken modulo 36, so the last segment's sixth is tooth 0.
        const DrawEntity& fifth = list[static_cast<std::size_t>(4 * (6 * segment + 5))];
        const DrawEntity& sixth = list[static_cast<std::size_t>(4 * ((6 * segment + 6) % 36))];
        SCOPED_TRACE(segment);
        EXPECT_EQ(KindOf(sixth), EntityKind::Line);
        // Within a unit of the fifth decimal: tooth 0 is rounded once more.
        EXPECT_NEAR(sixth.X1, fifth.X1, 1.5e-5);
        EXPECT_NEAR(sixth.Y1, fifth.Y1, 1.5e-5);
        EXPECT_NEAR(sixth.X4, fifth.X4, 1.5e-5);
        EXPECT_NEAR(sixth.Y4, fifth.Y4, 1.5e-5);
    }
}

// The back lies right of and below the land, so no arc can join them. FitBackRadius gives up, sets
// the radius to 0, and keeps the centre, the angles and the back line.
TEST(VariablePitch, FitBackRadiusGivesUpAfterAHundredAndTwoPasses) {
    FakeSetup setup;
    ToothGeometry t;
    t.Clearance = {0, 0, 1, 0};
    t.Back = {5, -5, 5, -4}; // right of and below the land: the two cannot be joined
    t.BackRadius = {7, 8, 0.5, 30, 60, 0};
    FitBackRadius(t, RoundBack);
    EXPECT_EQ(t.BackRadius, (ToothArc{7, 8, 0, 30, 60, 0}));
    EXPECT_EQ(t.Back, (ToothLine{5, -5, 5, -4}));
}

// The offset line lies to the right of the direction of travel: a line along +x moves to y = -0.5,
// and one along +y moves to x = 0.25.
TEST(VariablePitch, OffsetLineMovesToTheRightOfItsDirection) {
    FakeSetup setup;
    ToothLine out;
    OffsetLine(out, ToothLine{0, 0, 1, 0}, 0.5);
    EXPECT_NEAR(out.X1, 0, 1e-9);
    // Each turn rounds, and the rounding moves negative values a unit toward zero.
    EXPECT_NEAR(out.Y1, -0.5, 2e-5);
    EXPECT_NEAR(out.X2, 1, 2e-5);
    EXPECT_NEAR(out.Y2, -0.5, 2e-5);
    OffsetLine(out, ToothLine{0, 0, 0, 2}, 0.25);
    EXPECT_NEAR(out.X1, 0.25, 2e-5);
    EXPECT_NEAR(out.X2, 0.25, 2e-5);
    EXPECT_NEAR(out.Y2, 2, 2e-5);
}

// Counts accepted for variable pitch: 36, 49 and 0 are allowed, while 13 and 121 are not.
TEST(VariablePitch, AllowedTeethCounts) {
    struct Case {
        int teeth;
        bool allowed;
    };
    for (const Case& c : std::vector<Case>{{36, true}, {49, true}, {121, false}, {13, false}, {0, true}})
        EXPECT_EQ(VariablePitchAllowed(c.teeth), c.allowed) << c.teeth;
}
