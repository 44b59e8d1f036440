// Tooth 0 of every style: the passes of the design and its general steps.
#include "geometry/ToothDesign.h"

#include "geometry/ArithmeticFault.h"
#include "geometry/GulletArea.h"
#include "geometry/GulletDesign.h"
#include "geometry/Intersections.h"
#include "geometry/Precision.h"
#include "geometry/ToothPitch.h"
#include "geometry/Trig.h"
#include "platform/VectorState.h"

#include <cmath>

namespace vantrel {

using detail::normalizedOnce;
using detail::orKeep;

namespace {

double tipRadius(const SawData& saw) { return (saw.Diameter - saw.TipClearance) / 2.0; }

bool gulletDefined(const SawData& saw) {
    switch (saw.ToothStyle) {
    case DoubleRadius:
    case FlatBottom: return saw.Gullet1stRadius > 0 && saw.Gullet2ndRadius > 0;
    case TripleRadius:
        return saw.Gullet1stRadius > 0 && saw.Gullet2ndRadius > 0 && saw.Gullet3rdRadius > 0;
    default: return saw.GulletRadius > 0;
    }
}

bool multiRadius(std::int16_t style) { return style >= DoubleRadius && style <= FlatBottom; }

void moveArc(ToothArc& a, double dx, double dy) {
    a.CenterX = orKeep(a.CenterX + dx, a.CenterX);
    a.CenterY = orKeep(a.CenterY + dy, a.CenterY);
}

void moveLine(ToothLine& l, double dx, double dy) {
    l.X1 = orKeep(l.X1 + dx, l.X1);
    l.Y1 = orKeep(l.Y1 + dy, l.Y1);
    l.X2 = orKeep(l.X2 + dx, l.X2);
    l.Y2 = orKeep(l.Y2 + dy, l.Y2);
}

void adjustDepth(SawData& saw, ToothGeometry& t, double depth, bool moveBack) {
    const double Rt = tipRadius(saw);
    const double h = saw.HookAngle;
    double d0;
    switch (saw.ToothStyle) {
    case DoubleRadius:
    case FlatBottom: d0 = Rt - t.Gullet2.CenterY + t.Gullet2.Radius; break;
    case TripleRadius: d0 = Rt - t.Gullet3.CenterY + t.Gullet3.Radius; break;
    default: d0 = Rt - t.Gullet.CenterY + saw.GulletRadius; break;
    }
    const double a = depth - d0;
    if (!std::isfinite(a)) return;

    if (a > 0.0) {
        // Deepen: lengthen the face along the hook; the gullet moves with its lower end.
        const double dx = -TanSide(a, h);
        const double dy = -a;
        if (isOn(saw.Seat)) {
            t.FaceLower.X2 = orKeep(t.FaceLower.X2 + dx, t.FaceLower.X2);
            t.FaceLower.Y2 = orKeep(t.FaceLower.Y2 + dy, t.FaceLower.Y2);
        } else {
            t.Face.X2 = orKeep(t.Face.X2 + dx, t.Face.X2);
            t.Face.Y2 = orKeep(t.Face.Y2 + dy, t.Face.Y2);
            t.Seat = ToothLine{t.Face.X2, t.Face.Y2, t.Face.X2, t.Face.Y2};
            t.FaceLower = t.Seat;
        }
        switch (saw.ToothStyle) {
        case DoubleRadius:
            moveArc(t.Gullet1, dx, dy);
            moveArc(t.Gullet2, dx, dy);
            break;
        case TripleRadius:
            moveArc(t.Gullet1, dx, dy);
            moveArc(t.Gullet2, dx, dy);
            moveArc(t.Gullet3, dx, dy);
            break;
        case FlatBottom:
            moveArc(t.Gullet1, dx, dy);
            moveArc(t.Gullet2, dx, dy);
            moveLine(t.FlatBottom, dx, dy);
            break;
        default: moveArc(t.Gullet, dx, dy); break;
        }
        if (moveBack) moveLine(t.Back, dx, dy);
    } else if (a < 0.0 && !multiRadius(saw.ToothStyle)) {
        // Shallower: lift the arc by -a and shift it sideways so that it still passes
        // through the seat's end S (the face's end without a seat).
        const double b = -a;
        const PlanePoint S{t.Seat.X2, t.Seat.Y2};
        const PlanePoint C{t.Gullet.CenterX, t.Gullet.CenterY};
        const double R = t.Gullet.Radius;
        const double c = orKeep(S.Y - C.Y - b, 0.0);
        double L = 0.0;
        const double disc = R * R - c * c;
        if (disc >= 0.0) L = orKeep(std::sqrt(disc), 0.0);
        const double u = orKeep(L - (C.X - S.X), 0.0);
        t.Gullet.StartAngle = orKeep(
            t.Gullet.StartAngle + AtnDegrees(S.Y - C.Y, C.X - S.X) - AtnDegrees(c, L),
            t.Gullet.StartAngle);
        moveArc(t.Gullet, u, b);
        if (moveBack) moveLine(t.Back, u, b);
    }
}

// The back line as joined runs from the gullet against the direction it was built in: the
// land meets the back's line below the gullet's end.
bool backRunsBackward(const SawData& saw, const ToothGeometry& t) {
    const double hb = saw.HookAngle + saw.GulletBackAngle;
    const double run = (t.Back.X2 - t.Back.X1) * SinSide(1.0, hb) +
                       (t.Back.Y2 - t.Back.Y1) * CosSide(1.0, hb);
    return run < 0.0;
}

// The gullet arc that the back line leaves.
ToothArc& lastGulletArc(std::int16_t style, ToothGeometry& t) {
    switch (style) {
    case DoubleRadius:
    case FlatBottom: return t.Gullet2;
    case TripleRadius: return t.Gullet3;
    default: return t.Gullet;
    }
}

// A clearance land that falls so steeply that it passes below the back line's start grinds
// away the whole back and the top of the gullet: the land, from the neighbour's tip Q in the
// direction `toGullet` (degrees), ends where it first meets the gullet's last arc, the arc
// ends there too, and the back line shrinks to that point. A land that meets the arc nowhere
// on it is left as joined.
void endLandOnGullet(const SawData& saw, ToothGeometry& t, double toGullet) {
    ToothArc& arc = lastGulletArc(saw.ToothStyle, t);
    const double R = arc.Radius;
    const double ux = CosSide(1.0, toGullet), uy = SinSide(1.0, toGullet);
    const double fx = t.Clearance.X2 - arc.CenterX, fy = t.Clearance.Y2 - arc.CenterY;
    const double b = ux * fx + uy * fy;
    const double disc = b * b - (fx * fx + fy * fy - R * R);
    if (!(R > 0.0) || !(disc > 0.0)) return;
    const double s = -b - std::sqrt(disc);   // the nearer crossing: where the land enters
    if (!(s > 0.0)) return;
    const double x = t.Clearance.X2 + s * ux, y = t.Clearance.Y2 + s * uy;
    double at = std::atan2(y - arc.CenterY, x - arc.CenterX) * 180.0 / kPi;
    if (at < 0.0) at += 360.0;
    auto turn = [](double d) { return std::fmod(std::fmod(d, 360.0) + 360.0, 360.0); };
    const double span = turn(arc.EndAngle - arc.StartAngle);
    const double along = turn(at - arc.StartAngle);
    if (!(along > 0.0 && along < span) || !std::isfinite(x) || !std::isfinite(y)) return;
    arc.EndAngle = at;
    t.Back = ToothLine{x, y, x, y};
    t.Clearance.X1 = x;
    t.Clearance.Y1 = y;
}

bool hasBackRadius(std::int16_t style) {
    return style == RoundBack || style == DoubleRadius || style == TripleRadius ||
           style == FlatBottom;
}

} // namespace

void StartToothFace(SawData& saw, ToothGeometry& t) {
    const double Rt = tipRadius(saw);
    const double h = saw.HookAngle;
    t.Face.X1 = 0.0;
    t.Face.Y1 = orKeep(Rt, t.Face.Y1);
    if (isOn(saw.Seat)) {
        t.Face.X2 = 0.0 - SinSide(saw.SeatHeight, h);
        t.Face.Y2 = orKeep(Rt - CosSide(saw.SeatHeight, h), t.Face.Y2);
        t.Seat.X1 = t.Face.X2;
        t.Seat.Y1 = t.Face.Y2;
        t.Seat.X2 = orKeep(t.Seat.X1 + CosSide(saw.SeatWidth, h), t.Seat.X2);
        t.Seat.Y2 = orKeep(t.Seat.Y1 - SinSide(saw.SeatWidth, h), t.Seat.Y2);
    } else {
        // Without a seat the face starts half a gullet radius long; the depth adjustment
        // lengthens it.
        const double g = orKeep(saw.GulletRadius / 2.0, 0.0);
        t.Face.X2 = 0.0 - SinSide(g, h);
        t.Face.Y2 = orKeep(Rt - CosSide(g, h), t.Face.Y2);
        t.Seat = ToothLine{t.Face.X2, t.Face.Y2, t.Face.X2, t.Face.Y2};
    }
    t.FaceLower = ToothLine{t.Seat.X2, t.Seat.Y2, t.Seat.X2, t.Seat.Y2};
}

void AdjustGulletDepth(SawData& saw, ToothGeometry& t) { adjustDepth(saw, t, saw.GulletDepth, false); }

void AdjustGulletDepthTo(SawData& saw, ToothGeometry& t, double depth) {
    adjustDepth(saw, t, depth, true);
}

void CalculateClearanceLine(SawData& saw, ToothGeometry& t) {
    const int N = saw.NumTeeth;
    if (N < 1) return;
    const double P = 360.0 / N;
    const double Rt = tipRadius(saw);
    const double s = SinSide(Rt, P);
    const double k = CosSide(Rt, P);
    const PlanePoint Q{t.Face.X1 + s, t.Face.Y1 - (Rt - k)};   // the neighbour's tip
    t.Clearance.X2 = orKeep(Q.X, t.Clearance.X2);
    t.Clearance.Y2 = orKeep(Q.Y, t.Clearance.Y2);

    // Provisional lower end: only its slope matters to the join below.
    const double c = saw.ClearanceAngle;
    const double a = P - c;
    const double L = s - t.Gullet.Radius;
    t.Clearance.X1 = orKeep(Q.X - CosSide(L, a), t.Clearance.X1);
    if (P >= c) t.Clearance.Y1 = orKeep(Q.Y + SinSide(L, a), t.Clearance.Y1);
    else t.Clearance.Y1 = orKeep(Q.Y - SinSide(L, a), t.Clearance.Y1);

    const double angle1 = normalizedOnce(180.0 - a);
    const double angle2 = normalizedOnce(270.0 - (saw.HookAngle + saw.GulletBackAngle));
    ToothLine clearance = t.Clearance;
    ToothLine back = t.Back;
    AdjustLineEnd(clearance, angle1, back, angle2);
    t.Clearance = clearance;
    t.Back = back;
    if (backRunsBackward(saw, t)) endLandOnGullet(saw, t, angle1);

    CalculateGulletArea(t, saw);
}

void CalculateTooth(SawData& saw, ToothGeometry& t) {
    ClearVectorUpperState();
    const bool defined = gulletDefined(saw);
    const double pitchCap = 1.5 * ToothPitch(saw.Diameter, saw.NumTeeth);
    if (pitchCap < saw.GulletBackRadius) saw.GulletBackRadius = pitchCap;
    saw.ToothFaceLength = 0.0;

    // Each pass rebuilds the whole tooth; a back radius that does not fit is tried again
    // 0.025 smaller until it fits or is used up.
    for (int pass = 1;; ++pass) {
        bool done = true;
        StartToothFace(saw, t);
        if (!defined) break;
        CalculateGullet(saw, t);

        const std::int16_t style = saw.ToothStyle;
        if (style >= SquareBack && style <= FlatBottom) {
            t.Style = style;
            const double minDepth = MinGulletDepth(saw, t);
            if (minDepth > saw.GulletDepth) saw.GulletDepth = minDepth;
            // With variable depth the replication sets each tooth's depth.
            if (!isOn(saw.General.VariableDepth)) AdjustGulletDepth(saw, t);

            if (style == TripleRadius) BackLineFromGullet3(saw, t);
            else if (style == DoubleRadius || style == FlatBottom) BackLineFromGullet2(saw, t);
            else BackLineFromGullet(saw, t);

            if (style == ControlStyle) CalcRoundClear(saw, t);
            else CalculateClearanceLine(saw, t);

            if (hasBackRadius(style)) {
                const double r = saw.GulletBackRadius;
                if (r > 0.0) {
                    if (!BackRadiusFits(saw, t)) {
                        saw.GulletBackRadius = t.BackRadius.Radius - 0.025;
                        done = false;
                    }
                } else if (r == 0.0) {
                    t.BackRadius.Radius = 0.0;
                } else if (r < 0.0) {
                    saw.GulletBackRadius = 0.0;
                    done = false;
                }
            }
            if (LoopsActive) ApplyTipLoops(saw, t);
        }

        if (done) {
            const double len = PointDistance({t.Face.X1, t.Face.Y1}, {t.Face.X2, t.Face.Y2}) +
                               PointDistance({t.FaceLower.X1, t.FaceLower.Y1},
                                             {t.FaceLower.X2, t.FaceLower.Y2});
            saw.ToothFaceLength = RoundPlaces(len);
            saw.HasTooth = kOn;
            break;
        }
        // A radius that is huge against its 0.025 steps, or never fits, is given up; the
        // next pass designs the tooth without a back radius.
        if (pass >= kMaxToothDesignPasses - 1 || !std::isfinite(saw.GulletBackRadius))
            saw.GulletBackRadius = 0.0;
    }
    RoundToothGeometry(t, GeometryDecimalPlaces());
}

} // namespace vantrel
