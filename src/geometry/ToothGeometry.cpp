// The tip-loop switch of the tooth build and the rounding of a tooth record.
#include "geometry/ToothGeometry.h"

#include "geometry/Precision.h"

#include <initializer_list>

namespace vantrel {

bool LoopsActive = false;

namespace {
void roundLine(ToothLine& l, int n) {
    l.X1 = RoundDecimalsTo(l.X1, n);
    l.Y1 = RoundDecimalsTo(l.Y1, n);
    l.X2 = RoundDecimalsTo(l.X2, n);
    l.Y2 = RoundDecimalsTo(l.Y2, n);
}
void roundArc(ToothArc& a, int n) {
    a.CenterX = RoundDecimalsTo(a.CenterX, n);
    a.CenterY = RoundDecimalsTo(a.CenterY, n);
    a.Radius = RoundDecimalsTo(a.Radius, n);
    a.StartAngle = RoundDecimalsTo(a.StartAngle, n);
    a.EndAngle = RoundDecimalsTo(a.EndAngle, n);
}
} // namespace

void RoundToothGeometry(ToothGeometry& t, int n) {
    for (ToothLine* l : {&t.Face, &t.Seat, &t.FaceLower, &t.FlatBottom, &t.Back, &t.Clearance,
                         &t.LoopChamfer, &t.TipCorner, &t.ClipLine})
        roundLine(*l, n);
    for (ToothArc* a : {&t.Gullet, &t.Gullet1, &t.Gullet2, &t.Gullet3, &t.BackRadius,
                        &t.RoundClear, &t.LoopRadius, &t.ClipArc})
        roundArc(*a, n);
}

} // namespace vantrel
