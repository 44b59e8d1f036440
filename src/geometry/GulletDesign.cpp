// Gullet shapes by tooth style, back lines and the Control Style's round clearance.
#include "geometry/GulletDesign.h"

#include "document/ToothStyles.h"
#include "geometry/ArithmeticFault.h"
#include "geometry/GulletArea.h"
#include "geometry/Precision.h"
#include "geometry/ToothPitch.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

using detail::ArithmeticFault;
using detail::checked;
using detail::checkedDiv;
using detail::normalizedOnce;
using detail::orKeep;

namespace {

PlanePoint gulletStart(const ToothGeometry& t) { return {t.FaceLower.X2, t.FaceLower.Y2}; }

// The first arc's centre: r at right angles to the face from the gullet's start.
void placeFirstCentre(const ToothGeometry& t, double r, double h, ToothArc& arc) {
    const PlanePoint g0 = gulletStart(t);
    arc.CenterX = checked(g0.X + CosSide(r, h));
    arc.CenterY = checked(g0.Y - SinSide(r, h));
}

void normalizeArc(ToothArc& a) {
    a.StartAngle = normalizedOnce(a.StartAngle);
    a.EndAngle = normalizedOnce(a.EndAngle);
}

void backLineFrom(const SawData& saw, ToothGeometry& t, const ToothArc& arc, double rs) {
    const double hb = saw.HookAngle + saw.GulletBackAngle;
    t.Back.X1 = orKeep(arc.CenterX + CosSide(arc.Radius, hb), t.Back.X1);
    t.Back.Y1 = orKeep(arc.CenterY - SinSide(arc.Radius, hb), t.Back.Y1);
    // Long enough to reach past the clearance land whatever the depth; 0.014 per degree
    // lengthens backs that lean further over.
    const double L = orKeep(rs + saw.GulletDepth + hb * 0.014, 0.0);
    t.Back.X2 = orKeep(t.Back.X1 + SinSide(L, hb), t.Back.X2);
    t.Back.Y2 = orKeep(t.Back.Y1 + CosSide(L, hb), t.Back.Y2);
}

} // namespace

bool CalculateGullet(SawData& saw, ToothGeometry& tooth) {
    switch (saw.ToothStyle) {
    case DoubleRadius:
        return DoubleRadiusGullet(saw, tooth);
    case TripleRadius:
        return TripleRadiusGullet(saw, tooth);
    case FlatBottom:
        return FlatBottomGullet(saw, tooth);
    default:
        SingleRadiusGullet(saw, tooth);
        return true;
    }
}

void SingleRadiusGullet(SawData& saw, ToothGeometry& t) {
    const double R = saw.GulletRadius;
    const double h = saw.HookAngle;
    const double b = saw.GulletBackAngle;
    const PlanePoint g0 = gulletStart(t);
    t.Gullet.Radius = R;
    t.Gullet.CenterX = orKeep(g0.X + CosSide(R, h), t.Gullet.CenterX);
    t.Gullet.CenterY = orKeep(g0.Y - SinSide(R, h), t.Gullet.CenterY);
    t.Gullet.StartAngle = orKeep(180.0 - h, t.Gullet.StartAngle);
    t.Gullet.EndAngle = orKeep(360.0 - h - b, t.Gullet.EndAngle);
    normalizeArc(t.Gullet);
}

bool DoubleRadiusGullet(SawData& saw, ToothGeometry& t) {
    try {
        const double h = saw.HookAngle;
        const double b = saw.GulletBackAngle;
        double r1 = saw.Gullet1stRadius;
        const double r2 = saw.Gullet2ndRadius;
        double W = saw.GulletWidth;

        // The half of r2 wins over the least radius, so a small r2 leaves r1 below it. Raised to
        // the least radius first, an r1 would stand above the half of an r2 below twice that and
        // be cut to it the next time the tooth is designed: the teeth and the slots that open
        // them, designed in turn from the same saw, would have gullets of two sizes.
        if (checked(r2 * 0.5) < r1) r1 = r2 * 0.5;
        else if (r1 < kLeastFirstGulletRadius) r1 = std::min(kLeastFirstGulletRadius, r2 * 0.5);
        saw.Gullet1stRadius = r1;
        t.Gullet1.Radius = r1;
        t.Gullet2.Radius = r2;

        placeFirstCentre(t, r1, h, t.Gullet1);
        t.Gullet1.StartAngle = checked(180.0 - h);
        t.Gullet1.EndAngle = checked(270.0 - h);

        // The second arc touches the first from outside it at 270 - h.
        const double d = checked(r2 - r1);
        t.Gullet2.CenterX = checked(t.Gullet1.CenterX + CosSide(d, 90.0 - h));
        t.Gullet2.CenterY = checked(t.Gullet1.CenterY + SinSide(d, 90.0 - h));
        t.Gullet2.StartAngle = checked(270.0 - h);
        t.Gullet2.EndAngle = checked(360.0 - h - b);

        if (checked((r2 + r2) * 0.9) < W) W = 1.8 * r2;
        else if (checked(checkedDiv(r1, r2) * r1 + r2) > W) W = checked(checkedDiv(r1 * r1, r2) + r2);
        saw.GulletWidth = W;

        // A width other than r1 + r2 swings the second centre round the first.
        const double e = checked(W - r2 - r1);
        if (e != 0.0) {
            const double ae = std::fabs(e);
            const double alpha = 90.0 - AtnDegrees(LegFromHypotenuse(d, ae), ae);
            const double phi = e < 0.0 ? h - alpha : h + alpha;
            t.Gullet2.CenterX = checked(t.Gullet1.CenterX + SinSide(d, phi));
            t.Gullet2.CenterY = checked(t.Gullet1.CenterY + CosSide(d, phi));
            t.Gullet2.StartAngle = checked(e < 0.0 ? 270.0 - h + alpha : 270.0 - h - alpha);
            t.Gullet1.EndAngle = t.Gullet2.StartAngle;
        }
        normalizeArc(t.Gullet1);
        normalizeArc(t.Gullet2);
    } catch (const ArithmeticFault&) {
        return false; // the multi-radius gullets stop at an arithmetic fault; the design goes on
    }
    return true;
}

bool TripleRadiusGullet(SawData& saw, ToothGeometry& t) {
    try {
        const double h = saw.HookAngle;
        const double b = saw.GulletBackAngle;
        double r1 = saw.Gullet1stRadius;
        double r2 = saw.Gullet2ndRadius;
        double r3 = saw.Gullet3rdRadius;
        double W = saw.GulletWidth;

        if (r2 < LeastSecondGulletRadius(TripleRadius)) r2 = LeastSecondGulletRadius(TripleRadius);
        if (checked(r2 * 0.25) < r1) r1 = r2 * 0.25;
        else if (r1 < kLeastFirstGulletRadius) r1 = kLeastFirstGulletRadius;
        if (checked(r2 * 0.75) < r3) r3 = r2 * 0.75;
        else if (r2 * 0.25 > r3) r3 = r2 * 0.25;
        saw.Gullet1stRadius = r1;
        saw.Gullet2ndRadius = r2;
        saw.Gullet3rdRadius = r3;
        t.Gullet1.Radius = r1;
        t.Gullet2.Radius = r2;
        t.Gullet3.Radius = r3;

        placeFirstCentre(t, r1, h, t.Gullet1);
        t.Gullet1.StartAngle = checked(180.0 - h);
        t.Gullet1.EndAngle = checked(270.0 - h);

        const double lower = checked(r1 + r3 + r2 * 0.25);
        const double upper = checked((r2 + r2) * 0.625);
        if (W < lower) W = lower;
        else if (W > upper) W = upper;
        saw.GulletWidth = W;

        // Third arc: its bottom level with the first's along the face, its far side at W.
        const double s = checked(W - r1 - r3);
        t.Gullet3.CenterX = checked(t.Gullet1.CenterX + SinSide(r3 - r1, h) + CosSide(s, h));
        t.Gullet3.CenterY = checked(t.Gullet1.CenterY + CosSide(r3 - r1, h) - SinSide(s, h));
        t.Gullet3.StartAngle = checked(270.0 - h);
        t.Gullet3.EndAngle = checked(360.0 - h - b);

        // The middle arc touches both from outside: solve the triangle of the three centres.
        const PlanePoint c1{t.Gullet1.CenterX, t.Gullet1.CenterY};
        const PlanePoint c3{t.Gullet3.CenterX, t.Gullet3.CenterY};
        const double d13 = PointDistance(c1, c3);
        const double a1 = AngleFromSides(r2 - r3, d13, r2 - r1);
        const double a2 = AngleFromSides(d13, r2 - r3, r2 - r1);
        const double dy = checked(c3.Y - c1.Y);
        const double dx = LegFromHypotenuse(d13, std::fabs(dy));
        double theta;
        if (c1.Y < c3.Y) theta = AtnDegrees(dy, dx) + a1;
        else if (c1.Y > c3.Y) theta = a1 - AtnDegrees(std::fabs(dy), dx);
        else theta = a1;
        t.Gullet2.CenterX = checked(c1.X + CosSide(r2 - r1, theta));
        t.Gullet2.CenterY = checked(c1.Y + SinSide(r2 - r1, theta));

        t.Gullet2.StartAngle = checked((270.0 - h) - std::fabs(90.0 - h - theta));
        t.Gullet2.EndAngle = checked(t.Gullet2.StartAngle + a2);
        t.Gullet1.EndAngle = t.Gullet2.StartAngle;
        t.Gullet3.StartAngle = t.Gullet2.EndAngle;
        normalizeArc(t.Gullet1);
        normalizeArc(t.Gullet2);
        normalizeArc(t.Gullet3);
    } catch (const ArithmeticFault&) {
        return false; // the multi-radius gullets stop at an arithmetic fault; the design goes on
    }
    return true;
}

bool FlatBottomGullet(SawData& saw, ToothGeometry& t) {
    try {
        const double h = saw.HookAngle;
        const double b = saw.GulletBackAngle;
        double r1 = saw.Gullet1stRadius;
        double r2 = saw.Gullet2ndRadius;
        double beta = saw.GulletBottomAngle;
        double W = saw.GulletWidth;

        if (r2 < LeastSecondGulletRadius(FlatBottom)) r2 = LeastSecondGulletRadius(FlatBottom);
        if (r1 > r2) r1 = r2;
        else if (r1 < kLeastFirstGulletRadius) r1 = kLeastFirstGulletRadius;
        saw.Gullet1stRadius = r1;
        saw.Gullet2ndRadius = r2;
        t.Gullet1.Radius = r1;
        t.Gullet2.Radius = r2;

        if (beta < 0.0) beta = 0.0;
        else if (beta > 45.0) beta = 45.0;
        saw.GulletBottomAngle = beta;

        const double lower = checked(r2 + r1 + 0.0625);
        double upper = ToothPitch(saw.Diameter, saw.NumTeeth) / 2.0;
        if (upper < lower) upper = lower;
        if (W < lower) W = lower;
        else if (W > upper) W = upper;
        saw.GulletWidth = W;

        const double L = checked(W - r1 - r2);   // length of the flat
        placeFirstCentre(t, r1, h, t.Gullet1);
        t.Gullet1.StartAngle = checked(180.0 - h);
        t.Gullet1.EndAngle = 270.0 - beta;

        PlanePoint f{};
        PolarPoint(PlanePoint{t.Gullet1.CenterX, t.Gullet1.CenterY}, f, r1, 270.0 - beta);
        t.FlatBottom.X1 = RoundPlaces(f.X);
        t.FlatBottom.Y1 = RoundPlaces(f.Y);
        t.FlatBottom.X2 = RoundPlaces(checked(t.FlatBottom.X1 + CosSide(L, beta)));
        t.FlatBottom.Y2 = RoundPlaces(checked(t.FlatBottom.Y1 - SinSide(L, beta)));

        t.Gullet2.CenterX = RoundPlaces(checked(t.FlatBottom.X2 + SinSide(r2, beta)));
        t.Gullet2.CenterY = RoundPlaces(checked(t.FlatBottom.Y2 + CosSide(r2, beta)));
        t.Gullet2.StartAngle = 270.0 - beta;
        t.Gullet2.EndAngle = checked(360.0 - h - b);
        normalizeArc(t.Gullet1);
        normalizeArc(t.Gullet2);
    } catch (const ArithmeticFault&) {
        return false; // the multi-radius gullets stop at an arithmetic fault; the design goes on
    }
    return true;
}

void BackLineFromGullet(SawData& saw, ToothGeometry& t) { backLineFrom(saw, t, t.Gullet, saw.GulletRadius); }
void BackLineFromGullet2(SawData& saw, ToothGeometry& t) { backLineFrom(saw, t, t.Gullet2, saw.Gullet2ndRadius); }
void BackLineFromGullet3(SawData& saw, ToothGeometry& t) { backLineFrom(saw, t, t.Gullet3, saw.Gullet3rdRadius); }

bool CalcRoundClear(SawData& saw, ToothGeometry& t) {
    try {
        const double h = saw.HookAngle;
        const double b = saw.GulletBackAngle;
        const double hb = h + b;
        const double Rt = checked((saw.Diameter - saw.TipClearance) / 2.0);
        const PlanePoint p1{t.Back.X1, t.Back.Y1};

        // Triangle of the centre O, the back's start P1 and the point T where the back line
        // meets the tip circle.
        const double a0 = AtnDegrees(p1.X, p1.Y);   // P1's angle from +y toward +x
        const double H = Hypotenuse(p1.X, p1.Y);
        const double B = checked(180.0 - (b + h - a0));
        const double Ct = AngleFromSines(Rt, H, B);
        const double E = checked(180.0 - B - Ct);
        const double L = SideFromSines(Rt, B, E);
        t.Back.X2 = checked(p1.X + CosSide(L, 90.0 - hb));
        t.Back.Y2 = checked(p1.Y + SinSide(L, 90.0 - hb));

        t.RoundClear.CenterX = 0.0;
        t.RoundClear.CenterY = 0.0;
        t.RoundClear.Radius = Rt;
        t.RoundClear.StartAngle = checked(90.0 - checkedDiv(360.0, saw.NumTeeth));
        t.RoundClear.EndAngle = checked(90.0 - a0 - E);
    } catch (const ArithmeticFault& f) {
        ShowMessage(QStringLiteral("CalcRoundClear    Error #") + QString::number(f.number) +
                        QStringLiteral("\n") + QString::fromLatin1(f.description),
                    ProgramTitle(), MsgIcon::None, MsgButtons::Ok);
        return false;
    }
    CalculateGulletArea(t, saw);
    return true;
}

} // namespace vantrel
