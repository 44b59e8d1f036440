// Trigonometry in degrees and the small plane-geometry functions every outline is built from.
//
// Their arithmetic is deliberate: pi is the decimal constant below (not the full double),
// some intermediate values are rounded to DecimalPlaces, and degenerate input gives 0 rather
// than an error. Saved outlines depend on these exact digits.
#pragma once

#include "geometry/ArithmeticFault.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vantrel {

// The value of pi used in every conversion between degrees and radians of the outlines, the
// formulas and the printed pages; code that measures a drawn outline exactly takes the full
// double, std::numbers::pi, and writes neither out.
constexpr double kPi = 3.14159265358979;
// One degree in radians from the full double, for the code that measures a drawn outline.
inline constexpr double kExactRadian = std::numbers::pi / 180.0;

// A point of the drawing plane (inches, y up, the blade centre at the origin).
struct PlanePoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

using TrianglePoints = std::array<PlanePoint, 3>;
using QuadPoints = std::array<PlanePoint, 4>;

// The chord of a circular segment, the radius of its arc and the arc's included angle.
struct ChordSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Radius = 0;
    double Angle = 0;
};

inline double DegreesToRadians(double d) { return (d * kPi) / 180.0; }
double RadiansToDegrees(double r);

// Right-triangle helpers: a side times a function of an angle in degrees.
double SinSide(double a, double b);
double CosSide(double a, double b);
double TanSide(double a, double b);
double CotSide(double a, double b);               // 0 when tan(b) is 0
double Hypotenuse(double a, double b);
double LegFromHypotenuse(double c, double a);     // 0 when a*a > c*c
double AtnDegrees(double a, double b);            // atan(a/b) in degrees; 0 when b is 0

// Triangle solutions. Each gives 0 (AngleFromSides 90) for input that has no solution.
double AngleFromSides(double a, double b, double c);
double AngleFromSines(double a, double b, double C);
double SideFromSines(double q, double r, double s);

// Distance and direction between points, rounded to DecimalPlaces.
double PointDistance(const PlanePoint& P, const PlanePoint& Q);
double PointAngle(const PlanePoint& P, const PlanePoint& Q);
double PointAngleFrom(const PlanePoint& P, const PlanePoint& ignored, const PlanePoint& Q);

// Out := C + r (cos a, sin a), exact on the axes; a negative angle leaves Out unwritten.
// Inline: every turned point of every tooth of a blade goes through it.
inline void PolarPoint(const PlanePoint& C, PlanePoint& Out, double r, double a) {
    // Angles on the axes give exact coordinates; the others go through the quadrant's
    // reference angle. Callers pass angles from 0 upward; a negative one writes nothing.
    // CosSide(r, t) and SinSide(r, t) of the reference angle, their sine and cosine taken
    // together (the same values the two functions give one by one).
    auto sides = [r](double t) {
        const double rad = DegreesToRadians(t);
        return PlanePoint{detail::orKeep(std::cos(rad) * r, 0.0), detail::orKeep(std::sin(rad) * r, 0.0)};
    };
    PlanePoint o;
    if (a == 360.0) {
        o = {C.X + r, C.Y};
    } else if (a > 270.0) {
        const PlanePoint cs = sides(360.0 - a);
        o = {C.X + cs.X, C.Y - cs.Y};
    } else if (a == 270.0) {
        o = {C.X, C.Y - r};
    } else if (a > 180.0) {
        const PlanePoint cs = sides(a - 180.0);
        o = {C.X - cs.X, C.Y - cs.Y};
    } else if (a == 180.0) {
        o = {C.X - r, C.Y};
    } else if (a > 90.0) {
        const PlanePoint cs = sides(180.0 - a);
        o = {C.X - cs.X, C.Y + cs.Y};
    } else if (a == 90.0) {
        o = {C.X, C.Y + r};
    } else if (a > 0.0) {
        const PlanePoint cs = sides(a);
        o = {C.X + cs.X, C.Y + cs.Y};
    } else if (a == 0.0) {
        o = {C.X + r, C.Y};
    } else {
        return;
    }
    Out.X = detail::orKeep(o.X, Out.X);
    Out.Y = detail::orKeep(o.Y, Out.Y);
}

// Out := P turned about the origin by a degrees, through its rounded distance and direction.
void RotatePoint(const PlanePoint& P, PlanePoint& Out, double a);
// A point's direction and distance from the origin as RotatePoint measures them, so that a point
// turned by many angles is measured once: RotateMeasured(MeasureFromOrigin(P), Out, a) is
// RotatePoint(P, Out, a).
struct OriginMeasure {
    double Angle = 0;
    double Distance = 0;
};
OriginMeasure MeasureFromOrigin(const PlanePoint& P);
void RotateMeasured(const OriginMeasure& m, PlanePoint& Out, double a);
// Brings a into 0..360 in place (360 itself stays 360); a non-finite angle becomes 0.
void NormalizeAngle(double& a);
// a taken by whole turns into 0..360, unrounded: the remainder, a turn added when it is negative
// (so a hair below 0 gives 360).
inline double WrapDegrees(double a) {
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Signed area, positive counter-clockwise. TriangleArea turns and rounds the points it is given.
double TriangleArea(TrianglePoints& T);
double QuadArea(const QuadPoints& Q);
double SegmentArea(const ChordSegment& S);

} // namespace vantrel
