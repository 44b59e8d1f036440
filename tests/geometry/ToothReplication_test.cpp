// Copies of a tooth round the blade: the turn of one record, the even blade and the top window.
#include "features/rules/ClippedTeeth.h"

#include "document/Numbers.h"
#include "document/Settings.h"
#include "geometry/ReplicationDetail.h"
#include "geometry/TeethEntities.h"
#include "geometry/Trig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace vantrel;

namespace {

// A tooth whose tip stands at (0, 10) and whose other elements are small distinct pieces near
// it, so that every element's turn can be followed.
ToothGeometry sampleTooth() {
    ToothGeometry t;
    t.Style = RoundBack;
    t.Face = {0, 10, -0.05, 9.86};
    t.Seat = {-0.05, 9.86, 0.02, 9.84};
    t.FaceLower = {0.02, 9.84, -0.01, 9.7};
    t.Gullet = {0.23, 9.75, 0.3, 160, 320, 0.277};
    t.Back = {0.46, 9.56, 0.68, 9.83};
    t.BackRadius = {0.76, 9.76, 0.1, 91, 140, 0};
    t.Clearance = {0.76, 9.86, 1.56, 9.88};
    t.LoopChamfer = {0, 10, 0.1, 9.99};
    t.LoopRadius = {0.05, 9.95, 0.05, 10, 80, 0};
    t.TipCorner = {0, 10, 0.2, 9.98};
    return t;
}

double tipAngle(const ToothGeometry& t) {
    return PointAngle(PlanePoint{0, 0}, PlanePoint{t.Face.X1, t.Face.Y1});
}

struct LoopSettings {
    bool active = LoopsActive;
    std::int16_t type = Settings().LoopType;
    ~LoopSettings() {
        LoopsActive = active;
        Settings().LoopType = type;
    }
};

} // namespace

TEST(RotateTooth, ArcAnglesComeBackIntoRangeByOneStep) {
    ToothGeometry source = sampleTooth();
    source.Gullet.StartAngle = 350;
    source.Gullet.EndAngle = 0;
    ToothGeometry dest;
    RotateTooth(source, dest, 20);
    EXPECT_DOUBLE_EQ(dest.Gullet.StartAngle, 10);
    EXPECT_DOUBLE_EQ(dest.Gullet.EndAngle, 20);
    RotateTooth(source, dest, -10);
    EXPECT_DOUBLE_EQ(dest.Gullet.StartAngle, 340);
    // 0 - 10 is rounded before it is brought into range, and the rounding moves -10 toward
    // zero (-9.99999): the end lands a unit of the last decimal past 350.
    EXPECT_DOUBLE_EQ(dest.Gullet.EndAngle, 350.00001);
}

TEST(RotateTooth, PointsAreTurnedByRotatePointAndRounded) {
    const ToothGeometry source = sampleTooth();
    const auto turnedPoint = [](double x, double y, double a) {
        PlanePoint out;
        RotatePoint(PlanePoint{x, y}, out, a);
        return PlanePoint{RoundDecimals(out.X, 5), RoundDecimals(out.Y, 5)};
    };
    for (double a = -725; a <= 725; a += 3.7) {
        ToothGeometry dest;
        RotateTooth(source, dest, a);
        EXPECT_EQ((PlanePoint{dest.Face.X1, dest.Face.Y1}), turnedPoint(source.Face.X1, source.Face.Y1, a))
            << a;
        EXPECT_EQ((PlanePoint{dest.Back.X2, dest.Back.Y2}), turnedPoint(source.Back.X2, source.Back.Y2, a))
            << a;
        EXPECT_EQ((PlanePoint{dest.Gullet.CenterX, dest.Gullet.CenterY}),
                  turnedPoint(source.Gullet.CenterX, source.Gullet.CenterY, a))
            << a;
    }
}

TEST(RotateTooth, KeepsStyleAndExtraAndJoinsTheFacePieces) {
    const ToothGeometry source = sampleTooth();
    ToothGeometry dest;
    dest.Style = 0;
    dest.Gullet.Extra = 9;
    RotateTooth(source, dest, 37.5);
    EXPECT_EQ(dest.Style, 0);
    EXPECT_EQ(dest.Gullet.Extra, 9);
    EXPECT_NEAR(tipAngle(dest), 90 + 37.5, 1e-4);
    EXPECT_EQ(dest.Seat.X1, dest.Face.X2);
    EXPECT_EQ(dest.Seat.Y1, dest.Face.Y2);
    EXPECT_EQ(dest.FaceLower.X1, dest.Seat.X2);
    EXPECT_EQ(dest.FaceLower.Y1, dest.Seat.Y2);
    // Every distance from the blade centre is kept to the rounding of the turn.
    const auto radius = [](double x, double y) { return std::hypot(x, y); };
    EXPECT_NEAR(radius(dest.Clearance.X2, dest.Clearance.Y2), radius(1.56, 9.88), 2e-5);
    EXPECT_NEAR(radius(dest.Gullet.CenterX, dest.Gullet.CenterY), radius(0.23, 9.75), 2e-5);
    EXPECT_EQ(dest.Gullet.Radius, 0.3);
    EXPECT_DOUBLE_EQ(dest.BackRadius.StartAngle, 128.5);
}

TEST(RotateTooth, LoopElementsOnlyWhileLoopsAreActive) {
    LoopSettings restore;
    const ToothGeometry source = sampleTooth();
    struct Case {
        bool active;
        int type;
        bool chamfer, radius, corner;
    };
    for (const Case& c : std::vector<Case>{{false, 1, false, false, false},
                                           {true, 1, true, false, true},
                                           {true, 2, false, true, true},
                                           {true, 3, false, false, false}}) {
        SCOPED_TRACE(::testing::Message() << c.active << " " << c.type);
        LoopsActive = c.active;
        Settings().LoopType = static_cast<std::int16_t>(c.type);
        ToothGeometry dest;
        RotateTooth(source, dest, 90);
        EXPECT_EQ(dest.LoopChamfer != ToothLine{}, c.chamfer);
        EXPECT_EQ(dest.LoopRadius.Radius != 0, c.radius);
        EXPECT_EQ(dest.TipCorner != ToothLine{}, c.corner);
    }
}

// A blade's outline turns its teeth without the arcs it cannot draw (radius 0 once rounded) and
// the lines with both ends at the centre: each arc in turn is given a radius at the edge of the
// rounding, the others drawn ones, two lines have one end at the centre, and the listed teeth
// must be those of fully turned records, at every loop form and decimal count.
TEST(RotateTooth, LeavingUndrawnPiecesOutChangesNoListedPiece) {
    LoopSettings restore;
    const AppSettings saved = Settings();
    ToothGeometry full = sampleTooth();
    full.Gullet1 = {0.2, 9.7, 0.05, 170, 250, 0};
    full.Gullet2 = {0.3, 9.72, 0.07, 250, 300, 0};
    full.Gullet3 = {0.35, 9.74, 0.04, 300, 340, 0};
    full.RoundClear = {0, 0, 10, 80, 89, 0};
    full.ClipArc = {0.5, 9.6, 0.06, 200, 260, 0};
    full.FlatBottom = {0, 0, 0.3, 9.7};
    full.ClipLine = {0.5, 9.6, 0, 0};
    ToothArc ToothGeometry::*const arcs[] = {&ToothGeometry::Gullet,     &ToothGeometry::Gullet1,
                                             &ToothGeometry::Gullet2,    &ToothGeometry::Gullet3,
                                             &ToothGeometry::BackRadius, &ToothGeometry::RoundClear,
                                             &ToothGeometry::LoopRadius, &ToothGeometry::ClipArc};
    struct Edge {
        double radius;
        int places;
    };
    // Just below and at one unit of the last decimal (the rounding's bias lifts 0.95 of a unit
    // to 1), none, negative. The arc is given no sweep: a whole circle is drawn however small.
    const Edge edges[] = {{0.000009, 5}, {0.00001, 5}, {0.0009, 3}, {0.001, 3}, {9e-11, 10},
                          {1e-10, 10},   {0, 5},       {-0.3, 5},   {1e-300, 4}};
    for (const int style : {RoundBack, ControlStyle, DoubleRadius, TripleRadius, FlatBottom})
        for (const int loopType : {1, 2})
            for (ToothArc ToothGeometry::*const arc : arcs)
                for (const Edge& e : edges) {
                    SCOPED_TRACE(::testing::Message() << "style " << style << " loop type " << loopType
                                                    << " arc " << (&(full.*arc) - &full.Gullet) << " radius "
                                                    << e.radius << " places " << e.places);
                    Settings().DecimalPlaces = static_cast<std::int16_t>(e.places);
                    Settings().LoopType = static_cast<std::int16_t>(loopType);
                    LoopsActive = true;
                    ToothGeometry source = full;
                    source.Style = static_cast<std::int16_t>(style);
                    (source.*arc).Radius = e.radius;
                    (source.*arc).StartAngle = 100;
                    (source.*arc).EndAngle = 100;
                    detail::PreparedTooth all(source), drawn(source);
                    drawn.leaveUndrawnPieces(e.places);
                    ToothArray wholly(1, source), outline(1, source);
                    for (const double a : {13.3, 200.0, 359.7, -40.0}) {
                        wholly.emplace_back();
                        outline.emplace_back();
                        detail::TurnPrepared(all, wholly.back(), a);
                        detail::TurnPrepared(drawn, outline.back(), a);
                    }
                    EntityList expected, got;
                    TeethToEntities(wholly, expected, static_cast<int>(wholly.size()));
                    TeethToEntities(outline, got, static_cast<int>(outline.size()));
                    EXPECT_EQ(got, expected);
                }
    Settings() = saved;
}

// A tooth turned by the turner of another tooth it shares points with is turned to the bit as
// RotateTooth turns it: the points it shares, those it does not (a sign of nought among them),
// and a turner made while another number of decimal places was set.
TEST(ToothTurner, AnotherToothIsTurnedAsRotateToothTurnsIt) {
    const AppSettings saved = Settings();
    struct Case {
        const char* what;
        void (*change)(ToothGeometry&);
        int placesMade, placesTurned;
    };
    const Case cases[] = {
        {"the turner's own tooth", [](ToothGeometry&) {}, 5, 5},
        {"the face's tip moved", [](ToothGeometry& t) { t.Face.X1 += 0.00001; }, 5, 5},
        {"the gullet and the seat cut back",
         [](ToothGeometry& t) {
             t.Gullet = {0.25, 9.74, 0.2, 170, 300, 0.2};
             t.Seat.X2 = 0.01;
         },
         5, 5},
        {"the back's end lowered", [](ToothGeometry& t) { t.Back.Y2 -= 0.01; }, 5, 5},
        {"a point at minus nought",
         [](ToothGeometry& t) {
             t.FlatBottom = {-0.0, 0, 0, 0};
         },
         5, 5},
        {"every point moved",
         [](ToothGeometry& t) {
             for (ToothLine* l :
                  {&t.Face, &t.Seat, &t.FaceLower, &t.Back, &t.Clearance, &t.LoopChamfer, &t.TipCorner})
                 l->X1 += 0.001, l->Y1 -= 0.001, l->X2 += 0.002, l->Y2 -= 0.002;
             for (ToothArc* a : {&t.Gullet, &t.BackRadius, &t.LoopRadius})
                 a->CenterX += 0.003, a->CenterY -= 0.003;
         },
         5, 5},
        {"the turner's own tooth, places set after it was made", [](ToothGeometry&) {}, 2, 5},
        {"the face moved, places set after it was made", [](ToothGeometry& t) { t.Face.X1 += 0.004; }, 5, 1},
    };
    for (const Case& c : cases)
        for (const double angle : {13.3, 200.0, -40.0}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", angle " << angle);
            const ToothGeometry made = sampleTooth();
            ToothGeometry other = made;
            c.change(other);
            Settings().DecimalPlaces = static_cast<std::int16_t>(c.placesMade);
            const ToothTurner turner(made);
            Settings().DecimalPlaces = static_cast<std::int16_t>(c.placesTurned);
            ToothGeometry got{}, expected{};
            turner.TurnOther(other, got, angle);
            RotateTooth(other, expected, angle);
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0);
        }
    Settings() = saved;
}

TEST(CalculateStandardSaw, EveryToothIsToothZeroTurnedByTheAccumulatedPitch) {
    for (const int n : {4, 7, 36, 60, 200}) {
        SCOPED_TRACE(n);
        SawData saw;
        saw.NumTeeth = static_cast<std::int16_t>(n);
        ToothArray teeth(static_cast<std::size_t>(n) + 1);
        teeth[0] = sampleTooth();
        CalculateStandardSaw(saw, n, teeth);
        double a = 0;
        for (int i = 1; i < n; ++i) {
            a += 360.0 / n;
            ToothGeometry expected;
            RotateTooth(teeth[0], expected, a);
            ASSERT_EQ(teeth[static_cast<std::size_t>(i)], expected) << i;
        }
        EXPECT_EQ(teeth[static_cast<std::size_t>(n)], ToothGeometry{});
    }
}

TEST(CalculateStandardSaw, ShortArraysAndNoTeethAreLeftAlone) {
    SawData saw;
    ToothArray teeth(3);
    teeth[0] = sampleTooth();
    CalculateStandardSaw(saw, 10, teeth); // fewer records than teeth: only those are written
    EXPECT_NEAR(tipAngle(teeth[2]), 162, 1e-4);
    ToothArray one(1, sampleTooth());
    CalculateStandardSaw(saw, 0, one);
    CalculateStandardSaw(saw, -5, one);
    EXPECT_EQ(one[0], sampleTooth());
}

TEST(CalculateToothWindow, TeethRoundTheTop) {
    struct Case {
        int n, count, left;
    };
    for (const Case& c : std::vector<Case>{{36, 15, 7}, {40, 16, 8}, {30, 13, 6}, {60, 23, 11}, {4, 4, 2}}) {
        SCOPED_TRACE(c.n);
        ToothArray teeth(static_cast<std::size_t>(c.n) + 1);
        teeth[0] = sampleTooth();
        ASSERT_EQ(CalculateToothWindow(c.n, teeth), c.count);
        const double pitch = 360.0 / c.n;
        for (int i = 1; i < c.count; ++i) {
            // Teeth 1..left stand counter-clockwise of the top, the rest clockwise.
            const double expected = i <= c.left ? 90 + i * pitch : 90 - (i - c.left) * pitch;
            EXPECT_NEAR(tipAngle(teeth[static_cast<std::size_t>(i)]), std::fmod(expected + 360, 360), 1e-3)
                << i;
        }
    }
}

TEST(CalculateToothWindow, SmallBladesShowEveryToothOnce) {
    for (const int n : {1, 2, 3}) {
        ToothArray teeth(static_cast<std::size_t>(n) + 1);
        teeth[0] = sampleTooth();
        EXPECT_EQ(CalculateToothWindow(n, teeth), n);
    }
    ToothArray teeth(1);
    EXPECT_EQ(CalculateToothWindow(0, teeth), 0);
    EXPECT_EQ(CalculateToothWindow(-3, teeth), 0);
}
