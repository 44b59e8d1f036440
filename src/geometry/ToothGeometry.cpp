// The tip-loop switch of the tooth build and the rounding of a tooth record.
#include "geometry/ToothGeometry.h"

#include "document/Numbers.h"

#include <initializer_list>

namespace vantrel {

bool LoopsActive = false;

namespace {
// Rounds both end points, so a line whose ends were apart by less than half a unit of the last
// decimal can come out with equal ends.
void roundLine(ToothLine& l, int n) {
    l.X1 = RoundDecimals(l.X1, n);
    l.Y1 = RoundDecimals(l.Y1, n);
    l.X2 = RoundDecimals(l.X2, n);
    l.Y2 = RoundDecimals(l.Y2, n);
}
void roundArc(ToothArc& a, int n) {
    a.CenterX = RoundDecimals(a.CenterX, n);
    a.CenterY = RoundDecimals(a.CenterY, n);
    a.Radius = RoundDecimals(a.Radius, n);
    a.StartAngle = RoundDecimals(a.StartAngle, n);
    a.EndAngle = RoundDecimals(a.EndAngle, n);
}
} // namespace

void RoundToothGeometry(ToothGeometry& t, int n) {
    // Every line field of ToothGeometry is listed, including blank ones, which stay at 0.
    for (ToothLine* l : {&t.Face, &t.Seat, &t.FaceLower, &t.FlatBottom, &t.Back, &t.Clearance,
                         &t.LoopChamfer, &t.TipCorner, &t.ClipLine})
        roundLine(*l, n);
    // Angles are rounded as they stand and not brought back into 0..360, so with n = 6 an end
    // angle of 359.9999996 becomes 360.
    for (ToothArc* a : {&t.Gullet, &t.Gullet1, &t.Gullet2, &t.Gullet3, &t.BackRadius,
                        &t.RoundClear, &t.LoopRadius, &t.ClipArc})
        roundArc(*a, n);
}

} // namespace vantrel
