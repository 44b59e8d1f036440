// Steep hooks and clearances: the back-radius arc never sweeps round past the lines it joins,
// a clearance land steep enough to pass below the back line ends on the gullet, no tooth
// outline crosses itself, and the tooth is the same whichever angle was typed first.
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"
#include "geometry/Trig.h"
#include "support/Fakes.h"

#include "document/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

using namespace vantrel;

namespace {

struct P {
    double x, y;
};

double dist(P a, P b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// One outline piece: a segment or an arc running counter-clockwise from a0 to a1 (radians).
struct Piece {
    bool arc = false;
    P a{}, b{}; // the ends
    P c{};      // arc centre
    double r = 0, a0 = 0, sweep = 0;
};

Piece pieceOf(const DrawEntity& e) {
    Piece p;
    if (KindOf(e) == EntityKind::Line) {
        p.a = {e.X1, e.Y1};
        p.b = {e.X4, e.Y4};
        return p;
    }
    p.arc = true;
    p.c = {e.CenterX, e.CenterY};
    p.r = e.Radius;
    p.a0 = e.StartAngle * kPi / 180;
    p.sweep = std::fmod(std::fmod(e.EndAngle - e.StartAngle, 360.0) + 360.0, 360.0) * kPi / 180;
    p.a = {p.c.x + p.r * std::cos(p.a0), p.c.y + p.r * std::sin(p.a0)};
    p.b = {p.c.x + p.r * std::cos(p.a0 + p.sweep), p.c.y + p.r * std::sin(p.a0 + p.sweep)};
    return p;
}

bool onArc(const Piece& p, P q) {
    const double t = std::atan2(q.y - p.c.y, q.x - p.c.x) - p.a0;
    return std::fmod(std::fmod(t, 2 * kPi) + 2 * kPi, 2 * kPi) <= p.sweep;
}

// Points where the line through s (direction d, parameter 0..1 on the segment) meets the circle.
std::vector<P> lineCircle(P s, P e, P c, double r) {
    const P d{e.x - s.x, e.y - s.y};
    const P f{s.x - c.x, s.y - c.y};
    const double A = d.x * d.x + d.y * d.y, B = 2 * (f.x * d.x + f.y * d.y),
                 C = f.x * f.x + f.y * f.y - r * r;
    const double disc = B * B - 4 * A * C;
    std::vector<P> out;
    if (A == 0 || disc < 0)
        return out;
    for (double sgn : {-1.0, 1.0}) {
        const double t = (-B + sgn * std::sqrt(disc)) / (2 * A);
        if (t >= 0 && t <= 1)
            out.push_back({s.x + t * d.x, s.y + t * d.y});
    }
    return out;
}

std::vector<P> crossings(const Piece& p, const Piece& q) {
    std::vector<P> out;
    if (!p.arc && !q.arc) {
        const P d1{p.b.x - p.a.x, p.b.y - p.a.y}, d2{q.b.x - q.a.x, q.b.y - q.a.y};
        const double den = d1.x * d2.y - d1.y * d2.x;
        if (den == 0)
            return out;
        const P w{q.a.x - p.a.x, q.a.y - p.a.y};
        const double t = (w.x * d2.y - w.y * d2.x) / den, u = (w.x * d1.y - w.y * d1.x) / den;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1)
            out.push_back({p.a.x + t * d1.x, p.a.y + t * d1.y});
        return out;
    }
    if (p.arc && q.arc) {
        const double d = dist(p.c, q.c);
        if (d == 0 || d > p.r + q.r || d < std::fabs(p.r - q.r))
            return out;
        const double a = (p.r * p.r - q.r * q.r + d * d) / (2 * d);
        const double h = std::sqrt(std::max(0.0, p.r * p.r - a * a));
        const P m{p.c.x + a * (q.c.x - p.c.x) / d, p.c.y + a * (q.c.y - p.c.y) / d};
        for (double sgn : {-1.0, 1.0}) {
            const P x{m.x + sgn * h * (q.c.y - p.c.y) / d, m.y - sgn * h * (q.c.x - p.c.x) / d};
            if (onArc(p, x) && onArc(q, x))
                out.push_back(x);
        }
        return out;
    }
    const Piece& line = p.arc ? q : p;
    const Piece& arc = p.arc ? p : q;
    for (const P& x : lineCircle(line.a, line.b, arc.c, arc.r))
        if (onArc(arc, x))
            out.push_back(x);
    return out;
}

// Where two pieces of the outline cross, other than at an end they share. Pieces that meet
// end to end at a tangent touch along a short stretch with rounded coordinates, so a
// crossing that close to the shared end counts as the joint.
std::optional<P> selfCrossing(const EntityList& list) {
    constexpr double kJoint = 0.02;
    std::vector<Piece> pieces;
    for (int i = 0; i < list[0].Count; ++i)
        pieces.push_back(pieceOf(list[static_cast<std::size_t>(i)]));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            std::vector<P> shared;
            for (P e : {pieces[i].a, pieces[i].b})
                for (P f : {pieces[j].a, pieces[j].b})
                    if (dist(e, f) < 1e-4)
                        shared.push_back(e);
            for (const P& x : crossings(pieces[i], pieces[j])) {
                bool atJoint = false;
                for (const P& s : shared)
                    atJoint = atJoint || dist(x, s) < kJoint;
                if (!atJoint)
                    return x;
            }
        }
    }
    return std::nullopt;
}

// The round-back example: a 20 in, 40-tooth blade.
SawData roundBackExample() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = RoundBack;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.TipClearance = 0.02;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;
    s.GulletDepth = 0.6;
    s.GulletBackRadius = 0.1;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.35;
    s.Gullet3rdRadius = 0.2;
    s.GulletWidth = 0.6;
    s.GulletBottomAngle = 10;
    return s;
}

// The tooth editor designs the tooth after every value it takes.
ToothGeometry designed(SawData& s) {
    ToothGeometry t;
    CalculateTooth(s, t);
    return t;
}

double arcSweep(const ToothArc& a) {
    return std::fmod(std::fmod(a.EndAngle - a.StartAngle, 360.0) + 360.0, 360.0);
}

struct Fixture : ::testing::Test {
    vantrel::testing::FakePlatform platform;
    AppSettings saved = Settings();
    Fixture() { Settings().DecimalPlaces = 5; }
    ~Fixture() override { Settings() = saved; }
};

using ToothCrossing = Fixture;

} // namespace

// The cases first seen in the tooth editor: hook and clearance both 45, or both 40, typed in
// either order, on the round-back example. The first turned the back-radius arc round the
// wrong way; both now give the same tooth, without the arc.
TEST_F(ToothCrossing, SteepHookAndClearanceInEitherOrder) {
    for (double angle : {45.0, 40.0}) {
        SawData hookFirst = roundBackExample();
        designed(hookFirst);
        hookFirst.HookAngle = angle;
        designed(hookFirst);
        hookFirst.ClearanceAngle = angle;
        const ToothGeometry a = designed(hookFirst);

        SawData clearanceFirst = roundBackExample();
        designed(clearanceFirst);
        clearanceFirst.ClearanceAngle = angle;
        designed(clearanceFirst);
        clearanceFirst.HookAngle = angle;
        designed(clearanceFirst);

        EntityList drawnA, drawnB;
        GenerateTeeth(hookFirst, drawnA, false, nullptr);
        GenerateTeeth(clearanceFirst, drawnB, false, nullptr);
        EXPECT_TRUE(drawnA == drawnB) << "angle " << angle;
        EXPECT_EQ(hookFirst.GulletBackRadius, clearanceFirst.GulletBackRadius) << "angle " << angle;
        EXPECT_EQ(hookFirst.GulletDepth, clearanceFirst.GulletDepth) << "angle " << angle;
        // No arc that sweeps round the corner the wrong way: no arc at all here.
        EXPECT_EQ(a.BackRadius.Radius, 0.0) << "angle " << angle;
    }
}

// A land that falls so steeply that it passes below the back line's start meets the gullet
// arc itself: the arc ends where the land meets it and the back line has no length.
TEST_F(ToothCrossing, LandBelowTheBackEndsOnTheGullet) {
    SawData s = roundBackExample();
    s.HookAngle = 0;
    s.ClearanceAngle = 25;
    const ToothGeometry t = designed(s);
    EXPECT_EQ(t.Back.X1, t.Back.X2);
    EXPECT_EQ(t.Back.Y1, t.Back.Y2);
    EXPECT_EQ(t.Clearance.X1, t.Back.X2);
    EXPECT_EQ(t.Clearance.Y1, t.Back.Y2);
    const double end = t.Gullet.EndAngle * kPi / 180;
    EXPECT_NEAR(t.Gullet.CenterX + t.Gullet.Radius * std::cos(end), t.Back.X1, 2e-5);
    EXPECT_NEAR(t.Gullet.CenterY + t.Gullet.Radius * std::sin(end), t.Back.Y1, 2e-5);
    // The land still falls at the clearance angle less the pitch angle.
    const double slope =
        std::atan2(t.Clearance.Y2 - t.Clearance.Y1, t.Clearance.X2 - t.Clearance.X1) * 180 / kPi;
    EXPECT_NEAR(slope, 25 - 9, 1e-3);
    EXPECT_GT(s.TotalGulletArea, 0.0);
}

// Every style with a back radius, with and without a seat, over hooks and clearances up to
// steep ones: the arc turns the way the corner turns by less than half a turn, and no outline
// of the teeth round the top crosses itself.
TEST_F(ToothCrossing, NoArcSweepsPastItsLinesAndNoOutlineCrossesItself) {
    for (std::int16_t style : {SquareBack, RoundBack, DoubleRadius, TripleRadius, FlatBottom}) {
        for (bool seat : {false, true}) {
            for (double hook = -10; hook <= 45; hook += 5) {
                // Steeper pairs leave this blade's land below its whole gullet, or no angle at
                // the tip: teeth that cannot be cut at all.
                for (double clearance = 0; clearance <= 45 && hook + clearance <= 70; clearance += 5) {
                    SawData s = roundBackExample();
                    s.ToothStyle = style;
                    s.HookAngle = hook;
                    s.ClearanceAngle = clearance;
                    if (style == SquareBack)
                        s.GulletBackRadius = 0;
                    if (seat) {
                        s.Seat = kOn;
                        s.SeatHeight = 0.1;
                        s.SeatWidth = 0.03;
                    }
                    std::ostringstream what;
                    what << "style " << style << " seat " << seat << " hook " << hook << " clearance "
                         << clearance;
                    const ToothGeometry t = designed(s);
                    if (t.BackRadius.Radius > 0) {
                        EXPECT_GT(arcSweep(t.BackRadius), 0.0) << what.str();
                        EXPECT_LT(arcSweep(t.BackRadius), 180.0) << what.str();
                    }
                    EntityList list;
                    GenerateToothWindow(s, list);
                    const std::optional<P> x = selfCrossing(list);
                    EXPECT_FALSE(x) << what.str() << ": crosses itself at (" << x->x << ", " << x->y << ")";
                }
            }
        }
    }
}

// A variable-pitch blade gives each tooth a land of its own, from a neighbour at its own pitch:
// each land that falls below its tooth's back is cut into that tooth's gullet, with and without
// a depth of its own, so no segment crosses itself and every end meets exactly one other.
TEST_F(ToothCrossing, NoVariablePitchSegmentCrossesItself) {
    for (std::int16_t style : {SquareBack, RoundBack, DoubleRadius, TripleRadius, FlatBottom}) {
        for (bool depths : {false, true}) {
            for (double hook = -10; hook <= 35; hook += 5) {
                for (double clearance = 0; clearance <= 30 && hook + clearance <= 55; clearance += 5) {
                    SawData s = roundBackExample();
                    s.ToothStyle = style;
                    s.HookAngle = hook;
                    s.ClearanceAngle = clearance;
                    if (style == SquareBack)
                        s.GulletBackRadius = 0;
                    s.General.VariablePitch = kOn;
                    s.General.VariableDepth = depths ? kOn : kOff;
                    s.General.TeethPerSegment = 4;
                    const double angles[] = {8, 9, 9.5, 9.5};
                    for (std::size_t i = 0; i < 4; ++i) {
                        s.General.SegmentAngle[i] = angles[i];
                        s.General.SegmentDepth[i] = 0.55 + 0.05 * double(i);
                    }
                    std::ostringstream what;
                    what << "style " << style << " depths " << depths << " hook " << hook << " clearance "
                         << clearance;
                    EntityList list;
                    GenerateToothWindow(s, list);
                    const std::optional<P> x = selfCrossing(list);
                    EXPECT_FALSE(x) << what.str() << ": crosses itself at (" << x->x << ", " << x->y << ")";
                }
            }
        }
    }
}
