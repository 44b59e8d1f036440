// Line-arc and line-segment crossings, and the joining of two lines at a corner.
#include "geometry/Intersections.h"

#include "geometry/ArithmeticFault.h"
#include "geometry/Precision.h"

#include <cmath>

namespace vantrel {

using detail::orKeep;

namespace {

// The direction from F to T as if T lay above F: 90 straight up, less toward +x, more
// toward -x. A horizontal direction therefore counts as vertical. The arc tangent is taken
// of the rounded differences; roundAtan and roundSum add the rounding each caller applies.
double upwardAngle(const PlanePoint& F, const PlanePoint& T, bool roundAtan, bool roundSum) {
    if (T.X == F.X) return 90.0;
    double a = AtnDegrees(RoundPlaces(std::fabs(T.X - F.X)), RoundPlaces(std::fabs(T.Y - F.Y)));
    if (roundAtan) a = RoundPlaces(a);
    const double sum = T.X > F.X ? 90.0 - a : 90.0 + a;
    return roundSum ? RoundPlaces(sum) : sum;
}

// The point at distance k from P in the upward direction r, each offset rounded.
PlanePoint alongUpward(const PlanePoint& P, double r, double k) {
    if (r > 90.0)
        return {P.X - RoundPlaces(SinSide(k, r - 90.0)), P.Y + RoundPlaces(CosSide(k, r - 90.0))};
    if (r < 90.0)
        return {P.X + RoundPlaces(SinSide(k, 90.0 - r)), P.Y + RoundPlaces(CosSide(k, 90.0 - r))};
    return {P.X, P.Y + k};
}

} // namespace

std::int16_t IntersectLineCircle(const ToothLine& Line, const ToothArc& Arc, double& LineAngle,
                                 double& CentreAngle, std::int16_t& Miss, PlanePoint& Crossing) {
    const PlanePoint C{Arc.CenterX, Arc.CenterY};
    const PlanePoint P1{Line.X1, Line.Y1};
    const double R = Arc.Radius;
    PlanePoint P{Line.X2, Line.Y2};
    double d = PointDistance(P, C);

    const double r = upwardAngle(P, P1, false, true);
    LineAngle = r;

    // A second point inside the circle is first moved 2R back down the line, so that both
    // crossings lie ahead of it.
    if (d < R) {
        const double twoR = 2.0 * R;
        if (r > 90.0) {
            P.X = P.X + RoundPlaces(SinSide(twoR, r - 90.0));
            P.Y = P.Y - RoundPlaces(CosSide(twoR, r - 90.0));
        } else if (r < 90.0) {
            P.X = P.X - RoundPlaces(SinSide(twoR, 90.0 - r));
            P.Y = P.Y - RoundPlaces(CosSide(twoR, 90.0 - r));
        } else {
            P.Y = orKeep(P.Y - twoR, P.Y);
        }
        d = PointDistance(P, C);
    }

    const double tangent = LegFromHypotenuse(d, R);
    const double beta0 = AtnDegrees(R, tangent);   // half the angle the circle fills seen from P
    const double s = upwardAngle(P, C, false, true);
    CentreAngle = s;

    if (!(s - beta0 < r && r < s + beta0)) {
        Miss = -1;
        return 0;
    }

    const double delta = RoundPlaces(std::fabs(s - r));
    const double perp = RoundPlaces(SinSide(d, delta));           // centre to line
    const double foot = RoundPlaces(CosSide(d, delta));           // P to the perpendicular's foot
    const double half = RoundPlaces(LegFromHypotenuse(R, perp));  // half the chord
    const double beta = RoundPlaces(AtnDegrees(perp, half));

    const PlanePoint far = alongUpward(P, r, foot + half);
    const PlanePoint nearPt = r == 90.0 ? PlanePoint{P.X, P.Y + foot - half}
                                        : alongUpward(P, r, std::fabs(half - foot));

    // Directions of the two crossings seen from the centre.
    double Af, An;
    if (s > r) {
        Af = r - beta;
        An = r + 180.0 + beta;
    } else if (s < r) {
        Af = r + beta;
        An = r + 180.0 - beta;
    } else {
        Af = r;
        An = r + 180.0;
    }
    NormalizeAngle(An);
    NormalizeAngle(Af);

    enum class Pick { Near, Far, None };
    const double S = Arc.StartAngle;
    const double E = Arc.EndAngle;
    Pick pick;
    if (S > An) {
        if (E < Af) pick = Pick::None;
        else if (E > An) pick = E < S ? Pick::Near : Pick::None;
        else pick = Pick::Far;
    } else if (S < Af) {
        if (E < Af) pick = E < S ? Pick::Near : Pick::None;
        else pick = E > An ? Pick::Near : Pick::Far;
    } else {
        // A near crossing exactly at the end angle lies on the arc and counts as found.
        if (E > An) pick = Pick::Near;
        else if (E < S) pick = Pick::Near;
        else if (E < An) pick = Pick::None;
        else pick = Pick::Near;
    }

    switch (pick) {
    case Pick::Near:
        Miss = 0;
        Crossing = nearPt;
        return -1;
    case Pick::Far:
        Miss = 0;
        Crossing = far;
        return 0;
    case Pick::None:
        break;
    }
    Miss = -1;
    return 0;
}

std::int16_t TestLineCircle(const ToothLine& Line, const ToothArc& Arc, PlanePoint& Crossing) {
    double lineAngle = 0, centreAngle = 0;
    std::int16_t miss = 0;
    IntersectLineCircle(Line, Arc, lineAngle, centreAngle, miss, Crossing);
    return miss == 0 ? -1 : 0;
}

std::int16_t IntersectLineSegment(const ToothLine& Line, const ToothLine& Segment,
                                  PlanePoint& Crossing) {
    const PlanePoint P1{Line.X1, Line.Y1};
    const PlanePoint P2{Line.X2, Line.Y2};
    const PlanePoint A{Segment.X1, Segment.Y1};
    const PlanePoint B{Segment.X2, Segment.Y2};

    // Inclination of the segment, 0..180.
    const double T = RoundPlaces(
        AtnDegrees(RoundPlaces(std::fabs(A.Y - B.Y)), RoundPlaces(std::fabs(A.X - B.X))));
    double sigma = 90.0;
    if (A.X > B.X) sigma = A.Y > B.Y ? T : (A.Y < B.Y ? 180.0 - T : 0.0);
    else if (A.X < B.X) sigma = A.Y > B.Y ? 180.0 - T : (A.Y < B.Y ? T : 0.0);

    const double lambda = upwardAngle(P2, P1, true, false);
    double alphaA = upwardAngle(P2, A, true, false);
    double alphaB = upwardAngle(P2, B, true, false);
    double dA = PointDistance(P2, A);
    double dB = PointDistance(P2, B);
    if (alphaB < alphaA) {
        std::swap(alphaA, alphaB);
        std::swap(dA, dB);
    }
    if (!(alphaA < lambda && lambda < alphaB)) return 0;

    const double U = alphaB - lambda;
    const double h = RoundPlaces(SinSide(dB, U));   // that end's distance from the line
    double W = RoundPlaces(CosSide(dB, U));         // P2 to the perpendicular's foot
    const double V = lambda - sigma;
    if (V > 90.0) W = W - RoundPlaces(TanSide(h, V - 90.0));
    else if (V < 90.0) W = W + RoundPlaces(TanSide(h, 90.0 - V));

    Crossing = alongUpward(P2, lambda, W);
    return -1;
}

std::int16_t AdjustLineEnd(ToothLine& Line1, double Angle1, ToothLine& Line2, double Angle2) {
    double m1 = 0.0, m2 = 0.0, k2 = 0.0;
    if (Line1.X2 != Line1.X1) m1 = orKeep((Line1.Y1 - Line1.Y2) / (Line1.X2 - Line1.X1), 0.0);
    if (Line2.X2 != Line2.X1) m2 = orKeep((Line2.Y2 - Line2.Y1) / (Line2.X2 - Line2.X1), 0.0);
    if (Line2.Y2 != Line2.Y1) k2 = orKeep((Line2.X2 - Line2.X1) / (Line2.Y2 - Line2.Y1), 0.0);

    // Slide Line2's end (E2) along Line2, at most twelve times, until it lies on or above the
    // line through Line1's end (E1) with Line1's slope and not right of E1. The overshoot of
    // 1.01 makes each move clear the condition it corrects.
    double dy = 0.0, dx = 0.0;
    int i = 0;
    for (;;) {
        dy = Line2.Y2 - Line1.Y2;
        dx = Line1.X2 - Line2.X2;
        const double off = dy - dx * m1;
        bool last = i > 10;
        if (!last) ++i;
        if (off < 0.0 && dx < 0.0) return 0;
        if (off < 0.0) {
            Line2.Y2 = orKeep(Line2.Y2 + 1.01 * std::fabs(off), Line2.Y2);
            Line2.X2 = orKeep(Line2.X2 + 1.01 * std::fabs(off) * k2, Line2.X2);
        } else if (dx < 0.0) {
            Line2.X2 = orKeep(Line2.X2 - 1.01 * std::fabs(dx), Line2.X2);
            Line2.Y2 = orKeep(Line2.Y2 - 1.01 * std::fabs(dx) * m2, Line2.Y2);
        } else {
            last = true;
        }
        if (last) break;
    }

    if (Angle1 == 180.0) {
        const double w = orKeep(TanSide(Line2.Y2 - Line1.Y2, std::fabs(Angle2 - 270.0)) +
                                    std::fabs(Line1.X2 - Line2.X2),
                                0.0);
        Line1.X1 = orKeep(Line1.X2 - w, Line1.X1);
        Line1.Y1 = Line1.Y2;
    } else {
        // Law of sines in the triangle E1, E2 and the corner: h becomes E1's distance to it.
        double h = Hypotenuse(dy, dx);
        const double a = AtnDegrees(dy, dx) - (180.0 - Angle1);
        const double c = std::fabs(Angle2 - Angle1);
        const double e = 180.0 - (a + c);
        const double sinC = std::sin(DegreesToRadians(c));
        if (sinC != 0.0) h = orKeep(h * std::sin(DegreesToRadians(e)) / sinC, h);
        Line1.X1 = orKeep(Line1.X2 - CosSide(h, 180.0 - Angle1), Line1.X1);
        Line1.Y1 = orKeep(Line1.Y2 + SinSide(h, 180.0 - Angle1), Line1.Y1);
    }
    Line2.X2 = Line1.X1;
    Line2.Y2 = Line1.Y1;
    return -1;
}

} // namespace vantrel
