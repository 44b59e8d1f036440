// Trigonometry in degrees and plane geometry. A computation that fails (division by zero,
// square root of a negative, overflow) leaves its target at its previous value, which for
// results is 0: degenerate geometry gives 0, never inf or NaN.
#include "geometry/Trig.h"

#include "geometry/ArithmeticFault.h"
#include "geometry/Precision.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrel {

using detail::orKeep;

double RadiansToDegrees(double r) { return (r * 180.0) / kPi; }

double SinSide(double a, double b) { return orKeep(std::sin(DegreesToRadians(b)) * a, 0.0); }
double CosSide(double a, double b) { return orKeep(std::cos(DegreesToRadians(b)) * a, 0.0); }
double TanSide(double a, double b) { return orKeep(std::tan(DegreesToRadians(b)) * a, 0.0); }

double CotSide(double a, double b) {
    const double t = std::tan(DegreesToRadians(b));
    if (t == 0.0) return 0.0;
    return orKeep((1.0 / t) * a, 0.0);
}

double Hypotenuse(double a, double b) { return orKeep(std::sqrt(a * a + b * b), 0.0); }

double LegFromHypotenuse(double c, double a) {
    const double s = c * c - a * a;
    if (!(s >= 0.0)) return 0.0;
    return orKeep(std::sqrt(s), 0.0);
}

double AtnDegrees(double a, double b) {
    if (b == 0.0) return 0.0;
    const double q = a / b;
    if (!std::isfinite(q)) return 0.0;
    return orKeep(RadiansToDegrees(std::atan(q)), 0.0);
}

double AngleFromSides(double a, double b, double c) {
    // Law of cosines. When b or c is 0 the cosine stays 0 and the angle is 90 (with this pi,
    // 90.00000000000009); a cosine of 1, -1 or beyond gives 0.
    double x = 0.0;
    const double den = 2.0 * b * c;
    if (den != 0.0) x = orKeep((b * b + c * c - a * a) / den, 0.0);
    const double s = 1.0 - x * x;
    if (!(s > 0.0)) return 0.0;
    const double rad = std::atan(-x / std::sqrt(s)) + 2.0 * std::atan(1.0);
    return orKeep(RadiansToDegrees(rad), 0.0);
}

double AngleFromSines(double a, double b, double C) {
    double x = 0.0;
    if (a != 0.0) x = orKeep(std::sin(DegreesToRadians(C)) * b / a, 0.0);
    const double s = 1.0 - x * x;
    if (!(s > 0.0)) return 0.0;
    return orKeep(RadiansToDegrees(std::atan(x / std::sqrt(s))), 0.0);
}

double SideFromSines(double q, double r, double s) {
    const double d = std::sin(DegreesToRadians(r));
    if (d == 0.0) return 0.0;
    return orKeep(std::sin(DegreesToRadians(s)) * q / d, 0.0);
}

double PointDistance(const PlanePoint& P, const PlanePoint& Q) {
    return RoundPlaces(Hypotenuse(std::fabs(P.X - Q.X), std::fabs(P.Y - Q.Y)));
}

double PointAngle(const PlanePoint& P, const PlanePoint& Q) {
    if (Q.X == P.X && Q.Y > P.Y) return 90.0;
    if (Q.X == P.X && Q.Y < P.Y) return 270.0;
    if (Q.X > P.X && Q.Y == P.Y) return 0.0;
    if (Q.X < P.X && Q.Y == P.Y) return 180.0;
    // Both differences are rounded first, so a difference below half a unit of the last
    // kept decimal counts as 0 and AtnDegrees then gives 0 (the result 0, 180 or 360).
    const double dy = RoundPlaces(std::fabs(P.Y - Q.Y));
    const double dx = RoundPlaces(std::fabs(P.X - Q.X));
    const double t = AtnDegrees(dy, dx);
    double ang = 0.0;
    if (Q.X > P.X && Q.Y > P.Y) ang = t;
    else if (Q.X > P.X && Q.Y < P.Y) ang = 360.0 - t;
    else if (Q.X < P.X && Q.Y > P.Y) ang = 180.0 - t;
    else if (Q.X < P.X && Q.Y < P.Y) ang = 180.0 + t;
    return RoundPlaces(ang);
}

double PointAngleFrom(const PlanePoint& P, const PlanePoint& /*ignored*/, const PlanePoint& Q) {
    return PointAngle(P, Q);
}

void RotatePoint(const PlanePoint& P, PlanePoint& Out, double a) {
    RotateMeasured(MeasureFromOrigin(P), Out, a);
}

OriginMeasure MeasureFromOrigin(const PlanePoint& P) {
    const PlanePoint origin{};
    return OriginMeasure{PointAngle(origin, P), PointDistance(origin, P)};
}

void RotateMeasured(const OriginMeasure& m, PlanePoint& Out, double a) {
    double t = m.Angle + a;
    NormalizeAngle(t);
    PolarPoint(PlanePoint{}, Out, m.Distance, t);
}

void NormalizeAngle(double& a) {
    if (!std::isfinite(a)) {
        a = 0.0;
        return;
    }
    if (a > 360.0) {
        // Whole turns counted with halves to even, taken off as a 32-bit product; an angle
        // too large for that is reduced with fmod instead of being given up.
        constexpr double kMaxLong = std::numeric_limits<std::int32_t>::max();
        const double k = std::nearbyint((a - 180.0) / 360.0);
        double reduced;
        if (k <= kMaxLong && 360.0 * k <= kMaxLong)
            reduced = a - 360.0 * k;
        else
            reduced = std::fmod(a, 360.0);
        a = RoundPlaces(reduced);
        if (a == 360.0) a = 0.0;
    } else if (a < 0.0) {
        // Turns are added one at a time, as the saved outlines were computed. An angle that
        // 4096 turns cannot bring to 0 goes straight to the remainder, which is what the turns
        // give (each addition is exact down there), without thousands of additions per point.
        constexpr double kTurnsAdded = 4096.0 * 360.0;
        if (a >= -kTurnsAdded) {
            while (a < 0.0) a += 360.0;
        } else {
            a = std::fmod(a, 360.0);
            if (a < 0.0) a += 360.0;
            a += 0.0;
        }
    }
}

double TriangleArea(TrianglePoints& T) {
    // Turn the triangle so that P2 -> P0 runs along +x; the area is then base times height.
    const double ang = PointAngle(T[2], T[0]);
    double rot = 360.0 - ang;
    if (rot >= 360.0) rot -= 360.0;
    else if (rot < 0.0) rot += 360.0;
    for (PlanePoint& p : T) {
        RotatePoint(p, p, rot);
        p.X = RoundPlaces(p.X);
        p.Y = RoundPlaces(p.Y);
    }
    return RoundPlaces(orKeep((T[0].X - T[2].X) * (T[1].Y - T[2].Y) / 2.0, 0.0));
}

double QuadArea(const QuadPoints& Q) {
    TrianglePoints a{Q[0], Q[1], Q[2]};
    TrianglePoints b{Q[0], Q[2], Q[3]};
    const double first = TriangleArea(a);
    return orKeep(first + TriangleArea(b), 0.0);
}

double SegmentArea(const ChordSegment& S) {
    const double R = RoundPlaces(S.Radius);
    const double A = RoundPlaces(S.Angle);
    const double c = PointDistance(PlanePoint{S.X2, S.Y2}, PlanePoint{S.X1, S.Y1});
    // 0.01745 per degree, not pi/180: the areas shown and printed are computed with it.
    const double L = RoundPlaces(orKeep(R * A * 0.01745, 0.0));
    double h = 0.0;
    const double disc = 4.0 * R * R - c * c;
    if (disc >= 0.0) h = RoundPlaces(orKeep(R - 0.5 * std::sqrt(disc), 0.0));
    return RoundPlaces(orKeep(((R * L) - (R - h) * c) * 0.5, 0.0));
}

} // namespace vantrel
