// The pieces an outline check works on: each drawn line, arc or circle of a list with its ends,
// its box and its sweep, and where two pieces meet.
#pragma once

#include "document/DrawEntity.h"
#include "geometry/Trig.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace vantrel::outline {

inline constexpr double kTwoPi = 2 * std::numbers::pi;

enum class PieceKind { Line, Arc, Circle };

// An axis-aligned box.
struct Box {
    double minX, minY, maxX, maxY;
};

struct Piece {
    int entity = 0;
    PieceKind kind = PieceKind::Line;
    PlanePoint a, b; // a line's ends, an arc's start and end points
    double cx = 0, cy = 0, r = 0;
    double start = 0, sweep = 0; // radians, start in [0, 2pi), sweep in (0, 2pi]
    Box box{};
    bool hasEnds() const { return kind != PieceKind::Circle; }
};

inline double Distance(const PlanePoint& p, const PlanePoint& q) {
    return std::hypot(p.X - q.X, p.Y - q.Y);
}

// An angle in radians brought into [0, 2pi).
inline double Wrap(double a) {
    // (Most angles asked lie within a turn either way of nought, where the remainder is the angle
    // itself and fmod, exact, gives it back: they are spared the call.)
    if (!(a > -kTwoPi && a < kTwoPi))
        a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// std::remainder(a, 2pi), bit for bit: the angle brought within half a turn of nought. (Most
// angles asked lie within three half turns of nought and are spared the call: within a half turn
// an angle is its own remainder, at a half turn exactly too, the quotient's tie going to the even
// nought; past it, short of three half turns, the quotient rounds to one and the angle less a turn
// is exact, lying within a factor of two of the turn, a nought taking the sign of the angle.)
inline double HalfTurnRemainder(double a) {
    constexpr double half = kTwoPi / 2, threeHalves = 3 * (kTwoPi / 2);
    if (std::fabs(a) <= half)
        return a;
    if (a > half && a < threeHalves)
        return a - kTwoPi;
    if (a < -half && a > -threeHalves)
        return -(-a - kTwoPi);
    return std::remainder(a, kTwoPi);
}

// The angle between two directions, 0 to pi.
inline double Between(double a, double b) {
    return std::fabs(std::remainder(a - b, kTwoPi));
}

// Whether the direction `angle` (radians) lies on the arc, `slack` radians either side.
inline bool OnArc(const Piece& p, double angle, double slack) {
    if (p.kind == PieceKind::Circle)
        return true;
    const double d = Wrap(angle - p.start);
    return d <= p.sweep + slack || d >= kTwoPi - slack;
}

// The direction (radians) in which a piece leaves one of its ends into itself.
double Leaving(const Piece& p, bool atStart);

// Whether every number the entity of kind `k` (a line, an arc or a circle) is drawn with is finite.
bool Finite(const DrawEntity& e, EntityKind k);

// The piece a finite LINE, ARC or CIRCLE draws; a line's box is set, an arc's is left to ArcBox.
Piece PieceOf(const DrawEntity& e, EntityKind k, int index);
Box ArcBox(const Piece& p);

// Whether the outline check measures piece `p` at the tolerance `tol`, or passes it over as of no
// length: a line whose ends lie within `tol` of each other, an arc of a radius or a length of
// `tol` or less.
bool LongEnough(const Piece& p, double tol);

// The point of a piece farthest from the centre of the blade, and the distance from the centre to
// its nearest point.
PlanePoint Farthest(const Piece& p);
double NearestToCentre(const Piece& p);

// A point on a piece: its start, or a circle's point at angle 0.
PlanePoint PointOn(const Piece& p);

// The distance from `q` to the nearest point of the piece.
double DistanceTo(const Piece& p, const PlanePoint& q);

// Adds to `out` the points where two pieces meet, each piece taken `tol` longer at its ends and
// `tol` wider: crossings, touches, and for pieces that overlap along a stretch longer than `tol`
// (on one line or one circle) a point in that stretch.
void Intersect(const Piece& p, const Piece& q, double tol, std::vector<PlanePoint>& out);

// Whether `inner` lies within `outer` grown by `tol`, and whether two boxes grown by `tol` stay
// apart.
bool BoxInside(const Box& inner, const Box& outer, double tol);
bool BoxesApart(const Box& p, const Box& q, double tol);

} // namespace vantrel::outline
