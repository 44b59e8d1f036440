// Outlines of slot 0 of a Quiet, Simple or Inside slot set, and the placing of a slot angle
// within the tooth pitch.
#include "features/slots/SlotGeometry.h"
#include "features/slots/SlotShapes.h"

#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <cmath>

namespace vantrel {

double SlotWidthOf(const SlotSet& set) {
    const double w = set.Width;
    if (!std::isfinite(w) || w < 0)
        return 0;
    return w;
}

void SlotAngleInPitch(double& angle, double& offset, std::int16_t teeth) {
    if (teeth < 1 || !std::isfinite(angle))
        return;
    const double p = 360.0 / teeth;
    const double a = angle < 0 ? angle + 360 : angle;
    if (a == 0)
        return;
    double remainder = a > p ? a - p * std::floor(a / p) : a;
    // An angle that a whole number of pitches reaches but for the last bits of the division
    // (a start angle of 15 pitches on 31 teeth) stands on its tooth: offset 0, not a sliver of
    // a degree by which the first face length would be divided.
    if (std::fabs(remainder) < p * 1e-9 || std::fabs(p - remainder) < p * 1e-9)
        remainder = 0;
    offset = remainder != 0 ? p - remainder : 0;
    if (offset <= 0) {
        offset = 0;
        return;
    }
    if (offset > p / 2) {
        angle += offset - p / 2;
        offset = p / 2;
    }
}

namespace slotshape {

// Turns a point of the local frame about its origin by t, moves it by `shift` and rounds it.
static void FinishPoint(double& x, double& y, double t, const PlanePoint& shift) {
    PlanePoint p{x, y};
    RotatePoint(p, p, t);
    x = RoundPlaces(p.X + shift.X);
    y = RoundPlaces(p.Y + shift.Y);
}

void FinishLine(ToothLine& line, double t, const PlanePoint& shift) {
    FinishPoint(line.X1, line.Y1, t, shift);
    FinishPoint(line.X2, line.Y2, t, shift);
}

static double FinishAngle(double local, double t) {
    double a = RoundPlaces(local + t);
    if (a > 360)
        a = RoundPlaces(a - 360);
    else if (a < 0)
        a = RoundPlaces(a + 360);
    return a;
}

void FinishArc(ToothArc& arc, double t, const PlanePoint& shift) {
    FinishPoint(arc.CenterX, arc.CenterY, t, shift);
    arc.Radius = RoundPlaces(arc.Radius);
    arc.StartAngle = FinishAngle(arc.StartAngle, t);
    arc.EndAngle = FinishAngle(arc.EndAngle, t);
}

ToothArc MakeSlotArc(double cx, double cy, double radius, double start, double end) {
    ToothArc a;
    a.CenterX = cx;
    a.CenterY = cy;
    a.Radius = radius;
    a.StartAngle = start;
    a.EndAngle = end;
    return a;
}

ToothLine MakeSlotLine(double x1, double y1, double x2, double y2) {
    ToothLine l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    return l;
}

void LiftOntoBoltCircle(SlotGeometry& slot, double rB, bool withOuterArc) {
    // The slot was built with its outer end at the origin; it is raised so that the hole
    // centre lands on the bolt circle at its present x. A hole centre farther than rB from
    // the y axis has no such point: s then keeps its start value 0.
    double s = 0;
    const double below = rB * rB - slot.HoleArc.CenterX * slot.HoleArc.CenterX;
    if (below >= 0)
        s = RoundPlaces(rB - std::sqrt(below));
    const double lift = RoundPlaces(std::fabs(slot.HoleArc.CenterY) - s);
    const double raise = lift + rB;
    slot.Side1.Y1 += raise;
    slot.Side1.Y2 += raise;
    slot.Side2.Y1 += raise;
    slot.Side2.Y2 += raise;
    slot.HoleArc.CenterY += raise;
    if (withOuterArc)
        slot.OuterArc.CenterY += raise;
}

void BuildClosedSlotShape(const SlotSet& set, SlotGeometry& slot, double F, bool withOuterArc) {
    const double d = set.HoleDiameter;
    const double r = d / 2;
    const double W = SlotWidthOf(set);

    if (W >= d) {
        // Round ends as wide as the hole, no separate holes.
        slot.Side1 = MakeSlotLine(0, 0, 0, -F);
        slot.Side2 = MakeSlotLine(W, 0, W, -F);
        slot.HoleArc = MakeSlotArc(W / 2, -F, r, 180, 0);
        if (withOuterArc)
            slot.OuterArc = MakeSlotArc(W / 2, 0, r, 360, 180);
    } else if (isOn(set.HoleCentered)) {
        // Holes centred on the slot, the side lines meeting them where the gap opens.
        const double e = LegFromHypotenuse(r, W / 2);
        const double alpha = AtnDegrees(W / 2, e);
        slot.Side1 = MakeSlotLine(0, 0, 0, -F);
        slot.Side2 = MakeSlotLine(W, 0, W, -F);
        slot.HoleArc = MakeSlotArc(W / 2, -F - e, r, 90 + alpha, 90 - alpha);
        if (withOuterArc)
            slot.OuterArc = MakeSlotArc(W / 2, e, r, 270 + alpha, 270 - alpha);
    } else {
        // Holes flush with the second side line, which touches them at their rightmost points.
        const double c = W - r;
        const double e = LegFromHypotenuse(r, c);
        const double alpha = RoundPlaces(AtnDegrees(std::fabs(c), e));
        const double holeStart = r < W ? 90 + alpha : (r > W ? 90 - alpha : 90);
        slot.Side1 = MakeSlotLine(0, 0, 0, -F);
        slot.HoleArc = MakeSlotArc(c, -F - e, r, holeStart, 0);
        if (withOuterArc) {
            const double outerEnd = r < W ? 270 - alpha : (r > W ? 270 + alpha : 270);
            slot.OuterArc = MakeSlotArc(c, e, r, 0, outerEnd);
            slot.Side2 = MakeSlotLine(W, e, W, -F - e);
        } else {
            slot.Side2 = MakeSlotLine(W, 0, W, -F - e);
        }
    }
}

} // namespace slotshape

using namespace slotshape;

void CalculateQuietSlot(const SlotSet& set, SlotGeometry& slot, double gulletRadius,
                        const PlanePoint& gulletCentre) {
    const double d = set.HoleDiameter;
    const double r = d / 2;
    const double g = gulletRadius;
    const double L = set.TotalLength;
    const double h = LegFromHypotenuse(d, r);
    const double hy = -g - L + r;
    // The curl meets the hole circle 30 degrees past its top whatever the hole diameter.
    const double alpha = AtnDegrees(r, h);

    slot.Side1 = MakeSlotLine(0, -g, 0, hy + h);
    slot.HoleArc = MakeSlotArc(0, hy, r, 90 + alpha, 360);
    slot.TailArc = MakeSlotArc(r / 2, hy, d / 4, 360, 90);
    slot.CurlArc = MakeSlotArc(-r, hy + h, r, 270 + alpha, 360);

    const double t = AtnDegrees(gulletCentre.X, gulletCentre.Y) - set.HookAngle;
    FinishLine(slot.Side1, t, gulletCentre);
    FinishArc(slot.HoleArc, t, gulletCentre);
    FinishArc(slot.TailArc, t, gulletCentre);
    FinishArc(slot.CurlArc, t, gulletCentre);
}

void CalculateSimpleSlot(const SlotSet& set, SlotGeometry& slot, double gulletRadius,
                         const PlanePoint& gulletCentre) {
    const double r = set.HoleDiameter / 2;
    const double g = gulletRadius;
    const double L = set.TotalLength;
    const double half = SlotWidthOf(set) / 2;
    const double hy = -g - L + r;
    // A slot wider than its hole or its gullet circle has no real crossing there: the root
    // then counts as 0, as the original's failed statement left it.
    const double e = LegFromHypotenuse(r, half);
    const double mouthY = -LegFromHypotenuse(g, half);
    // A slot as wide as its hole meets it at its widest: the hole arc is the half circle
    // below (AtnDegrees would read the zero leg as no angle and leave an arc of no length).
    const double alpha = e == 0 && half > 0 ? 90.0 : AtnDegrees(half, e);

    slot.Side1 = MakeSlotLine(-half, mouthY, -half, hy + e);
    slot.Side2 = MakeSlotLine(half, mouthY, half, hy + e);
    slot.HoleArc = MakeSlotArc(0, hy, r, 90 + alpha, 90 - alpha);

    const double t = AtnDegrees(gulletCentre.X, gulletCentre.Y) - set.HookAngle;
    FinishLine(slot.Side1, t, gulletCentre);
    FinishLine(slot.Side2, t, gulletCentre);
    FinishArc(slot.HoleArc, t, gulletCentre);
}

void CalculateInsideSlot(SlotSet& set, SlotGeometry& slot) {
    const double rB = RoundPlaces(set.BoltCircle / 2);
    BuildClosedSlotShape(set, slot, set.FaceLength, true);

    // The slot's length from its outer round end to the far side of its hole.
    set.TotalLength = RoundPlaces(slot.OuterArc.CenterY + set.HoleDiameter);

    const double t = -set.HookAngle;
    const PlanePoint none{};
    FinishLine(slot.Side1, t, none);
    FinishLine(slot.Side2, t, none);
    FinishArc(slot.HoleArc, t, none);
    FinishArc(slot.OuterArc, t, none);
    LiftOntoBoltCircle(slot, rB, true);
}

} // namespace vantrel
