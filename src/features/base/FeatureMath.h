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

// The start angle a set of pinholes or slots is placed from. A start beyond a turn has its
// whole turns taken off once (std::fmod is exact) before the steps of the set are added to it:
// added to a start of 1e18, a step of the set would change nothing, and every hole would stand
// on one spot. A start within a turn, or one that is no number, is taken as it is.
inline double StartWithinTurn(double start) {
    return std::isfinite(start) && std::fabs(start) > 360.0 ? std::fmod(start, 360.0) : start;
}

// Whether a set is placed from its kept start angle itself (StartWithinTurn leaves it as it is):
// only then does a placing that moves the start hand it back to the kept value.
inline bool PlacedFromKeptStart(double start) {
    return !(std::isfinite(start) && std::fabs(start) > 360.0);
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
