// Shared arithmetic of the feature outlines: rounding to the configured places, bounded angle
// wrapping and small builders for the entities the feature generators emit.
#pragma once

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "geometry/Precision.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <cmath>
#include <initializer_list>

namespace vantrel::features {

// Every computed feature coordinate and angle is cut to the DecimalPlaces setting.
inline double Rd(double x) { return RoundPlaces(x); }

// Angles from saw files can be absurd; stepping them down by whole turns one at a time would
// never finish for 1e20. Far-out angles are first brought near the range by a remainder, which
// leaves ordinary angles to exactly the stepwise arithmetic the outlines are defined by.
inline double NearTurnRange(double a) {
    constexpr double kFar = 360.0 * 1024.0;
    if (std::isfinite(a) && a > kFar)
        a = 360.0 + std::fmod(a, 360.0);
    return a;
}

// While above 360, lose 360 and round again.
inline double WrapDownRounded(double a) {
    a = NearTurnRange(a);
    while (a > 360.0)
        a = Rd(a - 360.0);
    return a;
}

// While above 360, lose 360 (no rounding).
inline double WrapDownPlain(double a) {
    a = NearTurnRange(a);
    while (a > 360.0)
        a -= 360.0;
    return a;
}

// Brought once into 0..360: above 360 loses 360, else below 0 gains 360.
inline double WrapOnce(double a) {
    if (a > 360.0)
        return a - 360.0;
    if (a < 0.0)
        return a + 360.0;
    return a;
}

// A whole number of degrees, halves to the even neighbour (the default rounding mode).
inline double WholeDegrees(double a) { return std::nearbyint(a); }

inline PlanePoint Turned(double x, double y, double angle) {
    PlanePoint out{};
    RotatePoint(PlanePoint{x, y}, out, angle);
    return out;
}

inline DrawEntity MakeArcEntity(double cx, double cy, double radius, double start, double end) {
    return MakeArc(cx, cy, radius, start, end);
}

inline DrawEntity MakeArcEntity(const ToothArc& a) {
    return MakeArcEntity(a.CenterX, a.CenterY, a.Radius, a.StartAngle, a.EndAngle);
}

inline DrawEntity MakeLineEntity(double x1, double y1, double x4, double y4) {
    return MakeLine(x1, y1, x4, y4);
}

} // namespace vantrel::features
