// Tooth 0 of every style: the passes of the design and its general steps.
#include "geometry/ToothDesign.h"

#include "document/Settings.h"
#include "geometry/ArithmeticFault.h"
#include "geometry/GulletArea.h"
#include "geometry/GulletDesign.h"
#include "geometry/Intersections.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/ToothPitch.h"
#include "geometry/Trig.h"
#include "platform/VectorState.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantrel {

using detail::normalizedOnce;
using detail::orKeep;

namespace {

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
    const double Rt = TipRadius(saw);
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
bool backRunsBackward(const SawData& saw, const ToothGeometry& t, double turned = 0.0) {
    const double hb = saw.HookAngle + saw.GulletBackAngle - turned;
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
// on it is left as joined; returns whether the land was cut.
bool endLandOnGullet(const SawData& saw, ToothGeometry& t, double toGullet) {
    ToothArc& arc = lastGulletArc(saw.ToothStyle, t);
    const double R = arc.Radius;
    const double ux = CosSide(1.0, toGullet), uy = SinSide(1.0, toGullet);
    const double fx = t.Clearance.X2 - arc.CenterX, fy = t.Clearance.Y2 - arc.CenterY;
    const double b = ux * fx + uy * fy;
    const double disc = b * b - (fx * fx + fy * fy - R * R);
    if (!(R > 0.0) || !(disc > 0.0)) return false;
    const double s = -b - std::sqrt(disc);   // the nearer crossing: where the land enters
    if (!(s > 0.0)) return false;
    const double x = t.Clearance.X2 + s * ux, y = t.Clearance.Y2 + s * uy;
    double at = std::atan2(y - arc.CenterY, x - arc.CenterX) * 180.0 / kPi;
    if (at < 0.0) at += 360.0;
    auto turn = [](double d) { return std::fmod(std::fmod(d, 360.0) + 360.0, 360.0); };
    const double span = turn(arc.EndAngle - arc.StartAngle);
    const double along = turn(at - arc.StartAngle);
    if (!(along > 0.0 && along < span) || !std::isfinite(x) || !std::isfinite(y)) return false;
    arc.EndAngle = at;
    t.Back = ToothLine{x, y, x, y};
    t.Clearance.X1 = x;
    t.Clearance.Y1 = y;
    return true;
}

// One point of a chain of lines: every end that lies there.
struct ChainPoint {
    std::vector<double*> x, y;
    double X() const { return *x.front(); }
    double Y() const { return *y.front(); }
    void moveTo(const ChainPoint& p) {
        for (double* v : x) *v = p.X();
        for (double* v : y) *v = p.Y();
    }
    bool at(const ChainPoint& p) const { return X() == p.X() && Y() == p.Y(); }
};

double apart(const ChainPoint& a, const ChainPoint& b) { return std::hypot(b.X() - a.X(), b.Y() - a.Y()); }

// Closes the short lines of a chain whose first and last points stay where they are (a tip, an
// arc's end): from the last line back, a short line's first point moves onto its second; a
// short first line brings its second point, with the points already moved onto it, back to the
// first.
void closeChain(std::vector<ChainPoint>& p, double shortest) {
    const std::size_t n = p.size() - 1;
    auto isShortBetween = [&](std::size_t i) {
        const double d = apart(p[i], p[i + 1]);
        return d > 0.0 && d <= shortest;
    };
    for (std::size_t i = n - 1; i >= 1; --i)
        if (isShortBetween(i)) p[i].moveTo(p[i + 1]);
    if (n >= 2 && isShortBetween(0)) {
        std::size_t last = 1;
        while (last + 1 < n && p[last + 1].at(p[1])) ++last;
        for (std::size_t i = last; i >= 1; --i) p[i].moveTo(p[0]);
    }
}

// Where the lines through a and b meet; false when they are parallel.
bool cornerOf(const ToothLine& a, const ToothLine& b, PlanePoint& at) {
    const double rx = a.X2 - a.X1, ry = a.Y2 - a.Y1, sx = b.X2 - b.X1, sy = b.Y2 - b.Y1;
    const double den = rx * sy - ry * sx;
    if (!(std::fabs(den) > 0.0)) return false;
    const double t = ((b.X1 - a.X1) * sy - (b.Y1 - a.Y1) * sx) / den;
    at = PlanePoint{a.X1 + t * rx, a.Y1 + t * ry};
    return std::isfinite(at.X) && std::isfinite(at.Y);
}

bool hasBackRadius(std::int16_t style) {
    return style == RoundBack || style == DoubleRadius || style == TripleRadius ||
           style == FlatBottom;
}

} // namespace

void StartToothFace(SawData& saw, ToothGeometry& t) {
    const double Rt = TipRadius(saw);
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

bool CutLandIntoGullet(const SawData& saw, ToothGeometry& t, double turned) {
    if (!backRunsBackward(saw, t, turned))
        return false;
    const double toGullet =
        PointAngle(PlanePoint{t.Clearance.X2, t.Clearance.Y2}, PlanePoint{t.Clearance.X1, t.Clearance.Y1});
    if (!endLandOnGullet(saw, t, toGullet))
        return false;
    t.BackRadius.Radius = 0.0;
    return true;
}

void CloseShortPieces(std::int16_t style, ToothGeometry& t, bool withLand) {
    const double shortest = ShortestPiece();
    // From the tip (or its loop) down the face, the seat and the face below it to the gullet.
    std::vector<ChainPoint> upper{{{&t.Face.X1}, {&t.Face.Y1}},
                                  {{&t.Face.X2, &t.Seat.X1}, {&t.Face.Y2, &t.Seat.Y1}},
                                  {{&t.Seat.X2, &t.FaceLower.X1}, {&t.Seat.Y2, &t.FaceLower.Y1}},
                                  {{&t.FaceLower.X2}, {&t.FaceLower.Y2}}};
    closeChain(upper, shortest);
    if (style == ControlStyle || !withLand) return;   // a Control Style back ends on the round clearance
    // A back-radius arc whose touching points lie within the shortest piece of the lines' corner
    // is too small to be cut: the back and the land meet at their corner.
    if (t.BackRadius.Radius > 0.0) {
        const double sweep = std::fmod(std::fmod(t.BackRadius.EndAngle - t.BackRadius.StartAngle, 360.0) + 360.0,
                                       360.0);
        PlanePoint corner{};
        if (sweep < 180.0 && TanSide(t.BackRadius.Radius, sweep / 2.0) <= shortest &&
            cornerOf(t.Back, t.Clearance, corner)) {
            t.BackRadius.Radius = 0.0;
            t.Back.X2 = t.Clearance.X1 = corner.X;
            t.Back.Y2 = t.Clearance.Y1 = corner.Y;
        }
    }
    if (t.BackRadius.Radius > 0.0) return;
    // From the gullet's end up the back and along the land to the next tip.
    std::vector<ChainPoint> lower{{{&t.Back.X1}, {&t.Back.Y1}},
                                  {{&t.Back.X2, &t.Clearance.X1}, {&t.Back.Y2, &t.Clearance.Y1}},
                                  {{&t.Clearance.X2}, {&t.Clearance.Y2}}};
    closeChain(lower, shortest);
}

bool LandBelowGullet(const SawData& saw, const ToothGeometry& t) {
    return saw.ToothStyle != ControlStyle && backRunsBackward(saw, t);
}

void CalculateClearanceLine(SawData& saw, ToothGeometry& t) {
    const int N = saw.NumTeeth;
    if (N < 1) return;
    const double P = 360.0 / N;
    const double Rt = TipRadius(saw);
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
    // On a variable-pitch saw each tooth of the blade has a land of its own (and, with variable
    // depth, a gullet of its own): each is cut as the blade is built, not this one.
    if (!isOn(saw.General.VariablePitch) && backRunsBackward(saw, t)) endLandOnGullet(saw, t, angle1);

    CalculateGulletArea(t, saw);
}

namespace {

// Bitwise sameness, so that -0 and 0 or two NaNs are told apart as the arithmetic would.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameLine(const ToothLine& a, const ToothLine& b) {
    return sameBits(a.X1, b.X1) && sameBits(a.Y1, b.Y1) && sameBits(a.X2, b.X2) && sameBits(a.Y2, b.Y2);
}

bool sameArc(const ToothArc& a, const ToothArc& b) {
    return sameBits(a.CenterX, b.CenterX) && sameBits(a.CenterY, b.CenterY) &&
           sameBits(a.Radius, b.Radius) && sameBits(a.StartAngle, b.StartAngle) &&
           sameBits(a.EndAngle, b.EndAngle) && sameBits(a.Extra, b.Extra);
}

// The tooth as a pass builds it up to the fit. The back-radius arc is left out: only the fit
// writes it, and no step before the fit reads it.
bool sameToothBeforeFit(const ToothGeometry& a, const ToothGeometry& b) {
    return a.Style == b.Style && sameLine(a.Face, b.Face) && sameLine(a.Seat, b.Seat) &&
           sameLine(a.FaceLower, b.FaceLower) && sameArc(a.Gullet, b.Gullet) &&
           sameArc(a.Gullet1, b.Gullet1) && sameArc(a.Gullet2, b.Gullet2) &&
           sameArc(a.Gullet3, b.Gullet3) && sameLine(a.FlatBottom, b.FlatBottom) &&
           sameLine(a.Back, b.Back) &&
           sameLine(a.Clearance, b.Clearance) && sameArc(a.RoundClear, b.RoundClear) &&
           sameLine(a.LoopChamfer, b.LoopChamfer) && sameArc(a.LoopRadius, b.LoopRadius) &&
           sameLine(a.TipCorner, b.TipCorner) && sameLine(a.ClipLine, b.ClipLine) &&
           sameArc(a.ClipArc, b.ClipArc);
}

// The saw fields a pass writes before the back-radius fit.
bool samePassValues(const SawData& a, const SawData& b) {
    return sameBits(a.GulletDepth, b.GulletDepth) && sameBits(a.Gullet1stRadius, b.Gullet1stRadius) &&
           sameBits(a.Gullet2ndRadius, b.Gullet2ndRadius) &&
           sameBits(a.Gullet3rdRadius, b.Gullet3rdRadius) && sameBits(a.GulletWidth, b.GulletWidth) &&
           sameBits(a.GulletBottomAngle, b.GulletBottomAngle) &&
           sameBits(a.TotalGulletArea, b.TotalGulletArea) &&
           sameBits(a.AreaBelowTipActual, b.AreaBelowTipActual);
}

// The back-radius search without rebuilding the tooth for every radius.
//
// A pass rebuilds the tooth from the saw's values, and the back radius is the only one of them
// the search changes, so every pass builds the same tooth up to the fit. After the first failed
// fit the following radii (the same 0.025 steps, subtracted as the passes subtract them) are
// tried on copies of that tooth, and the design jumps to the pass of the first radius that
// fits, or of the last one tried before the radius is used up or given up. That pass runs in
// full; when the tooth it builds up to the fit is not the tooth the copies were taken of, the
// design goes back to where it jumped from and tries every radius in a full pass.
class BackRadiusSearch {
public:
    explicit BackRadiusSearch(bool enabled) : enabled_(enabled) {}

    // Before the fit of pass `pass`: keeps the tooth as built so far, and checks it after a jump.
    // False when the jump must be undone (the caller then calls undo()).
    bool beforeFit(const SawData& saw, const ToothGeometry& t, int pass) {
        if (!enabled_) return true;
        if (jumpedTo_ == pass) {
            enabled_ = false;   // one jump per design
            return sameToothBeforeFit(t, built_) && samePassValues(saw, builtSaw_);
        }
        if (jumpedTo_ == 0) {
            built_ = t;
            builtSaw_ = saw;
            builtPass_ = pass;
        }
        return true;
    }

    // After pass `pass` failed its fit and the saw holds the next radius: may move the design
    // on to a later pass, changing the saw's radius and `pass`.
    void afterFailedFit(SawData& saw, ToothGeometry& t, int& pass) {
        if (!enabled_ || jumpedTo_ != 0 || builtPass_ != pass) return;
        double r = saw.GulletBackRadius;
        int next = pass + 1;
        double lastTried = 0.0;
        int lastPass = 0;
        // The pass `next` tries r; pass kMaxToothDesignPasses - 1 is the last to try a radius.
        while (std::isfinite(r) && r > 0.0 && next <= kMaxToothDesignPasses - 1) {
            ToothGeometry w = built_;
            SawData s = builtSaw_;
            s.GulletBackRadius = r;
            if (BackRadiusFits(s, w)) {
                lastTried = r;
                lastPass = next;
                break;
            }
            lastTried = r;
            lastPass = next;
            r = w.BackRadius.Radius - 0.025;
            ++next;
        }
        if (lastPass <= pass + 1) return;   // the next pass is the one to run anyway
        resumeSaw_ = saw;
        resumeTooth_ = t;
        resumePass_ = pass;
        saw.GulletBackRadius = lastTried;
        pass = lastPass - 1;
        jumpedTo_ = lastPass;
    }

    void undo(SawData& saw, ToothGeometry& t, int& pass) {
        saw = resumeSaw_;
        t = resumeTooth_;
        pass = resumePass_;
    }

private:
    bool enabled_;
    int jumpedTo_ = 0;
    int builtPass_ = 0;
    ToothGeometry built_{};
    SawData builtSaw_{};
    SawData resumeSaw_{};
    ToothGeometry resumeTooth_{};
    int resumePass_ = 0;
};

// The design itself; `told` is set when it told the user of a fault on the way.
void designToothNow(SawData& saw, ToothGeometry& t, bool searchAhead, bool& told) {
    ClearVectorUpperState();
    const bool defined = gulletDefined(saw);
    const double pitchCap = 1.5 * ToothPitch(saw.Diameter, saw.NumTeeth);
    if (pitchCap < saw.GulletBackRadius) saw.GulletBackRadius = pitchCap;
    saw.ToothFaceLength = 0.0;

    // Each pass rebuilds the whole tooth; a back radius that does not fit is tried again
    // 0.025 smaller until it fits or is used up.
    BackRadiusSearch search(searchAhead);
    for (int pass = 1;; ++pass) {
        bool done = true;
        bool fitFailed = false;
        StartToothFace(saw, t);
        if (!defined) break;
        CalculateGullet(saw, t);

        const std::int16_t style = saw.ToothStyle;
        if (style >= SquareBack && style <= FlatBottom) {
            t.Style = style;
            const double minDepth = LeastGulletDepth(saw, t);
            if (minDepth > saw.GulletDepth) saw.GulletDepth = minDepth;
            // With variable depth the replication sets each tooth's depth.
            if (!isOn(saw.General.VariableDepth)) AdjustGulletDepth(saw, t);

            if (style == TripleRadius) BackLineFromGullet3(saw, t);
            else if (style == DoubleRadius || style == FlatBottom) BackLineFromGullet2(saw, t);
            else BackLineFromGullet(saw, t);

            if (style == ControlStyle) told = !CalcRoundClear(saw, t) || told;
            else CalculateClearanceLine(saw, t);

            if (hasBackRadius(style)) {
                const double r = saw.GulletBackRadius;
                if (r > 0.0) {
                    if (!search.beforeFit(saw, t, pass)) {
                        search.undo(saw, t, pass);
                        continue;
                    }
                    if (!BackRadiusFits(saw, t)) {
                        saw.GulletBackRadius = t.BackRadius.Radius - 0.025;
                        done = false;
                        fitFailed = true;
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
            // A variable-pitch tooth 0 only lends its back to the teeth of the blade, which each
            // join it to a land of their own.
            CloseShortPieces(saw.ToothStyle, t, !isOn(saw.General.VariablePitch));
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
        else if (fitFailed)
            search.afterFailedFit(saw, t, pass);
    }
    RoundToothGeometry(t, GeometryDecimalPlaces());
}

// The saw record with its holes, bore and keyways left out: no design reads them or writes them.
SawData WithoutHoles(const SawData& saw) {
    SawData teeth = saw;
    teeth.PinholeSet = {};
    teeth.SlotSet = {};
    teeth.KeywaySet = {};
    teeth.Bore = {};
    teeth.HasPinholes = teeth.HasSlots = teeth.HasKeyways = teeth.HasBore = 0;
    return teeth;
}

// The parts of the saw record a design reads and writes: all but the holes, bore and keyways
// (their flags and sets), which lie in one run between the tooth section and the general one.
// Kept in step with SawData's layout by the asserts below.
constexpr std::size_t kToothPartBegin = offsetof(SawData, ToothStyle);
constexpr std::size_t kToothPartEnd = offsetof(SawData, PinholeSet);
constexpr std::size_t kGeneralPartBegin = offsetof(SawData, General);
static_assert(std::is_standard_layout_v<SawData> && std::is_trivially_copyable_v<SawData>);
static_assert(offsetof(SawData, PinholeSet) < offsetof(SawData, SlotSet) &&
              offsetof(SawData, SlotSet) < offsetof(SawData, KeywaySet) &&
              offsetof(SawData, KeywaySet) < offsetof(SawData, Bore) &&
              offsetof(SawData, Bore) < offsetof(SawData, General) &&
              offsetof(SawData, General) + sizeof(SawGeneralData) == sizeof(SawData));
static_assert(offsetof(SawData, HasTooth) == 0 && offsetof(SawData, ReservedFlags) + sizeof(Bytes<6>) <= kToothPartBegin);

// What a design is asked, read in place: the saw record and tooth record as given, whether the
// tip loops are designed, how the back radius is searched, and the settings in use.
struct DesignAskedNow {
    const SawData& saw;
    const ToothGeometry& tooth;
    bool loops;
    bool searchAhead;
    OutlineSettings settings;

    DesignAskedNow(const SawData& s, const ToothGeometry& t, bool ahead)
        : saw(s), tooth(t), loops(LoopsActive), searchAhead(ahead), settings(CurrentOutlineSettings()) {}
};

// Everything a design reads, kept: the saw record (but for its holes) and the tooth record it is
// given, bit for bit, whether the tip loops are designed, how the back radius is searched, and
// the settings the geometry is rounded and looped by.
struct DesignAsked {
    SawData saw;
    ToothGeometry tooth;
    bool loops = false;
    bool searchAhead = false;
    OutlineSettings settings;

    explicit DesignAsked(const DesignAskedNow& now)
        : saw(WithoutHoles(now.saw)), tooth(now.tooth), loops(now.loops), searchAhead(now.searchAhead),
          settings(now.settings) {}

    // The loop size bit for bit too: a design given back is the one it would make again. The
    // saw asked about is read in place (its holes are not read), not copied: a search asks at
    // every value it tries.
    bool same(const DesignAskedNow& o) const {
        return loops == o.loops && searchAhead == o.searchAhead && settings == o.settings &&
               std::memcmp(&settings.LoopSize, &o.settings.LoopSize, sizeof settings.LoopSize) == 0 &&
               std::memcmp(&tooth, &o.tooth, sizeof tooth) == 0 && SameToothParts(saw, o.saw);
    }
};

// What a design gave: the saw record (but for its holes, which it leaves as they were) and the
// tooth record as it left them.
struct DesignGiven {
    SawData saw;
    ToothGeometry tooth;
    // Whether the general section was left as asked, byte for byte: a saw given this design
    // already holds those bytes (the key compares them), so they need no copy.
    bool generalAsAsked = false;

    // `saw` and `t` as the design leaves them: every part of the saw record but the holes, bore
    // and keyways, which stay as they are.
    void giveTo(SawData& saw, ToothGeometry& t) const {
        saw.HasTooth = this->saw.HasTooth;
        saw.HasGeneral = this->saw.HasGeneral;
        saw.HasPower = this->saw.HasPower;
        saw.ReservedFlags = this->saw.ReservedFlags;
        auto* to = reinterpret_cast<unsigned char*>(&saw);
        const auto* from = reinterpret_cast<const unsigned char*>(&this->saw);
        std::memcpy(to + kToothPartBegin, from + kToothPartBegin, kToothPartEnd - kToothPartBegin);
        if (!generalAsAsked)
            saw.General = this->saw.General;
        t = tooth;
    }
};

// The last few designs of the thread that told the user nothing: the rules design the same
// tooth for every value of a hole a limit search tries, and each design runs passes of its own.
// Kept bit for bit by everything the design reads, so a design given back is the one it would
// make again.
class RecentDesigns {
public:
    bool find(const DesignAskedNow& asked, SawData& saw, ToothGeometry& t) const {
        for (const auto& kept : kept_)
            if (kept && kept->first.same(asked)) {
                kept->second.giveTo(saw, t);
                return true;
            }
        return false;
    }
    // The same, of the tooth alone.
    bool findTooth(const DesignAskedNow& asked, ToothGeometry& t) const {
        for (const auto& kept : kept_)
            if (kept && kept->first.same(asked)) {
                t = kept->second.tooth;
                return true;
            }
        return false;
    }
    void keep(const DesignAsked& asked, const SawData& saw, const ToothGeometry& t) {
        const bool generalAsAsked = std::memcmp(&asked.saw.General, &saw.General, sizeof saw.General) == 0;
        kept_[next_].emplace(asked, DesignGiven{saw, t, generalAsAsked});
        next_ = (next_ + 1) % kept_.size();
    }

private:
    std::array<std::optional<std::pair<DesignAsked, DesignGiven>>, 8> kept_;
    std::size_t next_ = 0;
};

RecentDesigns& RecentDesignsOfThread() {
    thread_local RecentDesigns recent;
    return recent;
}

void designTooth(SawData& saw, ToothGeometry& t, bool searchAhead) {
    RecentDesigns& recent = RecentDesignsOfThread();
    const DesignAskedNow now(saw, t, searchAhead);
    if (recent.find(now, saw, t)) {
        ClearVectorUpperState();
        return;
    }
    const DesignAsked asked(now);
    bool told = false;
    designToothNow(saw, t, searchAhead, told);
    if (!told)
        recent.keep(asked, saw, t);
}

} // namespace

void CalculateTooth(SawData& saw, ToothGeometry& t) { designTooth(saw, t, true); }

void CalculateToothPassByPass(SawData& saw, ToothGeometry& t) { designTooth(saw, t, false); }

ToothGeometry DesignedTooth(const SawData& saw) {
    // designTooth on a copy, but for the copy made and written back only where the tooth is
    // designed anew: the rules ask the root of the same tooth at every value a search tries.
    ToothGeometry t{};
    RecentDesigns& recent = RecentDesignsOfThread();
    const DesignAskedNow now(saw, t, true);
    if (recent.findTooth(now, t)) {
        ClearVectorUpperState();
        return t;
    }
    const DesignAsked asked(now);
    SawData work = saw;
    bool told = false;
    designToothNow(work, t, true, told);
    if (!told)
        recent.keep(asked, work, t);
    return t;
}

bool SameToothParts(const SawData& a, const SawData& b) {
    const auto* pa = reinterpret_cast<const unsigned char*>(&a);
    const auto* pb = reinterpret_cast<const unsigned char*>(&b);
    return a.HasTooth == b.HasTooth && a.HasGeneral == b.HasGeneral && a.HasPower == b.HasPower &&
           a.ReservedFlags == b.ReservedFlags &&
           std::memcmp(pa + kToothPartBegin, pb + kToothPartBegin, kToothPartEnd - kToothPartBegin) == 0 &&
           std::memcmp(pa + kGeneralPartBegin, pb + kGeneralPartBegin, sizeof(SawData) - kGeneralPartBegin) ==
               0;
}

void CopyToothParts(SawData& to, const SawData& from) {
    to.HasTooth = from.HasTooth;
    to.HasGeneral = from.HasGeneral;
    to.HasPower = from.HasPower;
    to.ReservedFlags = from.ReservedFlags;
    auto* t = reinterpret_cast<unsigned char*>(&to);
    const auto* f = reinterpret_cast<const unsigned char*>(&from);
    std::memcpy(t + kToothPartBegin, f + kToothPartBegin, kToothPartEnd - kToothPartBegin);
    to.General = from.General;
}

} // namespace vantrel
