// Copies of the designed tooth round the blade: evenly pitched teeth and the window round the top.
#include "geometry/ToothReplication.h"

#include "geometry/ReplicationDetail.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vantrel {

namespace detail {

int DecimalPlacesSetting() {
    return GeometryDecimalPlaces();
}
int LoopTypeSetting() {
    return Settings().LoopType;
}
bool LoopsSetting() {
    return Settings().Loops;
}
bool LoopsActiveNow() {
    return LoopsActive;
}
void SetLoopsActive(bool on) {
    LoopsActive = on;
}

void turnPoint(double& x, double& y, double angle, int places) {
    PlanePoint p{x, y};
    PlanePoint out = p;
    RotatePoint(p, out, angle);
    x = RoundDecimals(out.X, places);
    y = RoundDecimals(out.Y, places);
}

PolarForm polarOf(double x, double y) {
    const PlanePoint origin{};
    const PlanePoint p{x, y};
    return PolarForm{PointAngle(origin, p), PointDistance(origin, p)};
}

// NormalizeAngle for the angle of a turned point, rounding with the places the turn rounds
// with (the setting NormalizeAngle reads itself), without looking the setting up again.
void normalizeTurned(double& a, int places) {
    if (a > 360.0 && a < 2e9) { // whole turns that NormalizeAngle counts as a 32-bit product
        // Up to 540 (a tooth's direction plus one turn) the count is 1: a - 180 is exact there
        // and above 180, so the quotient is above a half and rounds to 1 without being worked out.
        const double k = a <= 540.0 ? 1.0 : std::nearbyint((a - 180.0) / 360.0);
        a = RoundDecimals(a - 360.0 * k, places);
        if (a == 360.0)
            a = 0.0;
    } else if (a > 360.0 || a < 0.0 || !std::isfinite(a)) {
        NormalizeAngle(a);
    }
}

// The second half of RotatePoint (its direction and distance are taken from the prepared
// form), then the rounding of the turned coordinates. A turn that cannot be made leaves x, y.
void turnPolar(const PolarForm& f, double& x, double& y, double angle, int places) {
    // A point at the centre (an element the tooth does not have) stays there, +0 exactly, as
    // the turn below would leave it, without its sine and cosine.
    if (f.distance == 0.0) {
        x = 0.0;
        y = 0.0;
        return;
    }
    double t = f.angle + angle;
    // Most turned directions are already within 0..360, which normalizeTurned leaves as they are.
    if (!(t >= 0.0 && t <= 360.0))
        normalizeTurned(t, places);
    PlanePoint out{x, y};
    PolarPoint(PlanePoint{}, out, f.distance, t);
    x = RoundDecimals(out.X, places);
    y = RoundDecimals(out.Y, places);
}

namespace {

PreparedLine prepareLine(const ToothLine& l) {
    return PreparedLine{polarOf(l.X1, l.Y1), polarOf(l.X2, l.Y2)};
}

bool samePoint(const PolarForm& a, const PolarForm& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A point the tooth shares with one already turned (the corner where two pieces meet) is
// copied: the same point turned by the same angle gives the same coordinates.
void turnPolarOr(const PolarForm& f, double& x, double& y, double angle, int places, const PolarForm& done,
                 double doneX, double doneY) {
    if (samePoint(f, done)) {
        x = doneX;
        y = doneY;
    } else {
        turnPolar(f, x, y, angle, places);
    }
}

void turnLine(const PreparedLine& p, ToothLine& dest, double angle, int places) {
    turnPolar(p.p1, dest.X1, dest.Y1, angle, places);
    turnPolarOr(p.p2, dest.X2, dest.Y2, angle, places, p.p1, dest.X1, dest.Y1);
}

bool atCentre(const PreparedLine& p) {
    return p.p1.distance == 0.0 && p.p2.distance == 0.0;
}

// The angles of the turn shared by every arc the tooth does not have (all of it 0): both
// angles of such an arc become the turn rounded, its centre and radius stay 0.
struct BlankArcTurn {
    double angle;
};

bool isBlank(const ToothArc& a) {
    return a.CenterX == 0.0 && a.CenterY == 0.0 && a.Radius == 0.0 && a.StartAngle == 0.0 &&
           a.EndAngle == 0.0 && !std::signbit(a.CenterX) && !std::signbit(a.CenterY) &&
           !std::signbit(a.Radius) && !std::signbit(a.StartAngle) && !std::signbit(a.EndAngle);
}

void turnArc(const ToothArc& source, const PolarForm& centre, ToothArc& dest, double angle, int places,
             const BlankArcTurn& blank) {
    if (isBlank(source)) {
        dest.CenterX = 0.0;
        dest.CenterY = 0.0;
        dest.StartAngle = blank.angle;
        dest.EndAngle = blank.angle;
        dest.Radius = 0.0;
        return;
    }
    turnPolar(centre, dest.CenterX, dest.CenterY, angle, places);
    dest.StartAngle = RoundDecimals(source.StartAngle + angle, places);
    dest.EndAngle = RoundDecimals(source.EndAngle + angle, places);
    dest.Radius = RoundDecimals(source.Radius, places);
}

PolarForm centreOf(const ToothArc& a) {
    return polarOf(a.CenterX, a.CenterY);
}

} // namespace

PreparedTooth::PreparedTooth(const ToothGeometry& tooth)
    : source(tooth), face(prepareLine(tooth.Face)), seatEnd(polarOf(tooth.Seat.X2, tooth.Seat.Y2)),
      faceLowerEnd(polarOf(tooth.FaceLower.X2, tooth.FaceLower.Y2)), back(prepareLine(tooth.Back)),
      flatBottom(prepareLine(tooth.FlatBottom)), clearance(prepareLine(tooth.Clearance)),
      clipLine(prepareLine(tooth.ClipLine)), loopChamfer(prepareLine(tooth.LoopChamfer)),
      tipCorner(prepareLine(tooth.TipCorner)), gullet(centreOf(tooth.Gullet)),
      gullet1(centreOf(tooth.Gullet1)), gullet2(centreOf(tooth.Gullet2)), gullet3(centreOf(tooth.Gullet3)),
      backRadius(centreOf(tooth.BackRadius)), roundClear(centreOf(tooth.RoundClear)),
      loopRadius(centreOf(tooth.LoopRadius)), clipArc(centreOf(tooth.ClipArc)) {}

namespace {

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

PolarForm polarLike(double x, double y, double likeX, double likeY, const PolarForm& like) {
    return sameBits(x, likeX) && sameBits(y, likeY) ? like : polarOf(x, y);
}

PreparedLine lineLike(const ToothLine& l, const ToothLine& likeLine, const PreparedLine& like) {
    return PreparedLine{polarLike(l.X1, l.Y1, likeLine.X1, likeLine.Y1, like.p1),
                        polarLike(l.X2, l.Y2, likeLine.X2, likeLine.Y2, like.p2)};
}

PolarForm centreLike(const ToothArc& a, const ToothArc& likeArc, const PolarForm& like) {
    return polarLike(a.CenterX, a.CenterY, likeArc.CenterX, likeArc.CenterY, like);
}

} // namespace

PreparedTooth::PreparedTooth(const ToothGeometry& tooth, const PreparedTooth& like) : source(tooth) {
    if (like.places != places) {
        *this = PreparedTooth(tooth);
        return;
    }
    const ToothGeometry& s = like.source;
    face = lineLike(tooth.Face, s.Face, like.face);
    seatEnd = polarLike(tooth.Seat.X2, tooth.Seat.Y2, s.Seat.X2, s.Seat.Y2, like.seatEnd);
    faceLowerEnd =
        polarLike(tooth.FaceLower.X2, tooth.FaceLower.Y2, s.FaceLower.X2, s.FaceLower.Y2, like.faceLowerEnd);
    back = lineLike(tooth.Back, s.Back, like.back);
    flatBottom = lineLike(tooth.FlatBottom, s.FlatBottom, like.flatBottom);
    clearance = lineLike(tooth.Clearance, s.Clearance, like.clearance);
    clipLine = lineLike(tooth.ClipLine, s.ClipLine, like.clipLine);
    loopChamfer = lineLike(tooth.LoopChamfer, s.LoopChamfer, like.loopChamfer);
    tipCorner = lineLike(tooth.TipCorner, s.TipCorner, like.tipCorner);
    gullet = centreLike(tooth.Gullet, s.Gullet, like.gullet);
    gullet1 = centreLike(tooth.Gullet1, s.Gullet1, like.gullet1);
    gullet2 = centreLike(tooth.Gullet2, s.Gullet2, like.gullet2);
    gullet3 = centreLike(tooth.Gullet3, s.Gullet3, like.gullet3);
    backRadius = centreLike(tooth.BackRadius, s.BackRadius, like.backRadius);
    roundClear = centreLike(tooth.RoundClear, s.RoundClear, like.roundClear);
    loopRadius = centreLike(tooth.LoopRadius, s.LoopRadius, like.loopRadius);
    clipArc = centreLike(tooth.ClipArc, s.ClipArc, like.clipArc);
}

void TurnPrepared(const PreparedTooth& p, ToothGeometry& dest, double angle, const VariableTurn* variable) {
    if (!std::isfinite(angle) || (variable && !std::isfinite(variable->nominal)))
        return;
    const int places = DecimalPlacesSetting();
    const ToothGeometry& s = p.source;
    turnLine(p.face, dest.Face, angle, places);
    // The seat and the lower face start where the piece above them ends, so the turned
    // outline stays joined whatever the rounding of the turn does.
    turnPolarOr(p.seatEnd, dest.Seat.X2, dest.Seat.Y2, angle, places, p.face.p2, dest.Face.X2, dest.Face.Y2);
    dest.Seat.X1 = dest.Face.X2;
    dest.Seat.Y1 = dest.Face.Y2;
    turnPolarOr(p.faceLowerEnd, dest.FaceLower.X2, dest.FaceLower.Y2, angle, places, p.seatEnd, dest.Seat.X2,
                dest.Seat.Y2);
    dest.FaceLower.X1 = dest.Seat.X2;
    dest.FaceLower.Y1 = dest.Seat.Y2;
    turnLine(p.back, dest.Back, angle, places);
    // A line with both ends at the centre turns to 0, 0, 0, 0, which a blank record holds.
    const auto line = [&](const PreparedLine& from, ToothLine& to) {
        if (!(p.leftCentreLines && atCentre(from)))
            turnLine(from, to, angle, places);
    };
    line(p.flatBottom, dest.FlatBottom);
    // A variable-pitch tooth's clearance land keeps the even pitch from the tooth before.
    if (variable) {
        turnLine(p.clearance, dest.Clearance, variable->nominal, places);
    } else {
        turnPolarOr(p.clearance.p1, dest.Clearance.X1, dest.Clearance.Y1, angle, places, p.back.p2,
                    dest.Back.X2, dest.Back.Y2);
        turnPolarOr(p.clearance.p2, dest.Clearance.X2, dest.Clearance.Y2, angle, places, p.clearance.p1,
                    dest.Clearance.X1, dest.Clearance.Y1);
    }
    // RoundDecimals(0 + angle): 0 + angle is angle itself, -0 + -0 apart, which rounds alike.
    const BlankArcTurn blank{RoundDecimals(0.0 + angle, places)};
    const auto arc = [&](unsigned bit, const ToothArc& source, const PolarForm& centre, ToothArc& to) {
        if ((p.leftArcs & bit) == 0)
            turnArc(source, centre, to, angle, places, blank);
    };
    arc(kGulletBit, s.Gullet, p.gullet, dest.Gullet);
    arc(kGullet1Bit, s.Gullet1, p.gullet1, dest.Gullet1);
    arc(kGullet2Bit, s.Gullet2, p.gullet2, dest.Gullet2);
    arc(kGullet3Bit, s.Gullet3, p.gullet3, dest.Gullet3);
    arc(kBackRadiusBit, s.BackRadius, p.backRadius, dest.BackRadius);
    arc(kRoundClearBit, s.RoundClear, p.roundClear, dest.RoundClear);
    if (variable) {
        // The round clearance starts at the neighbour's tip, which keeps the even pitch too.
        if ((p.leftArcs & kRoundClearBit) == 0)
            dest.RoundClear.StartAngle = RoundDecimals(s.RoundClear.StartAngle + variable->nominal, places);
    } else {
        // A variable-pitch blade has no slot-clipped teeth.
        line(p.clipLine, dest.ClipLine);
        arc(kClipArcBit, s.ClipArc, p.clipArc, dest.ClipArc);
    }
    if (LoopsActiveNow()) {
        const int loopType = LoopTypeSetting();
        if (loopType == 1) {
            line(p.loopChamfer, dest.LoopChamfer);
            line(p.tipCorner, dest.TipCorner);
        } else if (loopType == 2) {
            arc(kLoopRadiusBit, s.LoopRadius, p.loopRadius, dest.LoopRadius);
            line(p.tipCorner, dest.TipCorner);
        }
    }
    bringArcAnglesIntoRange(dest, places, p.leftArcs);
}

void PreparedTooth::leaveUndrawnPieces(int places) {
    const ToothGeometry& s = source;
    leftCentreLines = true;
    leftArcs = 0;
    unsigned bit = 1;
    for (const ToothArc* a : {&s.Gullet, &s.Gullet1, &s.Gullet2, &s.Gullet3, &s.BackRadius, &s.RoundClear,
                              &s.LoopRadius, &s.ClipArc}) {
        // A blank arc turns to radius 0 as well.
        if (!(RoundDecimals(a->Radius, places) > 0))
            leftArcs |= bit;
        bit <<= 1;
    }
}

void bringArcAnglesIntoRange(ToothGeometry& tooth, int places, unsigned left) {
    // An angle already rounded to `places` (at most 10 here) and within 0..360 rounds to itself:
    // with fewer than 10^14 units of the last decimal the bias of the rounding cannot carry it
    // to the next unit, and a value at or above 0 is not moved toward zero. Such angles are left.
    const bool roundedStays = places >= 0 && places <= 10;
    unsigned bit = 1;
    for (ToothArc* arc : {&tooth.Gullet, &tooth.Gullet1, &tooth.Gullet2, &tooth.Gullet3, &tooth.BackRadius,
                          &tooth.RoundClear, &tooth.LoopRadius, &tooth.ClipArc}) {
        const bool skipped = (left & bit) != 0;
        bit <<= 1;
        if (skipped)
            continue;
        for (double* a : {&arc->StartAngle, &arc->EndAngle}) {
            if (*a >= 360)
                *a -= 360;
            else if (*a < 0)
                *a += 360;
            else if (roundedStays && !std::signbit(*a))
                continue;
            *a = RoundDecimals(*a, places);
        }
    }
}

} // namespace detail

using namespace detail;

void RotateTooth(const ToothGeometry& source, ToothGeometry& dest, double angle) {
    TurnPrepared(PreparedTooth(source), dest, angle);
}

ToothTurner::ToothTurner(const ToothGeometry& source) : prepared_(std::make_unique<PreparedTooth>(source)) {}

ToothTurner::~ToothTurner() = default;

void ToothTurner::Turn(ToothGeometry& dest, double angle) const {
    TurnPrepared(*prepared_, dest, angle);
}

void ToothTurner::TurnOther(const ToothGeometry& source, ToothGeometry& dest, double angle) const {
    TurnPrepared(PreparedTooth(source, *prepared_), dest, angle);
}

void CalculateUnclippedSaw(int n, ToothArray& teeth) {
    if (n < 1 || teeth.empty())
        return;
    const double pitch = 360.0 / n;
    const auto last =
        static_cast<int>(std::min<long long>(n - 1LL, static_cast<long long>(teeth.size()) - 1));
    // The angle is accumulated tooth by tooth; the outlines depend on this summing.
    const PreparedTooth tooth0(teeth[0]);
    double a = 0;
    for (int i = 1; i <= last; ++i) {
        a += pitch;
        TurnPrepared(tooth0, teeth[static_cast<std::size_t>(i)], a);
    }
}

void CalculateStandardSaw(SawData& saw, int n, ToothArray& teeth, ClippedReplication clipped) {
    if (saw.HasSlots == kOn && clipped != nullptr)
        clipped(saw, n, teeth);
    else
        CalculateUnclippedSaw(n, teeth);
}

namespace {

// Directions (degrees clockwise from the top) and the least distance from the centre of the
// drawn pieces of a tooth, gathered generously.
struct Reach {
    double lo = 1e9, hi = -1e9, nearest = 1e300;
    bool whole = false; // a piece round the centre itself: every direction

    void point(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        const double d = std::hypot(x, y);
        nearest = std::min(nearest, d);
        if (d == 0)
            return;
        const double a = std::atan2(x, y) * 180 / kPi;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
    void line(const ToothLine& l) {
        if (l == ToothLine{})
            return;
        point(l.X1, l.Y1);
        point(l.X2, l.Y2);
    }
    void arc(const ToothArc& a) {
        if (a.Radius == 0 && a.CenterX == 0 && a.CenterY == 0)
            return;
        const double d = std::hypot(a.CenterX, a.CenterY);
        const double r = std::fabs(a.Radius);
        if (!std::isfinite(d) || !std::isfinite(r) || d <= r * 1.01 + 1e-9) {
            whole = true; // round the centre (the round clearance): no pruning
            return;
        }
        const double c = std::atan2(a.CenterX, a.CenterY) * 180 / kPi;
        const double w = std::asin(r / d) * 180 / kPi;
        lo = std::min(lo, c - w);
        hi = std::max(hi, c + w);
        nearest = std::min(nearest, d - r);
    }
};

} // namespace

ShownTeeth::ShownTeeth(const ToothGeometry& t, double halfWidth, double lowest) {
    Reach r;
    for (const ToothLine* l : {&t.Face, &t.Seat, &t.FaceLower, &t.FlatBottom, &t.Back, &t.Clearance,
                               &t.LoopChamfer, &t.TipCorner, &t.ClipLine})
        r.line(*l);
    for (const ToothArc* a : {&t.Gullet, &t.Gullet1, &t.Gullet2, &t.Gullet3, &t.BackRadius, &t.RoundClear,
                              &t.LoopRadius, &t.ClipArc})
        r.arc(*a);
    // Only a view that keeps well above the centre, of a tooth that keeps away from it, and
    // whose band is narrower than the tooth's distance from the centre, leaves teeth out.
    if (r.whole || !(lowest > 0) || !(r.nearest > 0) || r.hi < r.lo || !std::isfinite(halfWidth) ||
        halfWidth >= r.nearest || r.hi - r.lo > 90)
        return;
    all_ = false;
    lo_ = r.lo;
    hi_ = r.hi;
    // A point at distance d >= nearest is within the band only within asin(halfWidth / d) of
    // the top; one more degree covers the strokes' width and the rounding of the turns.
    half_ = std::asin(halfWidth / r.nearest) * 180 / kPi + 1;
}

bool ShownTeeth::operator()(double angle) const {
    if (all_)
        return true;
    // Turned counter-clockwise by `angle`, the tooth's directions become lo - angle .. hi - angle;
    // taken within -180 .. 180 about their middle.
    const double mid = std::remainder((lo_ + hi_) / 2 - angle, 360.0);
    const double reach = (hi_ - lo_) / 2;
    return mid + reach >= -half_ && mid - reach <= half_;
}

int CalculateToothWindow(int n, ToothArray& teeth, const ShownTeeth& shown) {
    if (n < 1 || teeth.empty())
        return 0;
    // Counts are rounded halves to even, as the window has always been laid out.
    const int m = static_cast<int>(std::nearbyint(n / 3.0));
    const int left = static_cast<int>(std::nearbyint(m / 2.0 + 1));
    const double pitch = 360.0 / n;
    const auto size = static_cast<long long>(teeth.size());
    // Blades of fewer than four teeth would ask for more window teeth than the blade has
    // (unfilled records would show as stray lines at the centre): they show every tooth.
    const int count = static_cast<int>(std::min<long long>({m + 3LL, n, size}));
    const PreparedTooth tooth0(teeth[0]);
    int filled = 1;
    auto place = [&](int i, double a) {
        if (i < size && i < count && shown(a))
            TurnPrepared(tooth0, teeth[static_cast<std::size_t>(filled++)], a);
    };
    double a = 0;
    for (int i = 1; i <= left; ++i) {
        a += pitch;
        place(i, a);
    }
    a = 360;
    for (int i = left + 1; i <= m + 2; ++i) {
        a -= pitch;
        place(i, a);
    }
    return filled;
}

int CalculateToothWindow(int n, ToothArray& teeth) {
    return CalculateToothWindow(n, teeth, ShownTeeth());
}

} // namespace vantrel
