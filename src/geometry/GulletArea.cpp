// Minimum gullet depth, gullet areas, back-radius fit and tip loops.
#include "geometry/GulletArea.h"

#include "geometry/ArithmeticFault.h"
#include "geometry/Intersections.h"
#include "geometry/OutlineCheck.h"
#include "document/Settings.h"
#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

using detail::normalizedOnce;
using detail::orKeep;

namespace {

PlanePoint p1(const ToothLine& l) { return {l.X1, l.Y1}; }
PlanePoint p2(const ToothLine& l) { return {l.X2, l.Y2}; }

PlanePoint arcEnd(const ToothArc& a) {
    PlanePoint e{};
    PolarPoint(PlanePoint{a.CenterX, a.CenterY}, e, a.Radius, a.EndAngle);
    return e;
}

// Area of the segment between the arc and its chord from x to y.
double segmentOf(const ToothArc& arc, const PlanePoint& x, const PlanePoint& y) {
    const double incl = arc.EndAngle >= arc.StartAngle ? arc.EndAngle - arc.StartAngle
                                                       : arc.EndAngle + 360.0 - arc.StartAngle;
    return SegmentArea(ChordSegment{x.X, x.Y, y.X, y.Y, arc.Radius, incl});
}

double triangle(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
    TrianglePoints t{a, b, c};
    return TriangleArea(t);
}

} // namespace

double MinGulletDepth(const SawData& saw, const ToothGeometry& t) {
    const double Rt = TipRadius(saw);
    switch (t.Style) {
    case DoubleRadius:
    case FlatBottom: return orKeep(Rt - t.Gullet2.CenterY + t.Gullet2.Radius, 0.0);
    case TripleRadius: return orKeep(Rt - t.Gullet3.CenterY + t.Gullet3.Radius, 0.0);
    default: break;
    }
    const double d = orKeep(Rt - t.Gullet.CenterY + saw.GulletRadius, 0.0);
    if (!isOn(saw.Seat)) return d;
    // A seat tooth's arc may be lifted along the seat's corner; a hook below zero changes
    // the allowance by |h / 5| (more between -5 and 0, less below -5).
    const double h = saw.HookAngle;
    if (h >= 0.0) return orKeep(d - 0.95 * t.Gullet.Radius, d);
    const double div = std::fabs(h / 5.0);
    if (div == 0.0) return d;
    return orKeep(d - 0.95 * t.Gullet.Radius / div, d);
}

double LeastGulletDepth(const SawData& saw, const ToothGeometry& t) {
    const double least = MinGulletDepth(saw, t);
    if (!isOn(saw.Seat) || t.Style == DoubleRadius || t.Style == TripleRadius || t.Style == FlatBottom)
        return least;
    // Lifted further, the arc would no longer reach down to the seat's end.
    return std::max(least, orKeep(TipRadius(saw) - t.Seat.Y2, least));
}

void CalculateGulletArea(ToothGeometry& t, SawData& saw) {
    const double h = saw.HookAngle;
    const PlanePoint T = p1(t.Face);
    const PlanePoint G0 = p2(t.FaceLower);
    const PlanePoint B1 = p1(t.Back);
    const PlanePoint B2 = p2(t.Back);
    const PlanePoint S2 = p2(t.Seat);

    const double A1 = QuadArea(QuadPoints{T, G0, B1, B2});
    const double A2 = QuadArea(QuadPoints{T, S2, B1, B2});
    double A3;
    if (isOn(saw.Seat)) {
        A3 = triangle(p1(t.FaceLower), G0, B1);
    } else {
        const double m = PointDistance(T, p2(t.Face)) * 0.5;
        const PlanePoint M{t.Face.X2 + RoundPlaces(SinSide(m, h)),
                           t.Face.Y2 + RoundPlaces(CosSide(m, h))};   // middle of the face
        A3 = triangle(M, p2(t.Face), B1);
    }

    double total;
    switch (saw.ToothStyle) {
    case DoubleRadius: {
        const PlanePoint E1 = arcEnd(t.Gullet1);
        total = A1 + segmentOf(t.Gullet1, G0, E1) + segmentOf(t.Gullet2, E1, B1) +
                triangle(G0, E1, B1);
        break;
    }
    case TripleRadius: {
        const PlanePoint E1 = arcEnd(t.Gullet1);
        const PlanePoint E2 = arcEnd(t.Gullet2);
        PlanePoint S{};
        PolarPoint(PlanePoint{t.Gullet2.CenterX, t.Gullet2.CenterY}, S, t.Gullet2.Radius,
                   t.Gullet2.StartAngle);
        total = A1 + segmentOf(t.Gullet1, G0, E1) + segmentOf(t.Gullet2, E1, E2) +
                segmentOf(t.Gullet3, E2, B1) + QuadArea(QuadPoints{G0, S, E2, B1});
        break;
    }
    case FlatBottom: {
        const PlanePoint E1 = arcEnd(t.Gullet1);
        const PlanePoint E2 = arcEnd(t.Gullet2);
        total = A1 + segmentOf(t.Gullet1, G0, E1) + segmentOf(t.Gullet2, p2(t.FlatBottom), E2) +
                QuadArea(QuadPoints{G0, p1(t.FlatBottom), p2(t.FlatBottom), B1});
        break;
    }
    default:
        total = A1 + segmentOf(t.Gullet, G0, B1);
        break;
    }
    if (!std::isfinite(total)) total = 0.0;
    saw.TotalGulletArea = total;
    saw.AreaBelowTipActual = RoundPlaces((total - A2 + A3) * 1.1);
    t.Gullet.Extra = total;
}

bool BackRadiusFits(SawData& saw, ToothGeometry& t) {
    const int N = saw.NumTeeth;
    if (N <= 0) return false;
    const double r = saw.GulletBackRadius;
    const double hb = saw.HookAngle + saw.GulletBackAngle;
    const double a = 360.0 / N - saw.ClearanceAngle;

    // Both lines offset by r into the metal; the arc's centre is where the offsets cross.
    const double ox = SinSide(r, a), oy = CosSide(r, a);
    ToothLine oc{t.Clearance.X1 - ox, t.Clearance.Y1 - oy, t.Clearance.X2 - ox, t.Clearance.Y2 - oy};
    const double bx = CosSide(r, hb), by = SinSide(r, hb);
    ToothLine ob{t.Back.X1 + bx, t.Back.Y1 - by, t.Back.X2 + bx, t.Back.Y2 - by};
    const double angle1 = normalizedOnce(180.0 - a);
    const double angle2 = normalizedOnce(270.0 - hb);
    const bool joined = AdjustLineEnd(oc, angle1, ob, angle2) != 0;

    // Offset lines that cannot be joined leave no place for the arc: it does not fit, and the
    // design tries a smaller radius rather than draw an arc that meets neither line.
    bool fits = joined;
    if (joined) {
        t.Clearance.X1 = oc.X1 + ox;
        t.Clearance.Y1 = oc.Y1 + oy;
        t.Back.X2 = ob.X2 - bx;
        t.Back.Y2 = ob.Y2 + by;
        if (hb < 90.0 && t.Back.Y2 < t.Back.Y1) fits = false;   // the back would run downward
        if (t.Clearance.X2 < t.Clearance.X1) fits = false;      // the land would run backward
        const double minimum = isOn(saw.General.VariablePitch) ? 0.15 : 0.05;
        if (PointDistance(p1(t.Back), p2(t.Back)) < minimum) fits = false;
        if (PointDistance(p1(t.Clearance), p2(t.Clearance)) < minimum) fits = false;
        // The arc must round the corner the way the lines turn there, by less than a half
        // turn: where the land rises more steeply than the back the corner turns the other
        // way, and an arc from land to back would sweep nearly a full circle round past both
        // lines. Its touching points must also lie on the lines as they run, not behind them.
        const double sweep = std::fmod(std::fmod(90.0 - hb + a, 360.0) + 360.0, 360.0);
        if (!(sweep > 0.0 && sweep < 180.0)) fits = false;
        // An arc that leaves its lines no further than ShortestPiece() short of their corner
        // is too small to be cut: the radius steps down to none.
        if (!(TanSide(r, sweep / 2.0) > ShortestPiece())) fits = false;
        const double backRun = (t.Back.X2 - t.Back.X1) * SinSide(1.0, hb) +
                               (t.Back.Y2 - t.Back.Y1) * CosSide(1.0, hb);
        const double landRun = (t.Clearance.X2 - t.Clearance.X1) * CosSide(1.0, a) -
                               (t.Clearance.Y2 - t.Clearance.Y1) * SinSide(1.0, a);
        if (!(backRun > 0.0) || !(landRun > 0.0)) fits = false;
    }
    t.BackRadius.CenterX = oc.X1;
    t.BackRadius.CenterY = oc.Y1;
    t.BackRadius.Radius = r;
    t.BackRadius.StartAngle = 90.0 - a;
    t.BackRadius.EndAngle = 180.0 - hb;
    return fits;
}

void ApplyTipLoops(SawData& saw, ToothGeometry& t) {
    const double h = saw.HookAngle;
    const double c = saw.ClearanceAngle;
    const double w = 90.0 - h - c;   // the tooth's angle at the tip
    const int N = saw.NumTeeth;
    const double psi = N == 0 ? 0.0 : 360.0 - 360.0 / N;   // no teeth: the turn fails, stays 0
    const PlanePoint T = p1(t.Face);
    const double size = Settings().LoopSize;

    switch (Settings().LoopType) {
    case 1: {
        t.TipCorner.X1 = T.X;
        t.TipCorner.Y1 = T.Y;
        const double e = RoundPlaces(SideFromSines(size, w, (180.0 - w) / 2.0));
        t.LoopChamfer.X1 = RoundPlaces(T.X + CosSide(e, 90.0 - h));
        t.LoopChamfer.Y1 = RoundPlaces(T.Y + SinSide(e, 90.0 - h));
        const PlanePoint V{RoundPlaces(T.X + CosSide(e, c)), RoundPlaces(T.Y + SinSide(e, c))};
        t.Face.X1 = t.LoopChamfer.X1;
        t.Face.Y1 = t.LoopChamfer.Y1;
        t.LoopChamfer.X2 = t.TipCorner.X2 = V.X;
        t.LoopChamfer.Y2 = t.TipCorner.Y2 = V.Y;
        PlanePoint q{t.Clearance.X2, t.Clearance.Y2};
        RotatePoint(V, q, psi);
        t.Clearance.X2 = q.X;
        t.Clearance.Y2 = q.Y;
        break;
    }
    case 2: {
        t.TipCorner.X1 = T.X;
        t.TipCorner.Y1 = T.Y;
        const double rl = size / 2.0;
        const double d = CotSide(rl, w / 2.0);   // tip to each tangent point
        const double k = Hypotenuse(rl, d);
        t.LoopRadius.CenterX = RoundPlaces(T.X + CosSide(k, w / 2.0 + c));
        t.LoopRadius.CenterY = RoundPlaces(T.Y + SinSide(k, w / 2.0 + c));
        t.LoopRadius.Radius = size / 2.0;
        t.LoopRadius.StartAngle = 270.0 + c;
        t.LoopRadius.EndAngle = 180.0 - h;
        t.Face.X1 = RoundPlaces(T.X + CosSide(d, 90.0 - h));
        t.Face.Y1 = RoundPlaces(T.Y + SinSide(d, 90.0 - h));
        const PlanePoint W{RoundPlaces(T.X + CosSide(d, c)), RoundPlaces(T.Y + SinSide(d, c))};
        t.TipCorner.X2 = W.X;
        t.TipCorner.Y2 = W.Y;
        PlanePoint q{t.Clearance.X2, t.Clearance.Y2};
        RotatePoint(W, q, psi);
        t.Clearance.X2 = q.X;
        t.Clearance.Y2 = q.Y;
        break;
    }
    default:
        break;
    }
}

} // namespace vantrel
