// The pieces of an outline: their ends, boxes and reach, and where two of them meet.
#include "geometry/OutlinePieces.h"

#include "geometry/OutlineRuns.h"

#include <algorithm>

namespace vantrel::outline {

namespace {

constexpr double kClosedSweep = kClosedSweepDegrees * kExactRadian;

// Both lines need a nonzero length, since lr and ls divide below. The test on denom compares the
// cross product of the two directions with their lengths, so it treats as parallel only lines
// whose angle has a sine of at most 1e-12, whatever their size.
void LineLine(const Piece& p, const Piece& q, double tol, std::vector<PlanePoint>& out) {
    const double rx = p.b.X - p.a.X, ry = p.b.Y - p.a.Y;
    const double sx = q.b.X - q.a.X, sy = q.b.Y - q.a.Y;
    const double lr = std::hypot(rx, ry), ls = std::hypot(sx, sy);
    const double denom = rx * sy - ry * sx;
    const double qpx = q.a.X - p.a.X, qpy = q.a.Y - p.a.Y;
    if (std::fabs(denom) <= 1e-12 * lr * ls) {
        // Parallel: they overlap when they lie on one line and share more than the tolerance.
        if (std::fabs(qpx * ry - qpy * rx) / lr > tol)
            return;
        // u0 and u1 are the distances along p, from p.a, to which q's two ends project. The shared
        // stretch is their span clipped to p's own [0, lr]. Example: p from (0,0) to (10,0) and q
        // from (8,0) to (15,0) give u0 8, u1 15, lo 8, hi 10. That is 2 over the tolerance, so m
        // is 0.9 and the point is (9,0).
        const double u0 = (qpx * rx + qpy * ry) / lr;
        const double u1 = ((q.b.X - p.a.X) * rx + (q.b.Y - p.a.Y) * ry) / lr;
        const double lo = std::max(0.0, std::min(u0, u1)), hi = std::min(lr, std::max(u0, u1));
        if (hi - lo > tol) {
            const double m = (lo + hi) / 2 / lr;
            out.push_back({p.a.X + m * rx, p.a.Y + m * ry});
        }
        return;
    }
    // t is the crossing's place along p and u its place along q, both from 0 at a to 1 at b. et
    // and eu turn the tolerance into those units. With lr 10 and tol 0.0001, et is 0.00001, so a
    // crossing up to 0.0001 past p's end still counts.
    const double t = (qpx * sy - qpy * sx) / denom;
    const double u = (qpx * ry - qpy * rx) / denom;
    const double et = tol / lr, eu = tol / ls;
    if (t >= -et && t <= 1 + et && u >= -eu && u <= 1 + eu)
        out.push_back({p.a.X + t * rx, p.a.Y + t * ry});
}

// t solves the quadratic for |line.a + t(d) - centre| = r, with a, b and c its coefficients. A
// negative disc means the line misses the circle.
void LineArc(const Piece& line, const Piece& arc, double tol, std::vector<PlanePoint>& out) {
    const double dx = line.b.X - line.a.X, dy = line.b.Y - line.a.Y;
    const double len = std::hypot(dx, dy);
    const double fx = line.a.X - arc.cx, fy = line.a.Y - arc.cy;
    const double a = dx * dx + dy * dy;
    const double b = 2 * (fx * dx + fy * dy);
    const double c = fx * fx + fy * fy - arc.r * arc.r;
    double disc = b * b - 4 * a * c;
    // A line that passes within the tolerance of the circle touches it.
    const double reach = (arc.r + tol) * (arc.r + tol) - arc.r * arc.r;
    // Moving c down by reach widens the circle to r + tol, so a line missing it by up to the
    // tolerance is kept. Its disc is then clamped to 0, which yields the line's nearest point to
    // the circle as a single touch.
    if (disc < -4 * a * reach)
        return;
    disc = std::max(disc, 0.0);
    const double root = std::sqrt(disc);
    // slack is the tolerance as an angle at this radius, so an arc also counts a point up to tol
    // of arc length past either end.
    const double et = tol / len, slack = tol / arc.r;
    for (const double t : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
        if (t < -et || t > 1 + et)
            continue;
        const PlanePoint x{line.a.X + t * dx, line.a.Y + t * dy};
        if (OnArc(arc, std::atan2(x.Y - arc.cy, x.X - arc.cx), slack))
            out.push_back(x);
        // A zero root gives two equal t, so the point is added once.
        if (root == 0)
            break;
    }
}

void ArcArc(const Piece& p, const Piece& q, double tol, std::vector<PlanePoint>& out) {
    const double dx = q.cx - p.cx, dy = q.cy - p.cy;
    const double d = std::hypot(dx, dy);
    // Centres and radii within the tolerance make one circle. The negative slack shrinks the other
    // arc by tol at each end. Each arc is then tested at its middle and at 2·tol in from each end.
    // Arcs that only meet end to end add nothing, and an overlap adds just its first point found,
    // at the middle of s.
    if (d <= tol && std::fabs(p.r - q.r) <= tol) {
        // One circle: the arcs overlap when either runs into the other by more than the tolerance.
        const double slack = -tol / p.r;
        for (const Piece* s : {&p, &q}) {
            const Piece& o = s == &p ? q : p;
            const double mid = s->start + s->sweep / 2;
            if (OnArc(o, mid, slack) || OnArc(o, s->start + tol / p.r * 2, slack) ||
                OnArc(o, s->start + s->sweep - tol / p.r * 2, slack)) {
                out.push_back({p.cx + p.r * std::cos(mid), p.cy + p.r * std::sin(mid)});
                return;
            }
        }
        return;
    }
    // No crossing is possible for concentric circles of different radii, for circles farther apart
    // than their radii allow, or for one circle lying inside the other.
    if (d <= tol || d > p.r + q.r + tol || d < std::fabs(p.r - q.r) - tol)
        return;
    // a is the distance from p's centre along the centre line to the common chord, and h is half
    // that chord, clamped for near-tangent circles. Example: r 5 about (0,0) and r 5 about (6,0)
    // give a 3, h 4, and points (3,4) and (3,-4).
    const double a = (p.r * p.r - q.r * q.r + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, p.r * p.r - a * a));
    const double mx = p.cx + a * dx / d, my = p.cy + a * dy / d;
    const double sp = tol / p.r, sq = tol / q.r;
    for (const double sign : {1.0, -1.0}) {
        const PlanePoint x{mx - sign * h * dy / d, my + sign * h * dx / d};
        if (OnArc(p, std::atan2(x.Y - p.cy, x.X - p.cx), sp) &&
            OnArc(q, std::atan2(x.Y - q.cy, x.X - q.cx), sq))
            out.push_back(x);
        if (h == 0)
            break;
    }
}

} // namespace

// A circle kind is treated as an arc with start 0 and a sweep of a full turn.
double Leaving(const Piece& p, bool atStart) {
    if (p.kind == PieceKind::Line) {
        const PlanePoint& from = atStart ? p.a : p.b;
        const PlanePoint& to = atStart ? p.b : p.a;
        return std::atan2(to.Y - from.Y, to.X - from.X);
    }
    // An arc runs counter-clockwise: at its start it turns a right angle on from the radius,
    // at its end it leaves backwards, a right angle back.
    return atStart ? p.start + kTwoPi / 4 : p.start + p.sweep - kTwoPi / 4;
}

bool Finite(const DrawEntity& e, EntityKind k) {
    if (k == EntityKind::Line)
        return std::isfinite(e.X1) && std::isfinite(e.Y1) && std::isfinite(e.X4) && std::isfinite(e.Y4);
    // Any kind other than Line is checked as an arc or circle. Only Arc also checks the two
    // angles.
    bool ok = std::isfinite(e.CenterX) && std::isfinite(e.CenterY) && std::isfinite(e.Radius);
    if (k == EntityKind::Arc)
        ok = ok && std::isfinite(e.StartAngle) && std::isfinite(e.EndAngle);
    return ok;
}

// The box starts as that of the two ends and grows by each axis point the arc passes, at 0, 90,
// 180 and 270 degrees. Example: a unit arc about the origin from 45 to 135 degrees passes 90, so
// maxY becomes 1.
Box ArcBox(const Piece& p) {
    Box b{std::min(p.a.X, p.b.X), std::min(p.a.Y, p.b.Y), std::max(p.a.X, p.b.X), std::max(p.a.Y, p.b.Y)};
    const double axes[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        if (p.kind == PieceKind::Circle || OnArc(p, i * kTwoPi / 4, 0)) {
            const double x = p.cx + p.r * axes[i][0], y = p.cy + p.r * axes[i][1];
            b.minX = std::min(b.minX, x);
            b.maxX = std::max(b.maxX, x);
            b.minY = std::min(b.minY, y);
            b.maxY = std::max(b.maxY, y);
        }
    }
    return b;
}

// The blade's centre is the origin here. Distance from the origin round a circle peaks at the
// point facing away from it, so an arc that misses that point reaches farthest at one of its ends.
PlanePoint Farthest(const Piece& p) {
    const PlanePoint far = std::hypot(p.a.X, p.a.Y) >= std::hypot(p.b.X, p.b.Y) ? p.a : p.b;
    if (p.kind == PieceKind::Line)
        return far;
    // An arc reaches farthest where it crosses the ray from the centre through its own centre.
    const double away = std::atan2(p.cy, p.cx);
    if (p.kind == PieceKind::Circle || OnArc(p, away, 0))
        return {p.cx + p.r * std::cos(away), p.cy + p.r * std::sin(away)};
    return far;
}

Piece PieceOf(const DrawEntity& e, EntityKind k, int index) {
    Piece p;
    p.entity = index;
    if (k == EntityKind::Line) {
        p.kind = PieceKind::Line;
        p.a = {e.X1, e.Y1};
        p.b = {e.X4, e.Y4};
        p.box = {std::min(e.X1, e.X4), std::min(e.Y1, e.Y4), std::max(e.X1, e.X4), std::max(e.Y1, e.Y4)};
        return p;
    }
    p.cx = e.CenterX;
    p.cy = e.CenterY;
    p.r = e.Radius;
    if (k == EntityKind::Circle) {
        p.kind = PieceKind::Circle;
        p.sweep = kTwoPi;
        // A point of the circle (its point at angle 0) stands for its ends, so that its box is
        // its own and not stretched to the blade's centre.
        p.a = p.b = {p.cx + p.r, p.cy};
        return p;
    }
    // Wrapping the sweep handles ends given before starts. Example: start 350 and end 10 degrees
    // give a turn of -340 degrees, which wraps to a sweep of 20 degrees. An end equal to its start
    // leaves a sweep of 0, which LongEnough rejects.
    const double turn = (e.EndAngle - e.StartAngle) * kExactRadian;
    p.start = Wrap(e.StartAngle * kExactRadian);
    p.sweep = Wrap(turn);
    // An end angle a whole number of turns past the start is a full circle.
    if (p.sweep == 0 && turn != 0)
        p.sweep = kTwoPi;
    // An arc near a full turn becomes a Circle kind but keeps its real end points in a and b.
    p.kind = p.sweep >= kClosedSweep ? PieceKind::Circle : PieceKind::Arc;
    p.a = {p.cx + p.r * std::cos(p.start), p.cy + p.r * std::sin(p.start)};
    p.b = {p.cx + p.r * std::cos(p.start + p.sweep), p.cy + p.r * std::sin(p.start + p.sweep)};
    return p;
}

double DistanceTo(const Piece& p, const PlanePoint& q) {
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        const double len2 = dx * dx + dy * dy;
        // The projection of q is clamped to the segment, and the line needs a nonzero length.
        const double t = std::clamp(((q.X - p.a.X) * dx + (q.Y - p.a.Y) * dy) / len2, 0.0, 1.0);
        return Distance(q, PlanePoint{p.a.X + t * dx, p.a.Y + t * dy});
    }
    const double angle = std::atan2(q.Y - p.cy, q.X - p.cx);
    // When the direction from the centre to q lies on the arc, the nearest point lies along the
    // radius; otherwise it is the nearer end.
    if (OnArc(p, angle, 0))
        return std::fabs(Distance(q, PlanePoint{p.cx, p.cy}) - p.r);
    return std::min(Distance(q, p.a), Distance(q, p.b));
}

void Intersect(const Piece& p, const Piece& q, double tol, std::vector<PlanePoint>& out) {
    // A line meeting an arc is always passed to LineArc with the line first. Circles take the arc
    // paths, where OnArc accepts every angle.
    if (p.kind == PieceKind::Line && q.kind == PieceKind::Line)
        LineLine(p, q, tol, out);
    else if (p.kind == PieceKind::Line)
        LineArc(p, q, tol, out);
    else if (q.kind == PieceKind::Line)
        LineArc(q, p, tol, out);
    else
        ArcArc(p, q, tol, out);
}

PlanePoint PointOn(const Piece& p) {
    return p.hasEnds() ? p.a : PlanePoint{p.cx + p.r, p.cy};
}

bool LongEnough(const Piece& p, double tol) {
    // (No line is shorter than either of its sides: a line with a side over the tolerance is not
    // measured.)
    if (p.kind == PieceKind::Line)
        return !(std::fabs(p.a.X - p.b.X) <= tol && std::fabs(p.a.Y - p.b.Y) <= tol && Distance(p.a, p.b) <= tol);
    // A piece is long enough only if its radius and its arc length r·sweep both exceed the
    // tolerance.
    return p.r > tol && !(p.r * p.sweep <= tol);
}

bool BoxInside(const Box& inner, const Box& outer, double tol) {
    return inner.minX >= outer.minX - tol && inner.maxX <= outer.maxX + tol &&
           inner.minY >= outer.minY - tol && inner.maxY <= outer.maxY + tol;
}

bool BoxesApart(const Box& p, const Box& q, double tol) {
    // False means the boxes come within tol of each other on both axes, so the pieces may meet.
    return p.maxX + tol < q.minX || q.maxX + tol < p.minX || p.maxY + tol < q.minY || q.maxY + tol < p.minY;
}

double NearestToCentre(const Piece& p) {
    if (p.kind == PieceKind::Line) {
        const double dx = p.b.X - p.a.X, dy = p.b.Y - p.a.Y;
        // t projects the origin onto the line, clamped to the segment.
        const double t = std::clamp(-(p.a.X * dx + p.a.Y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p.a.X + t * dx, p.a.Y + t * dy);
    }
    const double toward = std::atan2(-p.cy, -p.cx);
    const double d = std::hypot(p.cx, p.cy);
    // When the arc covers the direction from its centre toward the origin, |d - r| is the gap, and
    // it also covers an origin inside the circle. Example: a circle of radius 1 about (3,0) gives
    // 2.
    if (p.kind == PieceKind::Circle || OnArc(p, toward, 0))
        return std::fabs(d - p.r);
    return std::min(std::hypot(p.a.X, p.a.Y), std::hypot(p.b.X, p.b.Y));
}

} // namespace vantrel::outline
