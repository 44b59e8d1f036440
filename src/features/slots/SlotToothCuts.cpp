// Opening the blade's tooth outline at the mouth of an expansion slot.
#include "features/slots/SlotToothCuts.h"

#include "features/base/RecentAnswers.h"
#include "geometry/OutlineCheck.h"
#include "geometry/Precision.h"
#include "geometry/ToothDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace vantrel {

namespace {

// A side line no longer than this (inches) before trimming gives no direction of its own.
constexpr double kShortSide = 1e-3;

constexpr double kDegree = std::numbers::pi / 180.0;

ToothArc* ArcOf(ToothGeometry& t, std::int16_t code) {
    switch (code) {
    case kCutGullet:
        return &t.Gullet;
    case kCutGullet1:
        return &t.Gullet1;
    case kCutGullet2:
        return &t.Gullet2;
    case kCutGullet3:
        return &t.Gullet3;
    case kCutBackRadius:
        return &t.BackRadius;
    case kCutRoundClear:
        return &t.RoundClear;
    default:
        return nullptr;
    }
}

ToothLine* LineOf(ToothGeometry& t, std::int16_t code) {
    switch (code) {
    case kCutFace:
        return &t.Face;
    case kCutSeat:
        return &t.Seat;
    case kCutFaceLower:
        return &t.FaceLower;
    case kCutBack:
        return &t.Back;
    case kCutClearance:
        return &t.Clearance;
    case kCutFlatBottom:
        return &t.FlatBottom;
    default:
        return nullptr;
    }
}

const ToothArc* ArcOf(const ToothGeometry& t, std::int16_t code) {
    return ArcOf(const_cast<ToothGeometry&>(t), code);
}
const ToothLine* LineOf(const ToothGeometry& t, std::int16_t code) {
    return LineOf(const_cast<ToothGeometry&>(t), code);
}

// The land's rounding and the Control Style's tip-circle arc run clockwise along the outline,
// from their end angle to their start angle.
bool RunsBackwards(std::int16_t code) {
    return code == kCutBackRadius || code == kCutRoundClear;
}

double Sweep(const ToothArc& a) {
    const double s = WrapDegrees(a.EndAngle - a.StartAngle);
    return s == 0 ? 360 : s;
}

double DirectionOf(const ToothArc& a, const PlanePoint& p) {
    return WrapDegrees(std::atan2(p.Y - a.CenterY, p.X - a.CenterX) / kDegree);
}

// The run's length of a piece: inches of a line, degrees of an arc.
double RunLength(const ToothGeometry& t, std::int16_t code) {
    if (const ToothLine* l = LineOf(t, code))
        return std::hypot(l->X2 - l->X1, l->Y2 - l->Y1);
    return Sweep(*ArcOf(t, code));
}

bool HasExtent(const ToothGeometry& t, std::int16_t code) {
    if (const ToothLine* l = LineOf(t, code))
        return l->X1 != l->X2 || l->Y1 != l->Y2;
    const ToothArc* a = ArcOf(t, code);
    return a->Radius > 0 && std::isfinite(a->Radius) && a->StartAngle != a->EndAngle;
}

// How far along its piece a point of the piece lies.
double AlongOf(const ToothGeometry& t, std::int16_t code, const PlanePoint& p) {
    if (const ToothLine* l = LineOf(t, code)) {
        const double dx = l->X2 - l->X1, dy = l->Y2 - l->Y1;
        const double len = std::hypot(dx, dy);
        return ((p.X - l->X1) * dx + (p.Y - l->Y1) * dy) / len;
    }
    const ToothArc& a = *ArcOf(t, code);
    const double d = RunsBackwards(code) ? WrapDegrees(a.EndAngle - DirectionOf(a, p))
                                         : WrapDegrees(DirectionOf(a, p) - a.StartAngle);
    // A point just before the start reads as a whole turn less a little: it is the start.
    return d > Sweep(a) + (360 - Sweep(a)) / 2 ? 0 : d;
}

PlanePoint Turned(const PlanePoint& p, double degrees) {
    const double c = std::cos(degrees * kDegree), s = std::sin(degrees * kDegree);
    return {p.X * c - p.Y * s, p.X * s + p.Y * c};
}

// The length of `along` on a piece.
double PartLength(const ToothGeometry& t, std::int16_t code, double along) {
    if (LineOf(t, code))
        return along;
    return along * kDegree * ArcOf(t, code)->Radius;
}

// The start (or the end) of a piece in the run's direction.
PlanePoint RunEnd(const ToothGeometry& t, std::int16_t code, bool end) {
    if (const ToothLine* l = LineOf(t, code))
        return end ? PlanePoint{l->X2, l->Y2} : PlanePoint{l->X1, l->Y1};
    const ToothArc& a = *ArcOf(t, code);
    const double angle = (end != RunsBackwards(code) ? a.EndAngle : a.StartAngle) * kDegree;
    return {a.CenterX + a.Radius * std::cos(angle), a.CenterY + a.Radius * std::sin(angle)};
}

// Where the ray inner + s u (s > 0) meets one piece: the least such s, with the point.
struct RayHit {
    double s = std::numeric_limits<double>::infinity();
    PlanePoint at;
};

void HitLine(const ToothLine& l, const PlanePoint& inner, const PlanePoint& u, RayHit& hit) {
    const double rx = l.X2 - l.X1, ry = l.Y2 - l.Y1;
    const double denom = u.X * ry - u.Y * rx;
    if (denom == 0)
        return;
    const double qx = l.X1 - inner.X, qy = l.Y1 - inner.Y;
    const double s = (qx * ry - qy * rx) / denom;
    const double t = (qx * u.Y - qy * u.X) / denom;
    constexpr double kEdge = 1e-9;
    if (t < -kEdge || t > 1 + kEdge || !(s > 0) || s >= hit.s)
        return;
    hit.s = s;
    hit.at = {inner.X + s * u.X, inner.Y + s * u.Y};
}

void HitArc(const ToothArc& a, const PlanePoint& inner, const PlanePoint& u, RayHit& hit, double graze) {
    const double fx = inner.X - a.CenterX, fy = inner.Y - a.CenterY;
    const double b = fx * u.X + fy * u.Y;
    const double c = fx * fx + fy * fy - a.Radius * a.Radius;
    double disc = b * b - c;
    // A ray that passes the arc closer than `graze` touches it: it meets it at the nearest point
    // (a slot's side along the bottom of a gullet would leave a sliver no cut could keep).
    if (disc < 0) {
        const double nearest = std::sqrt(std::max(0.0, fx * fx + fy * fy - b * b));
        if (nearest > a.Radius + graze)
            return;
        disc = 0;
    }
    const double root = std::sqrt(disc);
    const double sweep = Sweep(a);
    constexpr double kEdge = 1e-7; // degrees
    for (const double s : {-b - root, -b + root}) {
        if (!(s > 0) || s >= hit.s)
            continue;
        const PlanePoint p{inner.X + s * u.X, inner.Y + s * u.Y};
        const double d = WrapDegrees(DirectionOf(a, p) - a.StartAngle);
        if (d <= sweep + kEdge || d >= 360 - kEdge) {
            hit.s = s;
            hit.at = p;
        }
    }
}

// A tooth's angle from 12 o'clock, counter-clockwise positive, of a point.
double FromTop(const PlanePoint& p) {
    return std::atan2(-p.X, p.Y) / kDegree;
}

// Orders places along the blade's outline: the outline runs clockwise, so from the tooth
// counter-clockwise of another into it.
bool Before(int toothA, const RunPlace& a, int toothB, const RunPlace& b) {
    if (toothA != toothB)
        return toothA > toothB;
    if (a.Piece != b.Piece)
        return a.Piece < b.Piece;
    return a.Along < b.Along;
}

// One end of a stretch removed from a piece: `Along` the run, at `At` when it is a cut point.
struct StretchEnd {
    double Along = 0;
    std::optional<PlanePoint> At;
};
struct Stretch {
    StretchEnd From, To;
};

double AngleOfCut(const ToothArc& a, const PlanePoint& p) {
    return PointAngle(PlanePoint{a.CenterX, a.CenterY}, p);
}

// Gives a piece the part of itself between two stretch ends.
void KeepPart(std::int16_t code, const ToothGeometry& original, const StretchEnd& from, const StretchEnd& to,
              ToothLine* lineOut, ToothArc* arcOut) {
    if (const ToothLine* l = LineOf(original, code)) {
        ToothLine kept = *l;
        if (from.At) {
            kept.X1 = from.At->X;
            kept.Y1 = from.At->Y;
        }
        if (to.At) {
            kept.X2 = to.At->X;
            kept.Y2 = to.At->Y;
        }
        *lineOut = kept;
        return;
    }
    const ToothArc& a = *ArcOf(original, code);
    ToothArc kept = a;
    if (RunsBackwards(code)) {
        if (from.At)
            kept.EndAngle = AngleOfCut(a, *from.At);
        if (to.At)
            kept.StartAngle = AngleOfCut(a, *to.At);
    } else {
        if (from.At)
            kept.StartAngle = AngleOfCut(a, *from.At);
        if (to.At)
            kept.EndAngle = AngleOfCut(a, *to.At);
    }
    *arcOut = kept;
}

void RemovePiece(ToothGeometry& t, std::int16_t code) {
    if (ToothLine* l = LineOf(t, code)) {
        l->X1 = l->X2;
        l->Y1 = l->Y2;
    } else if (ToothArc* a = ArcOf(t, code)) {
        a->Radius = 0;
    }
}

} // namespace

std::vector<std::int16_t> ToothOutlineRun(const ToothGeometry& t) {
    std::vector<std::int16_t> run{kCutFace, kCutSeat, kCutFaceLower};
    switch (t.Style) {
    case DoubleRadius:
        run.insert(run.end(), {kCutGullet1, kCutGullet2});
        break;
    case TripleRadius:
        run.insert(run.end(), {kCutGullet1, kCutGullet2, kCutGullet3});
        break;
    case FlatBottom:
        run.insert(run.end(), {kCutGullet1, kCutFlatBottom, kCutGullet2});
        break;
    default:
        run.push_back(kCutGullet);
        break;
    }
    run.push_back(kCutBack);
    if (t.Style == ControlStyle)
        run.push_back(kCutRoundClear);
    else
        run.insert(run.end(), {kCutBackRadius, kCutClearance});
    std::erase_if(run, [&](std::int16_t code) { return !HasExtent(t, code); });
    return run;
}

namespace {

double LowestOutlineRadiusOf(const ToothGeometry& tooth) {
    double lowest = std::numeric_limits<double>::infinity();
    for (const std::int16_t code : ToothOutlineRun(tooth)) {
        if (const ToothLine* l = LineOf(tooth, code)) {
            const double dx = l->X2 - l->X1, dy = l->Y2 - l->Y1;
            const double t = std::clamp(-(l->X1 * dx + l->Y1 * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            lowest = std::min(lowest, std::hypot(l->X1 + t * dx, l->Y1 + t * dy));
            continue;
        }
        const ToothArc& a = *ArcOf(tooth, code);
        const double centre = std::hypot(a.CenterX, a.CenterY);
        // The arc's point nearest the saw centre, when the arc reaches round to it.
        if (centre > 0 && WrapDegrees(DirectionOf(a, PlanePoint{0, 0}) - a.StartAngle) <= Sweep(a))
            lowest = std::min(lowest, std::fabs(centre - a.Radius));
        for (const double angle : {a.StartAngle, a.EndAngle})
            lowest = std::min(lowest, std::hypot(a.CenterX + a.Radius * std::cos(angle * kDegree),
                                                 a.CenterY + a.Radius * std::sin(angle * kDegree)));
    }
    return lowest;
}

} // namespace

double LowestOutlineRadius(const ToothGeometry& tooth) {
    // Asked of the same designed tooth for every side a slot's build trims and for every bolt
    // circle an Outside set is limited to.
    thread_local RecentAnswers<std::array<unsigned char, sizeof(ToothGeometry)>, double, 4> kept;
    std::array<unsigned char, sizeof(ToothGeometry)> asked;
    std::memcpy(asked.data(), &tooth, sizeof tooth);
    return kept.get(asked, [&] { return LowestOutlineRadiusOf(tooth); });
}

double DesignedToothRoot(const SawData& saw) { return LowestOutlineRadius(DesignedTooth(saw)); }

namespace {

// A disc holding every point where a ray can be taken to meet one tooth's outline run (the
// run's pieces grown by the graze of an arc and a little for the rounding of the tests), and
// the least distance from the saw centre of such a point, in the tooth's own frame.
struct ToothReach {
    PlanePoint Centre;
    double Radius = 0;
    double Lowest = 0;
};

// What every ray's search reads of one tooth, whatever the ray: the outline run, the farthest
// its pieces reach from the saw centre (those that are numbers), and the disc of ToothReach
// before the slack of the ray's own reach is added (its half diagonal with the graze, and the
// lowest radius less the graze).
struct ToothRays {
    std::vector<std::int16_t> run;
    double farthest = -std::numeric_limits<double>::infinity();
    PlanePoint centre;
    double radius = 0;
    double lowest = 0;
};

ToothRays RaysOf(const ToothGeometry& tooth, double graze) {
    ToothRays t;
    t.run = ToothOutlineRun(tooth);
    // (A piece that is no number is passed over as std::max passes it from a number.)
    const auto further = [&t](double r) {
        if (t.farthest < r)
            t.farthest = r;
    };
    for (const std::int16_t code : t.run) {
        if (const ToothLine* l = LineOf(tooth, code)) {
            further(std::hypot(l->X1, l->Y1));
            further(std::hypot(l->X2, l->Y2));
        } else if (const ToothArc* a = ArcOf(tooth, code)) {
            further(std::hypot(a->CenterX, a->CenterY) + a->Radius);
        }
    }
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    const auto take = [&](double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    };
    double grow = 0;
    for (const std::int16_t code : t.run) {
        if (const ToothLine* l = LineOf(tooth, code)) {
            take(l->X1, l->Y1);
            take(l->X2, l->Y2);
            continue;
        }
        const ToothArc& a = *ArcOf(tooth, code);
        grow = graze;
        const double sweep = Sweep(a);
        for (const double angle : {a.StartAngle, a.EndAngle})
            take(a.CenterX + a.Radius * std::cos(angle * kDegree), a.CenterY + a.Radius * std::sin(angle * kDegree));
        // The arc's extreme points to the four sides, where its sweep reaches them (a little
        // more sweep taken than the hit test's edge).
        constexpr std::array<double, 4> kSides{0, 90, 180, 270};
        constexpr std::array<double, 4> kCos{1, 0, -1, 0}, kSin{0, 1, 0, -1};
        for (std::size_t k = 0; k < kSides.size(); ++k) {
            const double d = WrapDegrees(kSides[k] - a.StartAngle);
            if (d <= sweep + 1e-3 || d >= 360 - 1e-3)
                take(a.CenterX + a.Radius * kCos[k], a.CenterY + a.Radius * kSin[k]);
        }
    }
    t.centre = {(x0 + x1) / 2, (y0 + y1) / 2};
    t.radius = std::hypot(x1 - x0, y1 - y0) / 2 + grow;
    t.lowest = LowestOutlineRadius(tooth) - grow;
    return t;
}

// RaysOf the thread's last tooth asked, with the graze it was asked with: the sides of every
// slot a search builds are trimmed on the same designed tooth, each by a search of its own.
const ToothRays& ThreadRaysOf(const ToothGeometry& tooth, double graze) {
    struct Kept {
        std::array<unsigned char, sizeof(ToothGeometry)> tooth{};
        double graze = 0;
        std::optional<ToothRays> rays;
    };
    thread_local Kept kept;
    if (!kept.rays || std::memcmp(kept.tooth.data(), &tooth, sizeof tooth) != 0 ||
        std::memcmp(&kept.graze, &graze, sizeof graze) != 0) {
        kept.rays.reset();
        std::memcpy(kept.tooth.data(), &tooth, sizeof tooth);
        kept.graze = graze;
        kept.rays = RaysOf(tooth, graze);
    }
    return *kept.rays;
}

// ToothReach of the tooth `rays` were found for, for a ray that reaches `reach` from the saw
// centre.
ToothReach ReachOf(const ToothRays& rays, double reach) {
    // Rounding of the hit tests (edges of 1e-9 on a line, 1e-7 degrees on an arc) and of this
    // arithmetic, at the blade's size, stays well inside this.
    const double slack = 1e-6 * (1 + reach);
    ToothReach r;
    r.Centre = rays.centre;
    r.Radius = rays.radius + slack;
    r.Lowest = std::max(0.0, rays.lowest - slack);
    return r;
}

std::optional<OutlineMeeting> FirstOutlineMeetingOf(const ToothGeometry& tooth, int numTeeth,
                                                    const PlanePoint& inner, const PlanePoint& mouth) {
    const double length = std::hypot(mouth.X - inner.X, mouth.Y - inner.Y);
    if (numTeeth < 1 || !(length > 0) || !std::isfinite(length))
        return std::nullopt;
    const PlanePoint u{(mouth.X - inner.X) / length, (mouth.Y - inner.Y) / length};
    // (Asked once: the tolerance is worked out from the settings each time it is asked.)
    const double tolerance = OutlineTolerance();
    const ToothRays& rays = ThreadRaysOf(tooth, tolerance);
    const std::vector<std::int16_t>& run = rays.run;
    if (run.empty())
        return std::nullopt;

    // The teeth the ray can meet: those whose pitch it passes on its way from the inner end
    // out to beyond the tips. (The farthest of the inner end and the run's pieces, as std::max
    // takes them in turn from the inner end's: a distance that is no number at the inner end
    // stays, one of a piece is passed over.)
    const double innerReach = std::hypot(inner.X, inner.Y);
    const double reach = innerReach < rays.farthest ? rays.farthest : innerReach;
    const double b = inner.X * u.X + inner.Y * u.Y;
    const double c = inner.X * inner.X + inner.Y * inner.Y - reach * reach;
    const double sFar = -b + std::sqrt(std::max(0.0, b * b - c));
    const PlanePoint far{inner.X + sFar * u.X, inner.Y + sFar * u.Y};
    const double pitch = 360.0 / numTeeth;
    double a0 = FromTop(inner), a1 = FromTop(far);
    if (std::fabs(a1 - a0) > 180)
        a1 += a1 < a0 ? 360 : -360;
    int lowest = static_cast<int>(std::floor(std::min(a0, a1) / pitch)) - 1;
    int highest = static_cast<int>(std::ceil(std::max(a0, a1) / pitch)) + 1;
    if (highest - lowest + 1 > numTeeth) {
        lowest = -(numTeeth / 2);
        highest = lowest + numTeeth - 1;
    }

    std::optional<OutlineMeeting> best;
    double bestS = std::numeric_limits<double>::infinity();
    const double snap = 3 * tolerance;
    const ToothReach near = ReachOf(rays, reach);
    // A ray that starts inside the circle the outline never dips into meets nothing before it
    // leaves that circle.
    double sOut = 0;
    if (const double cLow = inner.X * inner.X + inner.Y * inner.Y - near.Lowest * near.Lowest; cLow < 0)
        sOut = -b + std::sqrt(b * b - cLow);
    // The disc's centre on tooth j, turned on a pitch at a time from the first tooth tried (the
    // error this gathers stays far inside the disc's slack).
    const double step = pitch * kDegree;
    const double cStep = std::cos(step), sStep = std::sin(step);
    PlanePoint centre = Turned(near.Centre, lowest * pitch);
    for (int j = lowest; j <= highest;
         ++j, centre = {centre.X * cStep - centre.Y * sStep, centre.X * sStep + centre.Y * cStep}) {
        // A slot long across the teeth passes many whose outline its side cannot meet before
        // the meeting already found, or at all: those are not searched piece by piece.
        const double qx = centre.X - inner.X, qy = centre.Y - inner.Y;
        const double along = qx * u.X + qy * u.Y;
        const double across = std::fabs(qx * u.Y - qy * u.X);
        if (across > near.Radius || along + near.Radius < sOut || along - near.Radius > bestS)
            continue;
        // The ray in tooth j's own frame.
        const double turn = -j * pitch * kDegree;
        const double cj = std::cos(turn), sj = std::sin(turn);
        const PlanePoint ownInner{inner.X * cj - inner.Y * sj, inner.X * sj + inner.Y * cj};
        const PlanePoint ownU{u.X * cj - u.Y * sj, u.X * sj + u.Y * cj};
        for (std::size_t p = 0; p < run.size(); ++p) {
            RayHit hit;
            hit.s = bestS;
            if (const ToothLine* l = LineOf(tooth, run[p]))
                HitLine(*l, ownInner, ownU, hit);
            else
                HitArc(*ArcOf(tooth, run[p]), ownInner, ownU, hit, tolerance);
            if (hit.s < bestS) {
                bestS = hit.s;
                OutlineMeeting m;
                m.Tooth = j;
                m.Code = run[p];
                m.Place.Piece = static_cast<int>(p);
                m.Place.Along = AlongOf(tooth, run[p], hit.at);
                // A meeting next to a joint of two pieces is taken at the joint, so no sliver
                // of a piece is left beside the slot's mouth.
                const double len = RunLength(tooth, run[p]);
                if (PartLength(tooth, run[p], m.Place.Along) <= snap) {
                    m.Place.Along = 0;
                    hit.at = RunEnd(tooth, run[p], false);
                } else if (PartLength(tooth, run[p], len - m.Place.Along) <= snap) {
                    m.Place.Along = len;
                    hit.at = RunEnd(tooth, run[p], true);
                }
                m.Place.At = {RoundPlaces(hit.at.X), RoundPlaces(hit.at.Y)};
                const PlanePoint back = Turned(m.Place.At, j * pitch);
                m.At = {RoundPlaces(back.X), RoundPlaces(back.Y)};
                best = m;
            }
        }
    }
    return best;
}

// The bytes of a value, so that values are told apart as the arithmetic sees them (a zero's sign
// included), never by what == makes of them.
template <typename T> std::array<unsigned char, sizeof(T)> BytesOf(const T& value) {
    std::array<unsigned char, sizeof(T)> bytes;
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// What a meeting is found from: the line, the blade's count, the decimals the points are rounded
// to and the tooth. (Compared in that order: the sides a search trims lie on the same tooth and
// differ in their ends, told apart before the tooth's record is read through.)
struct MeetingAsked {
    std::array<unsigned char, sizeof(PlanePoint)> inner, mouth;
    int numTeeth = 0;
    int places = 0;
    std::array<unsigned char, sizeof(ToothGeometry)> tooth;
    friend bool operator==(const MeetingAsked&, const MeetingAsked&) = default;
};

} // namespace

std::optional<OutlineMeeting> FirstOutlineMeeting(const ToothGeometry& tooth, int numTeeth,
                                                  const PlanePoint& inner, const PlanePoint& mouth) {
    // A slot's sides are trimmed where it is built and again where the teeth it opens are found,
    // each side by this search over its teeth: the last few answers are kept for the thread.
    thread_local RecentAnswers<MeetingAsked, std::optional<OutlineMeeting>, 8> kept;
    return kept.get(MeetingAsked{BytesOf(inner), BytesOf(mouth), numTeeth, GeometryDecimalPlaces(), BytesOf(tooth)},
                    [&] { return FirstOutlineMeetingOf(tooth, numTeeth, inner, mouth); });
}

std::vector<ToothCut> CutsBetween(const OutlineMeeting& a, const OutlineMeeting& b) {
    const bool aFirst = Before(a.Tooth, a.Place, b.Tooth, b.Place);
    const OutlineMeeting& lo = aFirst ? a : b;
    const OutlineMeeting& hi = aFirst ? b : a;
    std::vector<ToothCut> cuts;
    if (lo.Tooth == hi.Tooth) {
        cuts.push_back({lo.Tooth, OutlineCut{false, false, lo.Place, hi.Place}});
        return cuts;
    }
    // A mouth across many teeth cuts hundreds of them whole.
    cuts.reserve(static_cast<std::size_t>(lo.Tooth - hi.Tooth) + 1);
    cuts.push_back({lo.Tooth, OutlineCut{false, true, lo.Place, {}}});
    for (int t = lo.Tooth - 1; t > hi.Tooth; --t)
        cuts.push_back({t, OutlineCut{true, true, {}, {}}});
    cuts.push_back({hi.Tooth, OutlineCut{true, false, {}, hi.Place}});
    return cuts;
}

namespace {

bool OpenToothOutlineOf(ToothGeometry& tooth, const std::vector<OutlineCut>& cuts, double tolerance) {
    if (cuts.empty())
        return true;
    const ToothGeometry original = tooth;
    const std::vector<std::int16_t> run = ToothOutlineRun(original);
    if (run.empty())
        return false;
    const int last = static_cast<int>(run.size()) - 1;

    // The stretches each piece loses.
    std::vector<std::vector<Stretch>> removed(run.size());
    bool tipGone = false;
    for (const OutlineCut& cut : cuts) {
        const int first = cut.FromStart ? 0 : cut.From.Piece;
        const int final = cut.ToEnd ? last : cut.To.Piece;
        if (first < 0 || final > last || first > final)
            continue;
        tipGone = tipGone || cut.FromStart;
        for (int p = first; p <= final; ++p) {
            const double len = RunLength(original, run[static_cast<std::size_t>(p)]);
            Stretch s{{0, std::nullopt}, {len, std::nullopt}};
            if (p == first && !cut.FromStart)
                s.From = {std::clamp(cut.From.Along, 0.0, len), cut.From.At};
            if (p == final && !cut.ToEnd)
                s.To = {std::clamp(cut.To.Along, 0.0, len), cut.To.At};
            removed[static_cast<std::size_t>(p)].push_back(s);
        }
    }

    ToothGeometry result = original;
    bool lineClipUsed = false, arcClipUsed = false;
    for (std::size_t p = 0; p < run.size(); ++p) {
        if (removed[p].empty())
            continue;
        const std::int16_t code = run[p];
        const double len = RunLength(original, code);
        std::vector<Stretch>& gone = removed[p];
        std::sort(gone.begin(), gone.end(),
                  [](const Stretch& x, const Stretch& y) { return x.From.Along < y.From.Along; });
        // The parts left between the stretches, shorter ones than the tolerance dropped.
        std::vector<Stretch> kept;
        StretchEnd at{0, std::nullopt};
        for (const Stretch& s : gone) {
            if (s.From.Along > at.Along)
                kept.push_back({at, s.From});
            if (s.To.Along > at.Along)
                at = s.To;
        }
        if (at.Along < len)
            kept.push_back({at, {len, std::nullopt}});
        std::erase_if(kept, [&](const Stretch& k) {
            return PartLength(original, code, k.To.Along - k.From.Along) <= tolerance;
        });

        if (kept.empty()) {
            RemovePiece(result, code);
            continue;
        }
        ToothLine* line = LineOf(result, code);
        ToothArc* arc = ArcOf(result, code);
        if (kept.size() == 2) {
            // The first part goes into the record's spare piece of its kind.
            bool& used = line ? lineClipUsed : arcClipUsed;
            if (used)
                return false;
            used = true;
            KeepPart(code, original, kept[0].From, kept[0].To, &result.ClipLine, &result.ClipArc);
            kept.erase(kept.begin());
        }
        if (kept.size() != 1)
            return false;
        KeepPart(code, original, kept[0].From, kept[0].To, line, arc);
    }
    if (tipGone) {
        result.LoopChamfer.X1 = result.LoopChamfer.X2;
        result.LoopChamfer.Y1 = result.LoopChamfer.Y2;
        result.TipCorner.X1 = result.TipCorner.X2;
        result.TipCorner.Y1 = result.TipCorner.Y2;
        result.LoopRadius.Radius = 0;
    }
    tooth = result;
    return true;
}

// The bytes a cut is told apart by: whether it runs from the start and to the end, and each
// place's piece, distance along and point.
constexpr std::size_t kPlaceBytes = sizeof(int) + 3 * sizeof(double);
constexpr std::size_t kCutBytes = 2 + 2 * kPlaceBytes;
// The most cuts a tooth opened is kept for: the stretch a slot's mouth removes is cut out of a
// tooth by two, one from each end.
constexpr std::size_t kCutsKept = 2;

// What a tooth is opened from: the tooth, the bytes of each cut's fields and the tolerance.
struct OpeningAsked {
    std::array<unsigned char, sizeof(ToothGeometry)> tooth;
    std::array<unsigned char, kCutsKept * kCutBytes> cuts{};
    std::array<unsigned char, sizeof(double)> tolerance;
    std::size_t count = 0;
    friend bool operator==(const OpeningAsked&, const OpeningAsked&) = default;
};

unsigned char* PutBytes(unsigned char* to, const RunPlace& place) {
    std::memcpy(to, &place.Piece, sizeof(int));
    std::memcpy(to + sizeof(int), &place.Along, sizeof(double));
    std::memcpy(to + sizeof(int) + sizeof(double), &place.At.X, sizeof(double));
    std::memcpy(to + sizeof(int) + 2 * sizeof(double), &place.At.Y, sizeof(double));
    return to + kPlaceBytes;
}

} // namespace

bool OpenToothOutline(ToothGeometry& tooth, const std::vector<OutlineCut>& cuts, double tolerance) {
    if (cuts.empty())
        return true;
    if (cuts.size() > kCutsKept)
        return OpenToothOutlineOf(tooth, cuts, tolerance);
    // The stretches a slot's mouth removes are cut from the designed tooth for every build of
    // the set's pieces, and a limit search builds them several times for each value it tries.
    struct Opened {
        bool done = false;
        ToothGeometry tooth;
    };
    thread_local RecentAnswers<OpeningAsked, Opened, 8> kept;
    OpeningAsked asked{BytesOf(tooth), {}, BytesOf(tolerance), cuts.size()};
    unsigned char* at = asked.cuts.data();
    for (const OutlineCut& cut : cuts) {
        *at++ = cut.FromStart ? 1 : 0;
        *at++ = cut.ToEnd ? 1 : 0;
        at = PutBytes(PutBytes(at, cut.From), cut.To);
    }
    const Opened opened = kept.get(std::move(asked), [&] {
        Opened o{false, tooth};
        o.done = OpenToothOutlineOf(o.tooth, cuts, tolerance);
        return o;
    });
    if (opened.done)
        tooth = opened.tooth;
    return opened.done;
}

std::vector<ToothCut> TrimSlotToOutline(const ToothGeometry& tooth, int numTeeth, SlotGeometry& slot,
                                        SideCuts& sides) {
    // The sides run parallel, out from the hole. A side left with next to no length before
    // trimming (its untrimmed mouth placed at the hole) goes the way of the other side.
    const auto length = [](const ToothLine& l) { return std::hypot(l.X1 - l.X2, l.Y1 - l.Y2); };
    const ToothLine& longer = length(slot.Side1) >= length(slot.Side2) ? slot.Side1 : slot.Side2;
    const auto meet = [&](const ToothLine& side) {
        const PlanePoint inner{side.X2, side.Y2};
        PlanePoint mouth{side.X1, side.Y1};
        if (!(length(side) > kShortSide))
            mouth = PlanePoint{inner.X + longer.X1 - longer.X2, inner.Y + longer.Y1 - longer.Y2};
        return FirstOutlineMeeting(tooth, numTeeth, inner, mouth);
    };
    const std::optional<OutlineMeeting> m1 = meet(slot.Side1);
    const std::optional<OutlineMeeting> m2 = meet(slot.Side2);
    if (m1) {
        slot.Side1.X1 = m1->At.X;
        slot.Side1.Y1 = m1->At.Y;
        sides[0] = m1->Code;
    }
    if (m2) {
        slot.Side2.X1 = m2->At.X;
        slot.Side2.Y1 = m2->At.Y;
        sides[1] = m2->Code;
    }
    if (!m1 || !m2)
        return {};
    return CutsBetween(*m1, *m2);
}

} // namespace vantrel
