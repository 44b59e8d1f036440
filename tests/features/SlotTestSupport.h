// Helpers for the slot tests: arc end points and a predicate for points that should meet.
#pragma once

#include "features/slots/SlotGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::testing {

// Rounded geometry meets within a few units of the fifth decimal.
constexpr double kMeet = 2e-4;

inline PlanePoint ArcPoint(const ToothArc& a, double angle) {
    const double r = angle * std::acos(-1.0) / 180;
    return {a.CenterX + a.Radius * std::cos(r), a.CenterY + a.Radius * std::sin(r)};
}
inline PlanePoint ArcStart(const ToothArc& a) {
    return ArcPoint(a, a.StartAngle);
}
inline PlanePoint ArcEnd(const ToothArc& a) {
    return ArcPoint(a, a.EndAngle);
}
inline PlanePoint P1(const ToothLine& l) {
    return {l.X1, l.Y1};
}
inline PlanePoint P2(const ToothLine& l) {
    return {l.X2, l.Y2};
}

inline ::testing::AssertionResult PointsMeet(const PlanePoint& a, const PlanePoint& b, double tol = kMeet) {
    const double d = std::hypot(a.X - b.X, a.Y - b.Y);
    if (d <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.X << ", " << a.Y << ") and (" << b.X << ", " << b.Y
                                         << ") are " << d << " apart, tolerance " << tol;
}

inline double DistanceFromOrigin(double x, double y) {
    return std::hypot(x, y);
}

} // namespace vantrel::testing
