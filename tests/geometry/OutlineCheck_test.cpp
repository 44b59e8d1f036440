// The cut check of entity lists: closed outlines pass; loose, doubled, empty and crossing pieces
// are found where they are.
#include "geometry/OutlineCheck.h"

#include "geometry/OutlinePieces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

constexpr double kTol = 1e-4;

DrawEntity Arc(double cx, double cy, double r, double start, double end) {
    DrawEntity e;
    e.Kind = kKindArc;
    e.CenterX = cx;
    e.CenterY = cy;
    e.Radius = r;
    e.StartAngle = start;
    e.EndAngle = end;
    return e;
}

DrawEntity Circle(double cx, double cy, double r) {
    DrawEntity e = Arc(cx, cy, r, 0, 0);
    e.Kind = kKindCircle;
    return e;
}

// The same faults, in the same order, each named at the same point to the bit.
void ExpectSameFaults(const std::vector<OutlineFault>& got, const std::vector<OutlineFault>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].Kind, want[i].Kind);
        EXPECT_EQ(got[i].Entity, want[i].Entity);
        EXPECT_EQ(got[i].Other, want[i].Other);
        EXPECT_EQ(got[i].At.X, want[i].At.X);
        EXPECT_EQ(got[i].At.Y, want[i].At.Y);
    }
}

EntityList ListOf(const std::vector<DrawEntity>& entities) {
    EntityList list = NewEntityList();
    for (const DrawEntity& e : entities)
        AddEntity(list, e);
    return list;
}

// A slot-like closed shape: two sides, a half circle below, a line across the top.
std::vector<DrawEntity> UShape(double x = 0) {
    return {MakeLine(x, 0, x, -2), Arc(x + 0.5, -2, 0.5, 180, 360), MakeLine(x + 1, -2, x + 1, 0),
            MakeLine(x + 1, 0, x, 0)};
}

// The entity with 400 short lines in a row below it, each a hundredth long: the entity is
// hundreds of times the pieces' median size.
std::vector<DrawEntity> AmongShortLines(const DrawEntity& e) {
    std::vector<DrawEntity> list{e};
    for (int i = 0; i < 400; ++i)
        list.push_back(MakeLine(-4 + 0.02 * i, -5, -3.99 + 0.02 * i, -5));
    return list;
}

std::vector<OutlineFaultKind> KindsOf(const std::vector<OutlineFault>& faults) {
    std::vector<OutlineFaultKind> kinds;
    for (const OutlineFault& f : faults)
        kinds.push_back(f.Kind);
    return kinds;
}

TEST(OutlineTolerance, TenUnitsOfTheLastDecimalKept) {
    EXPECT_DOUBLE_EQ(OutlineTolerance(5), 1e-4);
    EXPECT_DOUBLE_EQ(OutlineTolerance(4), 1e-3);
    EXPECT_DOUBLE_EQ(OutlineTolerance(10), 1e-6); // never finer than a millionth
}

TEST(CheckOutline, ClosedOutlinesPass) {
    std::vector<DrawEntity> shapes = UShape();
    // A circle and a pinhole's arc of 359.999 degrees close themselves; ends within the
    // tolerance meet (rounded geometry).
    shapes.push_back(Circle(5, 5, 1));
    shapes.push_back(Arc(8, 5, 0.25, 45, 45 + 359.999));
    shapes.push_back(MakeLine(10, 0, 11, 0.00005));
    shapes.push_back(MakeLine(11, 0.00005, 10.5, 1));
    shapes.push_back(MakeLine(10.50003, 1, 10, 0));
    EXPECT_TRUE(CheckOutline(ListOf(shapes), kTol).empty());
    EXPECT_TRUE(CheckOutline(NewEntityList(), kTol).empty());
}

TEST(CheckOutline, FindsEachKindOfFault) {
    using K = OutlineFaultKind;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<DrawEntity> entities;
        std::set<K> kinds;
    };
    std::vector<DrawEntity> open = UShape();
    open.pop_back(); // the top is missing: both upper ends are loose
    std::vector<DrawEntity> doubled = UShape();
    doubled.push_back(doubled[0]);
    std::vector<DrawEntity> zeroLine = UShape();
    zeroLine.push_back(MakeLine(0, 0, 0.00002, 0));
    std::vector<DrawEntity> zeroArc = UShape();
    zeroArc.push_back(Arc(3, 3, 0, 0, 90));
    std::vector<DrawEntity> noSweep = UShape();
    noSweep.push_back(Arc(3, 3, 1, 90, 90));
    std::vector<DrawEntity> crossing = UShape();
    for (const DrawEntity& e : UShape(0.5))
        crossing.push_back(e);
    std::vector<DrawEntity> notFinite = UShape();
    notFinite.push_back(MakeLine(nan, 0, 1, 1));
    std::vector<DrawEntity> nested = UShape();
    nested.push_back(Circle(0.5, -1, 0.25)); // a pinhole in the slug of the U
    std::vector<DrawEntity> tee = UShape();
    // A triangle whose corner touches the middle of the top.
    tee.push_back(MakeLine(0.5, 0, 0.2, 1));
    tee.push_back(MakeLine(0.2, 1, 0.8, 1));
    tee.push_back(MakeLine(0.8, 1, 0.5, 0));

    const std::vector<Case> cases = {
        {"open", open, {K::LooseEnd}},
        // Both copies' ends meet their neighbours', and the copies lie on each other.
        {"doubled side", doubled, {K::SharedEnd, K::Crossing}},
        {"line of no length", zeroLine, {K::ZeroLine}},
        {"arc of no radius", zeroArc, {K::ZeroArc}},
        {"arc of no sweep", noSweep, {K::ZeroArc}},
        {"two shapes crossing", crossing, {K::Crossing}},
        {"a value that is no number", notFinite, {K::NotFinite}},
        {"a corner on the middle of a line", tee, {K::Crossing}},
        {"a hole inside a hole", nested, {K::Nested}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<OutlineFault> faults = CheckOutline(ListOf(c.entities), kTol);
        const std::vector<K> found = KindsOf(faults);
        EXPECT_EQ(std::set<K>(found.begin(), found.end()), c.kinds);
    }
    // The loose ends are the open top's corners.
    const std::vector<OutlineFault> faults = CheckOutline(ListOf(open), kTol);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NEAR(faults[0].At.Y, 0, 1e-12);
    EXPECT_NEAR(std::fabs(faults[0].At.X - faults[1].At.X), 1, 1e-12);
    // A piece that ends on the middle of another crosses it there.
    for (const OutlineFault& f : CheckOutline(ListOf(tee), kTol)) {
        EXPECT_NEAR(f.At.X, 0.5, 1e-9);
        EXPECT_NEAR(f.At.Y, 0, 1e-9);
        EXPECT_EQ(f.Entity, 3); // the top, with a side of the triangle
    }
}

// A line is of no length by its length, not by its sides: lines just over and just under the
// tolerance, along an axis and across it.
TEST(CheckOutline, ALineOfNoLengthIsMeasuredAlongIt) {
    struct Case {
        double reach; // the line's length, in tolerances
        double degrees;
        bool zero;
    };
    const Case cases[] = {{0.9, 0, true},    {1.1, 0, false},   {0.9, 90, true},  {1.1, 90, false},
                          {0.9, 45, true},   {1.1, 45, false},  {1.3, 45, false}, {0.99, 30, true},
                          {1.01, 30, false}, {1.05, 135, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reach << " tolerances at " << c.degrees << " degrees");
        const double a = c.degrees * std::numbers::pi / 180, len = c.reach * kTol;
        const std::vector<DrawEntity> line{MakeLine(5, 5, 5 + len * std::cos(a), 5 + len * std::sin(a))};
        const std::vector<OutlineFaultKind> found = KindsOf(CheckOutline(ListOf(line), kTol));
        EXPECT_EQ(std::count(found.begin(), found.end(), OutlineFaultKind::ZeroLine), c.zero ? 1 : 0);
    }
}

TEST(CheckOutline, ATangentJoinSeenThroughRoundingIsNoCrossing) {
    // A line running into an arc along its tangent, the arc going on the way the line went, the
    // joint a few units of the last decimal apart, as turned and rounded geometry leaves it; the
    // arc's far end closes the shape.
    const double r = 2;
    std::vector<DrawEntity> shape{MakeLine(3, r + 0.00002, 0, r + 0.00001), Arc(0, 0, r, 90, 180),
                                  MakeLine(-r, 0, 3, 0), MakeLine(3, 0, 3, r + 0.00002)};
    EXPECT_TRUE(CheckOutline(ListOf(shape), kTol).empty());
}

// A triangle whose last joint is left open by just under or just over the tolerance, in
// directions where both sides of the gap are well over half of it: the two pieces there touch
// at the joint, which is excused exactly where the ends meet, measured as the distance.
TEST(CheckOutline, AJointIsExcusedExactlyWhereItsEndsLieWithinTheTolerance) {
    for (const double origin : {0.0, 12345.678901})
        for (const double reach : {0.5, 0.999999, 1.000001, 1.5})
            for (const double degrees : {30.0, 45.0, 60.0, 135.0, 225.0, 315.0}) {
                const double a = degrees * std::numbers::pi / 180;
                const PlanePoint gap{origin + reach * kTol * std::cos(a),
                                     origin + reach * kTol * std::sin(a)};
                const std::vector<DrawEntity> shape{MakeLine(origin, origin, origin + 3, origin),
                                                    MakeLine(origin + 3, origin, origin, origin + 2),
                                                    MakeLine(origin, origin + 2, gap.X, gap.Y)};
                const double dx = std::fabs(gap.X - origin), dy = std::fabs(gap.Y - origin);
                EXPECT_EQ(CheckOutline(ListOf(shape), kTol).empty(), std::hypot(dx, dy) <= kTol)
                    << "origin " << origin << ", reach " << reach << ", direction " << degrees;
            }
}

TEST(CheckOutline, ACutStartsOnTheOutlineAndStopsInThePlate) {
    // A square, and a single cut from the middle of its top down into it.
    std::vector<DrawEntity> entities{MakeLine(0, 0, 4, 0), MakeLine(4, 0, 4, 4), MakeLine(4, 4, 0, 4),
                                     MakeLine(0, 4, 0, 0), MakeLine(2, 4, 2, 2), Arc(2.5, 2, 0.5, 180, 270)};
    OutlineCutEnds cuts;
    cuts.ontoOutline = {{2, 4}};
    cuts.free = {{2.5, 1.5}};
    EXPECT_TRUE(CheckOutline(ListOf(entities), kTol, cuts).empty());
    // Without the cut's ends named, both are loose and the start crosses the top.
    EXPECT_EQ(KindsOf(CheckOutline(ListOf(entities), kTol)),
              (std::vector<OutlineFaultKind>{OutlineFaultKind::Crossing, OutlineFaultKind::LooseEnd,
                                             OutlineFaultKind::LooseEnd}));
    // A cut that starts short of the outline.
    entities[4] = MakeLine(2, 3.9, 2, 2);
    cuts.ontoOutline = {{2, 3.9}};
    const std::vector<OutlineFault> off = CheckOutline(ListOf(entities), kTol, cuts);
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].Kind, OutlineFaultKind::OffOutline);
    EXPECT_EQ(off[0].Entity, 4);
}

TEST(CheckOutline, TipLoopsCrossTheOutlineAtTheTips) {
    // A tooth whose face runs on past its tip at (0, 10), loops round and comes back along the
    // land through the tip: the two cross there, as tip loops do.
    const std::vector<DrawEntity> tooth{MakeLine(-0.5, 9.5, 0.1, 10.1), Arc(0.1, 10.05, 0.05, 270, 90),
                                        MakeLine(0.1, 10, -1, 10), MakeLine(-1, 10, -0.5, 9.5)};
    const EntityList list = ListOf(tooth);
    const std::vector<OutlineFault> plain = CheckOutline(list, kTol);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Kind, OutlineFaultKind::Crossing);
    EXPECT_NEAR(plain[0].At.X, 0, 1e-9);
    EXPECT_NEAR(plain[0].At.Y, 10, 1e-9);
    OutlineCutEnds loops;
    loops.loopTipRadius = 10;
    EXPECT_TRUE(CheckOutline(list, kTol, loops).empty());
    loops.loopTipRadius = 9; // any other circle excuses nothing
    EXPECT_EQ(CheckOutline(list, kTol, loops).size(), 1u);
}

// A quarter arc below the centre from (-1, 0) to (0, -1), closed round the outside by a line
// leaving its end at `leave` degrees and a frame back to its start.
std::vector<DrawEntity> ArcLeftAt(double leave) {
    const double a = leave * 3.14159265358979323846 / 180;
    const double x = 0.5 * std::cos(a), y = -1 + 0.5 * std::sin(a);
    return {Arc(0, 0, 1, 180, 270),  MakeLine(0, -1, x, y),   MakeLine(x, y, x, -2),
            MakeLine(x, -2, -2, -2), MakeLine(-2, -2, -2, 0), MakeLine(-2, 0, -1, 0)};
}

TEST(CheckOutline, TwoPiecesLeavingAnEndTheSameWayFold) {
    // The arc arrives at (0, -1) heading along +x. A line going on along +x continues it; one
    // going back along -x retraces the arc's tangent, a cusp of no angle that no cutter follows.
    struct Case {
        const char* name;
        std::vector<DrawEntity> entities;
        bool folds;
    };
    // A sliver: two lines leaving (4, 0) a tenth of a degree apart, their far ends joined.
    const double dy = 3 * std::tan(0.1 * 3.14159265358979323846 / 180);
    const std::vector<Case> cases = {
        {"a line on along the arc's tangent", ArcLeftAt(0), false},
        {"a line back along the arc's tangent", ArcLeftAt(180), true},
        {"a line back within a few hundredths of a degree", ArcLeftAt(180.03), true},
        {"a line back at just under the fold's half degree", ArcLeftAt(180.45), true},
        {"a line back at just over the fold's half degree", ArcLeftAt(180.55), false},
        {"a sharp corner of five degrees", ArcLeftAt(185), false},
        {"a square corner", ArcLeftAt(270), false},
        {"two lines a tenth of a degree apart",
         {MakeLine(1, 0, 4, 0), MakeLine(4, 0, 1, dy), MakeLine(1, dy, 1, 0)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<OutlineFault> faults = CheckOutline(ListOf(c.entities), kTol);
        if (!c.folds) {
            EXPECT_TRUE(faults.empty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].Kind, OutlineFaultKind::Fold);
        EXPECT_EQ(faults[0].Entity, 0);
        EXPECT_EQ(faults[0].Other, 1);
        EXPECT_NEAR(faults[0].At.X, c.entities[1].X1, 1e-9);
        EXPECT_NEAR(faults[0].At.Y, c.entities[1].Y1, 1e-9);
    }
}

TEST(CheckOutline, NothingStandsPastTheRim) {
    // A rim of radius 3 about the centre: the U of a slot just inside it, then moved up past it;
    // an arc whose ends lie inside while its middle bulges out; a circle beyond it.
    OutlineCutEnds rim;
    rim.rim = 3;
    std::vector<DrawEntity> inside = UShape(-0.5);
    for (DrawEntity& e : inside) {
        e.Y1 += 2.9;
        e.Y4 += 2.9;
        e.CenterY += 2.9;
    }
    EXPECT_TRUE(CheckOutline(ListOf(inside), kTol, rim).empty());
    // Without a rim nothing is measured.
    std::vector<DrawEntity> past = UShape(-0.5);
    for (DrawEntity& e : past) {
        e.Y1 += 3.1;
        e.Y4 += 3.1;
        e.CenterY += 3.1;
    }
    EXPECT_TRUE(CheckOutline(ListOf(past), kTol).empty());
    const std::vector<OutlineFault> top = CheckOutline(ListOf(past), kTol, rim);
    ASSERT_EQ(top.size(), 3u); // both sides and the top reach past it, the bottom arc does not
    for (const OutlineFault& f : top)
        EXPECT_EQ(f.Kind, OutlineFaultKind::PastRim);
    EXPECT_NEAR(std::hypot(top[0].At.X, top[0].At.Y), std::hypot(0.5, 3.1), 1e-9);

    // An arc about (0, 2) of radius 1.1 from 30 to 150 degrees: its ends lie 2.72 from the
    // centre of the blade, its top 3.1.
    const double c30 = 1.1 * std::cos(3.14159265358979323846 / 6);
    const std::vector<DrawEntity> bulge{Arc(0, 2, 1.1, 30, 150), MakeLine(-c30, 2.55, 0, 0),
                                        MakeLine(0, 0, c30, 2.55)};
    const std::vector<OutlineFault> out = CheckOutline(ListOf(bulge), kTol, rim);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Kind, OutlineFaultKind::PastRim);
    EXPECT_NEAR(out[0].At.X, 0, 1e-9);
    EXPECT_NEAR(out[0].At.Y, 3.1, 1e-9);
    EXPECT_EQ(KindsOf(CheckOutline(ListOf({Circle(0, 3.5, 0.25)}), kTol, rim)),
              std::vector<OutlineFaultKind>{OutlineFaultKind::PastRim});
    // An end a few units of the last decimal past the rim is the rim, rounded.
    EXPECT_TRUE(CheckOutline(ListOf({Circle(0, 2.50005, 0.5)}), kTol, rim).empty());

    // Pieces that reach a few tolerances past the rim, and as far inside it: a line's end, the
    // middle of an arc whose ends lie well inside, a circle off the centre.
    struct Reach {
        const char* name;
        DrawEntity piece;
        bool past;
    };
    const double d = 3 * kTol;
    const Reach reaches[] = {
        {"a line's end past", MakeLine(0.2, 1, 0, 3 + d), true},
        {"a line's end inside", MakeLine(0.2, 1, 0, 3 - d), false},
        {"an arc's middle past", Arc(0, 2, 1 + d, 30, 150), true},
        {"an arc's middle inside", Arc(0, 2, 1 - d, 30, 150), false},
        {"a circle past", Circle(1, 1, 3 - std::sqrt(2.0) + d), true},
        {"a circle inside", Circle(1, 1, 3 - std::sqrt(2.0) - d), false},
    };
    for (const Reach& r : reaches) {
        SCOPED_TRACE(r.name);
        const std::vector<OutlineFault> faults = CheckOutline(ListOf({r.piece}), kTol, rim);
        EXPECT_EQ(std::any_of(faults.begin(), faults.end(),
                              [](const OutlineFault& f) { return f.Kind == OutlineFaultKind::PastRim; }),
                  r.past);
    }
}

// A blade of four lines round the centre, 10 across, with holes: each hole lies inside the blade
// and inside no other hole; one inside another falls out with the other's slug, one outside the
// blade cuts nothing.
TEST(CheckOutline, HolesLieInsideTheBladeAndInsideNoOtherHole) {
    const std::vector<DrawEntity> blade{MakeLine(-5, -5, 5, -5), MakeLine(5, -5, 5, 5), MakeLine(5, 5, -5, 5),
                                        MakeLine(-5, 5, -5, -5)};
    struct Case {
        const char* name;
        std::vector<DrawEntity> holes;
        int nestedIn; // the entity the first hole lies in; -1 outside the blade; -2 clean
    };
    const std::vector<Case> cases = {
        {"a bore and a pinhole beside it", {Circle(0, 0, 1), Circle(3, 3, 0.5)}, -2},
        {"a pinhole in the bore", {Arc(0.2, 0, 0.25, 10, 369.999), Circle(0, 0, 1)}, 5},
        {"a pinhole in a pinhole of another set", {Circle(3, 3, 0.1), Circle(3, 3, 0.5)}, 5},
        {"a slot's slug in the bore",
         {MakeLine(0, 0, 0.2, 0), MakeLine(0.2, 0, 0.2, 0.2), MakeLine(0.2, 0.2, 0, 0.2),
          MakeLine(0, 0.2, 0, 0), Circle(0, 0, 1)},
         8},
        {"a pinhole beyond the blade", {Circle(7, 0, 0.5)}, -1},
        {"a pinhole across the blade's edge", {Circle(5, 0, 0.5)}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DrawEntity> all = blade;
        all.insert(all.end(), c.holes.begin(), c.holes.end());
        OutlineCutEnds cuts;
        cuts.bladeCount = 4;
        const std::vector<OutlineFault> faults = CheckOutline(ListOf(all), kTol, cuts);
        std::vector<OutlineFault> nested;
        for (const OutlineFault& f : faults)
            if (f.Kind == OutlineFaultKind::Nested)
                nested.push_back(f);
        if (c.nestedIn == -2) {
            EXPECT_TRUE(nested.empty());
            continue;
        }
        ASSERT_EQ(nested.size(), 1u);
        EXPECT_EQ(nested[0].Entity, 4);
        EXPECT_EQ(nested[0].Other, c.nestedIn);
    }
    // Without the blade named, the bore is a hole like any other, and the blade a hole too.
    std::vector<DrawEntity> all = blade;
    all.push_back(Circle(0, 0, 1));
    EXPECT_EQ(KindsOf(CheckOutline(ListOf(all), kTol)),
              std::vector<OutlineFaultKind>{OutlineFaultKind::Nested});
    // A crossing is said as such; the runs it joins are not also said to lie in each other.
    all.push_back(Circle(1, 0, 0.5));
    EXPECT_EQ(KindsOf(CheckOutline(ListOf(all), kTol)),
              (std::vector<OutlineFaultKind>{OutlineFaultKind::Crossing, OutlineFaultKind::Nested,
                                             OutlineFaultKind::Nested}));
}

// A blade of `teeth` straight-sided teeth, a tip on the y axis and every tooth the first turned by
// a whole pitch, with a hole near its centre and one near its teeth: each lies inside the blade,
// whatever share of the turn the teeth repeat by. (A blade of 64 teeth has a joint every 5.625
// degrees: a ray from the centre through one of them passes through the same joint of every
// tooth it is turned by a whole pitch onto.)
TEST(CheckOutline, AHoleInsideBladeOfAnyToothCountIsInsideIt) {
    for (const int teeth : {7, 8, 16, 32, 63, 64, 65, 128, 256, 360}) {
        SCOPED_TRACE(teeth);
        std::vector<DrawEntity> all;
        const double pitch = 2 * std::numbers::pi / teeth;
        const auto at = [](double r, double a) { return std::pair{r * std::cos(a), r * std::sin(a)}; };
        for (int k = 0; k < teeth; ++k) {
            const double tip = std::numbers::pi / 2 + k * pitch;
            const auto [x1, y1] = at(20, tip);
            const auto [x2, y2] = at(19, tip + pitch / 2);
            const auto [x3, y3] = at(20, tip + pitch);
            all.push_back(MakeLine(x1, y1, x2, y2));
            all.push_back(MakeLine(x2, y2, x3, y3));
        }
        const int blade = static_cast<int>(all.size());
        all.push_back(Circle(0.5, 0, 0.25));
        all.push_back(Circle(0, -17, 0.5));
        OutlineCutEnds cuts;
        cuts.bladeCount = blade;
        EXPECT_TRUE(CheckOutline(ListOf(all), 0.001, cuts).empty());
    }
}

// Two holes meet where their outlines cross or touch, or where one lies in the other's slug.
TEST(OutlinesMeet, WhereTheyCrossTouchOrLieInEachOther) {
    struct Case {
        const char* name;
        std::vector<DrawEntity> a, b;
        bool meet;
    };
    const std::vector<Case> cases = {
        {"two circles apart", {Circle(0, 0, 1)}, {Circle(3, 0, 1)}, false},
        {"two circles crossing", {Circle(0, 0, 1)}, {Circle(1.5, 0, 1)}, true},
        {"two circles touching within the tolerance", {Circle(0, 0, 1)}, {Circle(2.00005, 0, 1)}, true},
        // Ends drawn this far apart are rounded to within the tolerance: the export finds them met.
        {"two circles touching once the drawing rounds them", {Circle(0, 0, 1)}, {Circle(2.00011, 0, 1)}, true},
        {"two circles two tolerances apart", {Circle(0, 0, 1)}, {Circle(2.0002, 0, 1)}, false},
        {"a circle in a circle", {Circle(0, 0, 0.2)}, {Circle(0.1, 0, 1)}, true},
        {"a circle round a circle", {Circle(0.1, 0, 1)}, {Circle(0, 0, 0.2)}, true},
        // Away from the blade's centre: a slot's hole in a pinhole drawn as an arc of a whole turn.
        {"a circle in a pinhole far out",
         {Circle(0.245, 8.0779, 0.1875)},
         {Arc(0.245, 8.0778, 0.25, 268.263, 268.262)},
         true},
        {"a pinhole in the slug of a U", {Arc(0.5, -1, 0.25, 45, 404.999)}, UShape(), true},
        {"a pinhole beside the U", {Circle(2, -1, 0.25)}, UShape(), false},
        {"a pinhole over the U's side", {Circle(1, -1, 0.25)}, UShape(), true},
        {"two pinholes, one in the U", {Circle(3, -1, 0.25), Circle(0.5, -0.5, 0.2)}, UShape(), true},
        {"nothing", {}, UShape(), false},
        // A piece far larger than the rest (the grid's cells are sized by the typical piece) is
        // met from a small one whose cells it was never put in.
        {"a small circle on a large one among short lines",
         {Circle(3, 0, 0.05)},
         AmongShortLines(Circle(0, 0, 3)),
         true},
        // The same with two more small circles clear of it all: too many pairs to try each, so
        // the pieces are found through the grid.
        {"one of three small circles on a large one among short lines",
         {Circle(3, 0, 0.05), Circle(0, 8, 0.05), Circle(0, -8, 0.05)},
         AmongShortLines(Circle(0, 0, 3)),
         true},
        {"three small circles beside a large one among short lines",
         {Circle(3.2, 0, 0.05), Circle(0, 8, 0.05), Circle(0, -8, 0.05)},
         AmongShortLines(Circle(0, 0, 3)),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutlinesMeet(ListOf(c.a), ListOf(c.b), kTol), c.meet);
        EXPECT_EQ(OutlinesMeet(ListOf(c.b), ListOf(c.a), kTol), c.meet);
    }
}

// How near the centre an outline comes: an arc is measured over its own sweep, so a lobe's outer
// half stays as far out as its ends.
TEST(OutlineNearest, EachArcOverItsOwnSweep) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::vector<DrawEntity> list;
        double nearest;
    } cases[] = {
        {"a lobe's outer half", {Arc(2, 0, 0.5, 270, 90)}, std::hypot(2.0, 0.5)},
        {"a lobe's inner half", {Arc(2, 0, 0.5, 90, 270)}, 1.5},
        {"an arc past 0 degrees", {Arc(2, 0, 0.5, 300, 60)}, std::hypot(2.25, std::sqrt(3.0) / 4)},
        {"a circle beside the centre", {Circle(3, 0, 1)}, 2},
        {"a circle round the centre", {Circle(0.5, 0, 2)}, 1.5},
        {"a line passing the centre", {MakeLine(-1, 1, 1, 1)}, 1},
        {"the nearest of several", {Circle(3, 0, 1), MakeLine(0, -4, 4, -4), Arc(0, 0, 1.75, 10, 20)}, 1.75},
        {"nothing", {}, inf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double nearest = OutlineNearest(ListOf(c.list));
        if (std::isinf(c.nearest))
            EXPECT_EQ(nearest, c.nearest);
        else
            EXPECT_NEAR(nearest, c.nearest, 1e-12);
    }
}

TEST(CheckOutline, ReportsNoMoreThanTheLimit) {
    std::vector<DrawEntity> loose;
    for (int i = 0; i < 100; ++i)
        loose.push_back(MakeLine(i, 0, i, 0.5));
    EXPECT_EQ(CheckOutline(ListOf(loose), kTol, {}, true, 10).size(), 10u);
    // Coordinates far beyond any blade do not upset the grids.
    std::vector<DrawEntity> far{MakeLine(1e20, 0, -1e20, 1), Circle(1e30, 1e30, 1e25)};
    EXPECT_EQ(CheckOutline(ListOf(far), kTol).size(), 2u);
}

// Long lines at several slopes laid over a field of 1,600 short ones, a grid cell or less
// apart: each long line passes through cells crowded with short pieces that start there, and
// the long lines cross each other far from where any of them starts. Every crossing is found,
// each pair once.
TEST(CheckOutline, LongPiecesAmongManyShortOnesAreTriedAgainstEachPieceTheyCross) {
    struct Segment {
        double x0, y0, x1, y1;
    };
    std::vector<Segment> segments;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j)
            segments.push_back({0.1 * i, 0.1 * j, 0.1 * i + 0.05, 0.1 * j});
    const int shortCount = static_cast<int>(segments.size());
    for (const Segment& l : {Segment{-0.013, -0.0171, 3.93, 3.31}, Segment{-0.021, 3.87, 3.97, 0.033},
                             Segment{0.017, 1.963, 3.983, 2.241}, Segment{1.337, -0.049, 1.771, 3.961},
                             Segment{-0.031, 0.577, 3.911, 3.733}})
        segments.push_back(l);

    // Where the two segments cross, strictly inside both by a margin; an end within the margin of
    // the other segment is left out of the count (the check may call it either way).
    constexpr double kMargin = 1e-3;
    enum class Meet { No, Yes, Unsure };
    const auto meet = [](const Segment& p, const Segment& q) {
        const double dx = p.x1 - p.x0, dy = p.y1 - p.y0, ex = q.x1 - q.x0, ey = q.y1 - q.y0;
        const double d = dx * ey - dy * ex;
        if (d == 0)
            return Meet::No;
        const double t = ((q.x0 - p.x0) * ey - (q.y0 - p.y0) * ex) / d;
        const double u = ((q.x0 - p.x0) * dy - (q.y0 - p.y0) * dx) / d;
        const double lp = std::hypot(dx, dy), lq = std::hypot(ex, ey);
        const auto inside = [](double s, double length) {
            return s * length > kMargin && (1 - s) * length > kMargin;
        };
        const auto outside = [](double s, double length) {
            return s * length < -kMargin || (1 - s) * length < -kMargin;
        };
        if (inside(t, lp) && inside(u, lq))
            return Meet::Yes;
        return outside(t, lp) || outside(u, lq) ? Meet::No : Meet::Unsure;
    };
    std::set<std::pair<int, int>> expected, unsure;
    for (int a = shortCount; a < static_cast<int>(segments.size()); ++a)
        for (int b = 0; b < a; ++b)
            switch (meet(segments[static_cast<std::size_t>(a)], segments[static_cast<std::size_t>(b)])) {
            case Meet::Yes:
                expected.insert({b, a});
                break;
            case Meet::Unsure:
                unsure.insert({b, a});
                break;
            case Meet::No:
                break;
            }
    ASSERT_GT(expected.size(), 60u);

    std::vector<DrawEntity> entities;
    for (const Segment& s : segments)
        entities.push_back(MakeLine(s.x0, s.y0, s.x1, s.y1));
    std::multiset<std::pair<int, int>> found;
    for (const OutlineFault& f : CheckOutline(ListOf(entities), kTol, {}, true, 100000))
        if (f.Kind == OutlineFaultKind::Crossing && !unsure.count({f.Entity, f.Other}))
            found.insert({f.Entity, f.Other});
    const std::multiset<std::pair<int, int>> once(expected.begin(), expected.end());
    EXPECT_EQ(found, once);
}

// A list of a few hundred pieces finds the pairs that may cross by another route than one of
// thousands; its faults are the same either way. Each list is checked alone and again with over
// a thousand small circles laid far off after it, which add no fault and keep the pieces' median
// size (so the same long pieces are too long for a grid's cells): every fault alike, to the bit.
// The long pieces come after the short ones they cross, so no entity holds two crossings.
// The ends of a short list (a stretch of teeth and a slot) are matched by the check itself, those
// of a long one by MeetingPairs: the same ends meet. Each short list is checked alone and again
// with a closed ring of 80 lines far off, which makes it long and adds no fault. A triangle's last
// joint stands open by steps round the tolerance (the tolerance itself exactly, and a few
// roundings either way) in several directions; a comb of lines whose ends line up with the joint
// along x meets nothing; a fourth line onto the first corner makes it shared.
TEST(CheckOutline, TheEndsOfAShortListMeetAsThoseOfALongOne) {
    std::vector<PlanePoint> gaps;
    const double diagonal = std::sqrt(0.5);
    for (const double share : {0.5, 0.999999, 1.000001, 1.5})
        for (const auto& [ux, uy] : std::vector<std::pair<double, double>>{
                 {1, 0}, {0, 1}, {-1, 0}, {diagonal, diagonal}, {-diagonal, diagonal}, {diagonal, -diagonal}})
            gaps.push_back({share * kTol * ux, share * kTol * uy});
    for (int ulps = -3; ulps <= 3; ++ulps) {
        double d = kTol;
        for (int k = 0; k < std::abs(ulps); ++k)
            d = std::nextafter(d, ulps < 0 ? 0.0 : 1.0);
        gaps.push_back({d, 0});
        gaps.push_back({-d, 0});
        gaps.push_back({0, d});
    }
    std::vector<DrawEntity> ring;
    for (int k = 0; k < 80; ++k) {
        const double a = 2 * std::numbers::pi * k / 80, b = 2 * std::numbers::pi * (k + 1) / 80;
        ring.push_back(
            MakeLine(1000 + std::cos(a), 1000 + std::sin(a), 1000 + std::cos(b), 1000 + std::sin(b)));
    }
    for (const PlanePoint& gap : gaps)
        for (const bool comb : {false, true})
            for (const bool shared : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << gap.X << " " << gap.Y << " comb " << comb << " shared " << shared);
                std::vector<DrawEntity> shape{MakeLine(0, 0, 3, 0), MakeLine(3, 0, 0, 2),
                                              MakeLine(0, 2, gap.X, gap.Y)};
                if (comb)
                    for (int k = 0; k < 6; ++k)
                        shape.push_back(MakeLine(gap.X, 5 + k, gap.X, 5.5 + k));
                if (shared)
                    shape.push_back(MakeLine(3, 0, 4, -1));
                const std::vector<OutlineFault> alone = CheckOutline(ListOf(shape), kTol, {}, true, 1000);
                const double apart = std::hypot(gap.X, gap.Y);
                // (Within rounding of the tolerance either may be right: both ways must agree.)
                if (!comb && !shared && (apart < 0.9 * kTol || apart > 1.1 * kTol)) {
                    const auto loose = std::count_if(alone.begin(), alone.end(), [](const OutlineFault& f) {
                        return f.Kind == OutlineFaultKind::LooseEnd;
                    });
                    EXPECT_EQ(loose, apart < kTol ? 0 : 2);
                }
                std::vector<DrawEntity> padded = shape;
                padded.insert(padded.end(), ring.begin(), ring.end());
                ExpectSameFaults(CheckOutline(ListOf(padded), kTol, {}, true, 1000), alone);
            }
}

TEST(CheckOutline, AFewHundredPiecesFindTheFaultsAThousandMoreWould) {
    // 300 short lines a hundredth long, across a row (or up a column) two hundredths apart, and
    // long pieces laid over them: a line too long for a grid cell, a shorter one, an arc.
    const auto rowAndCrossings = [](bool upright) {
        const auto line = [upright](double x1, double y1, double x2, double y2) {
            return upright ? MakeLine(y1, x1, y2, x2) : MakeLine(x1, y1, x2, y2);
        };
        std::vector<DrawEntity> list;
        for (int i = 0; i < 300; ++i)
            list.push_back(line(0.02 * i, 0, 0.02 * i, 0.01));
        list.push_back(line(0.001, 0.003, 3.001, 0.0031));
        list.push_back(line(3.011, 0.007, 4.011, 0.0069));
        DrawEntity arc = Arc(5, -1, 1.0051, 80, 100);
        if (upright)
            arc = Arc(-1, 5, 1.0051, -10, 10);
        list.push_back(arc);
        return list;
    };
    struct Case {
        const char* name;
        std::vector<DrawEntity> entities;
        std::size_t crossings;
    };
    const std::vector<Case> cases{
        {"along a row", rowAndCrossings(false), 150 + 50 + 11},
        {"up a column", rowAndCrossings(true), 150 + 50 + 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DrawEntity> padded = c.entities;
        for (int i = 0; i < 1100; ++i)
            padded.push_back(Circle(100 + 0.05 * (i % 40), 100 + 0.05 * (i / 40), 0.005));
        const std::vector<OutlineFault> alone = CheckOutline(ListOf(c.entities), kTol, {}, true, 100000);
        const std::vector<OutlineFault> among = CheckOutline(ListOf(padded), kTol, {}, true, 100000);
        const auto crossings = std::count_if(alone.begin(), alone.end(), [](const OutlineFault& f) {
            return f.Kind == OutlineFaultKind::Crossing;
        });
        EXPECT_EQ(static_cast<std::size_t>(crossings), c.crossings);
        ExpectSameFaults(among, alone);
    }
}

// A list as long as a whole blade's: a closed rim of 1,600 short lines round crosses shaped as X
// (each its first arm over its second), small ones in a field, tall ones reaching across a tenth
// of the list, wide ones across half of it, and short arms over long ones (the long arm too large
// for a grid cell, tried first). Each cross is found once, where its arms cross. The same list
// with three more pieces, one crossed by the other two, names two crossings by one entity, whose
// order the grid alone keeps: every other fault is found alike, to the bit.
TEST(CheckOutline, ABladeLongListFindsEachCrossingOnceAsTheGridWould) {
    struct Cross {
        double cx, cy, a, b; // arms from (cx -+ a, cy -+ b) to (cx +- a, cy +- b)
        double shortArm;     // > 0: the first arm is this long, across the second
    };
    std::vector<Cross> crosses;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            crosses.push_back({-6 + 0.5 * i, -6 + 0.5 * j, 0.1, 0.1 + 0.01 * j, 0});
    for (int i = 0; i < 3; ++i)
        crosses.push_back({1.0 + i, 0.1 * i, 0.15, 4, 0});
    for (int i = 0; i < 2; ++i)
        crosses.push_back({0.3 * i, 5.0 + i, 4, 0.15, 0});
    for (int i = 0; i < 3; ++i)
        crosses.push_back({4.5 + 0.7 * i, -0.5 + 0.3 * i, 0.02, 4, 0.4});

    const auto layout = [&](bool upright, bool twoCrossingsOfOne) {
        const auto line = [upright](double x1, double y1, double x2, double y2) {
            return upright ? MakeLine(y1, x1, y2, x2) : MakeLine(x1, y1, x2, y2);
        };
        std::vector<DrawEntity> list;
        constexpr int kRim = 1600;
        const auto rim = [](int i) {
            const double t = 2 * std::numbers::pi * (i % kRim) / kRim;
            return std::pair{11 * std::cos(t), 10 * std::sin(t)};
        };
        for (int i = 0; i < kRim; ++i) {
            const auto [x1, y1] = rim(i);
            const auto [x2, y2] = rim(i + 1);
            list.push_back(line(x1, y1, x2, y2));
        }
        for (const Cross& c : crosses) {
            if (c.shortArm > 0)
                list.push_back(
                    line(c.cx - c.shortArm / 2, c.cy - 0.003, c.cx + c.shortArm / 2, c.cy + 0.004));
            else
                list.push_back(line(c.cx - c.a, c.cy - c.b, c.cx + c.a, c.cy + c.b));
            list.push_back(line(c.cx - c.a, c.cy + c.b, c.cx + c.a, c.cy - c.b));
        }
        if (twoCrossingsOfOne) {
            list.push_back(line(-2, 8, -1, 8.001));
            list.push_back(line(-1.8, 7.9, -1.8, 8.1));
            list.push_back(line(-1.2, 7.9, -1.2, 8.1));
        }
        return list;
    };
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "up the list" : "along the list");
        const std::vector<DrawEntity> alone = layout(upright, false);
        const int rimCount = static_cast<int>(alone.size() - 2 * crosses.size());
        const std::vector<OutlineFault> faults = CheckOutline(ListOf(alone), kTol, {}, true, 100000);
        std::vector<std::pair<int, int>> crossings;
        for (const OutlineFault& f : faults)
            if (f.Kind == OutlineFaultKind::Crossing)
                crossings.emplace_back(f.Entity, f.Other);
        ASSERT_EQ(crossings.size(), crosses.size());
        for (std::size_t c = 0; c < crosses.size(); ++c) {
            const int first = rimCount + 2 * static_cast<int>(c);
            EXPECT_EQ(crossings[c], std::pair(first, first + 1));
        }
        const std::vector<OutlineFault> withMore =
            CheckOutline(ListOf(layout(upright, true)), kTol, {}, true, 100000);
        std::vector<OutlineFault> rest;
        for (const OutlineFault& f : withMore)
            if (f.Entity < static_cast<int>(alone.size()))
                rest.push_back(f);
        ExpectSameFaults(rest, faults);
    }
}

// Two lines whose ends come near each other's line, or just short of it: the check names a
// crossing exactly where the two pieces, each taken the tolerance longer and wider, meet at a
// point (Intersect's); their ends lie apart, so no joint excuses it. Swept over the slant between
// them, how near the second's nearer end comes to the first's line and on which side, where
// along the first it comes, which is given first, and where the pair lies: far from the origin
// the rounding of the coordinates passes the tolerance.
TEST(CheckOutline, LinesThatComeNearEachOtherCrossWhereTheirPiecesMeet) {
    int crossings = 0, apart = 0;
    for (const double offset : {0.0, 7.3, -1e6, 1e12})
        for (const double slant : {90.0, 60.0, 20.0, 3.0, 0.0})
            for (const double nearBy : {-0.5, 0.5, 0.9, 1.1, 2.5, 3.9, 4.1, 6.0})
                for (const double along : {-0.3, 0.5, 1.0002})
                    for (const bool secondFirst : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << "offset " << offset << " slant " << slant << " near " << nearBy
                                     << " along " << along << " second first " << secondFirst);
                        const double turn = 0.37, side = turn + std::numbers::pi / 2;
                        const double away = turn + slant * std::numbers::pi / 180;
                        const double x0 = offset, y0 = offset / 3;
                        const DrawEntity first = MakeLine(x0, y0, x0 + std::cos(turn), y0 + std::sin(turn));
                        const double nx = x0 + along * std::cos(turn) + nearBy * kTol * std::cos(side);
                        const double ny = y0 + along * std::sin(turn) + nearBy * kTol * std::sin(side);
                        const DrawEntity second =
                            MakeLine(nx, ny, nx + 0.7 * std::cos(away), ny + 0.7 * std::sin(away));
                        const std::vector<DrawEntity> list =
                            secondFirst ? std::vector{second, first} : std::vector{first, second};

                        std::vector<PlanePoint> points;
                        outline::Intersect(outline::PieceOf(list[0], EntityKind::Line, 0),
                                           outline::PieceOf(list[1], EntityKind::Line, 1), kTol, points);
                        const std::vector<OutlineFault> faults = CheckOutline(ListOf(list), kTol);
                        const auto crossing =
                            std::find_if(faults.begin(), faults.end(), [](const OutlineFault& f) {
                                return f.Kind == OutlineFaultKind::Crossing;
                            });
                        ASSERT_EQ(crossing != faults.end(), !points.empty());
                        if (points.empty()) {
                            ++apart;
                            continue;
                        }
                        ++crossings;
                        EXPECT_EQ(crossing->At.X, points.front().X);
                        EXPECT_EQ(crossing->At.Y, points.front().Y);
                    }
    EXPECT_GT(crossings, 60);
    EXPECT_GT(apart, 60);
}

// An angle within half a turn, as the library's remainder by the turn gives it, to the bit: about
// each multiple of a half turn (where the quotient's tie and a nought's sign are decided), one
// unit of the last place either way and a few more, over the angles a measure meets and beyond.
TEST(HalfTurnRemainder, IsTheRemaindersToTheBit) {
    using outline::HalfTurnRemainder;
    using outline::kTwoPi;
    std::vector<double> angles{0.0,
                               -0.0,
                               1e-300,
                               -1e-300,
                               1e300,
                               -1e300,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min()};
    for (int k = -8; k <= 8; ++k)
        for (const double at : {k * (kTwoPi / 2), k * std::numbers::pi, k * 3.14159265358979}) {
            double up = at, down = at;
            for (int step = 0; step < 6; ++step) {
                angles.push_back(up);
                angles.push_back(down);
                up = std::nextafter(up, std::numeric_limits<double>::infinity());
                down = std::nextafter(down, -std::numeric_limits<double>::infinity());
            }
        }
    for (int k = -2000; k <= 2000; ++k)
        angles.push_back(k * 0.0061 + 0.00017 * (k % 7));
    int shifted = 0;
    for (const double a : angles) {
        const double expected = std::remainder(a, kTwoPi), got = HalfTurnRemainder(a);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got)) << a;
            continue;
        }
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << std::hexfloat << a << ": " << got << " against " << expected;
        shifted += got != a;
    }
    // Angles past a half turn are asked, not only those that are their own remainder.
    EXPECT_GT(shifted, 1000);
}

} // namespace
} // namespace vantrel
