// Variable-pitch blades: one segment of teeth at their own pitches and depths, repeated round the blade.
#include "geometry/VariablePitch.h"

#include "geometry/GulletArea.h"
#include "geometry/GulletDesign.h"
#include "geometry/Intersections.h"
#include "geometry/ReplicationDetail.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <array>
#include <cmath>
#include <vector>

namespace vantrel {

using namespace detail;

namespace {

// Error numbers of the message, as the program has always reported them: 11 for a division
// by zero (no teeth, or no teeth per segment), 9 for a segment that reaches past the six
// working entries, 5 for a segment count that does not fit the blade.
constexpr int kDivisionByZero = 11;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kInvalidArgument = 5;

// How far, in degrees, the angles of a closing segment may miss its share of the blade.
constexpr double kSegmentCloseSlack = 0.001;

void reportVariableSawError(int number) {
    ShowMessage(QStringLiteral("Error in function CalculateVariableSaw  Error Number ") +
                    QString::number(number),
                ProgramTitle());
}

// Checks what both segment builders need; returns 0 when fine, else the error number.
int segmentError(int n, int k, std::size_t records) {
    if (n < 1 || k == 0)
        return kDivisionByZero;
    if (k < 0)
        return kInvalidArgument;
    if (k > kMaxTeethPerSegment || records < static_cast<std::size_t>(k) + 1)
        return kSubscriptOutOfRange;
    return 0;
}

// The common first segment: teeth[1..k] at their own angles and depths, built from teeth[0].
void buildFirstSegment(SawData& saw, int n, ToothArray& teeth, int k) {
    const int places = DecimalPlacesSetting();
    const double nominalPitch = 360.0 / n;
    // Six working entries: five read from the record and a sixth of 0, which a six-tooth
    // segment (only ever read from a file) falls on.
    std::array<double, 6> angles{};
    std::array<double, 6> depths{};
    for (int i = 0; i < 5; ++i) {
        angles[static_cast<std::size_t>(i)] = saw.General.SegmentAngle[static_cast<std::size_t>(i)];
        depths[static_cast<std::size_t>(i)] = saw.General.SegmentDepth[static_cast<std::size_t>(i)];
    }
    // The segment's share of the blade. Angles kept to the decimals in force when they were set
    // (four at the fewest) miss their exact values by less than a unit of the last decimal, so a
    // segment that closes misses its share by less than kSegmentCloseSlack: its last tooth then
    // stands at the share itself, where the next segment's first land ends, at every decimal
    // place the drawing keeps.
    const double share = 360.0 * k / n;
    double reached = 0;
    for (int i = 1; i <= k; ++i) {
        const double nominal = reached + nominalPitch;
        reached += angles[static_cast<std::size_t>(i - 1)];
        if (i == k && std::fabs(reached - share) <= kSegmentCloseSlack)
            reached = share;
        ToothGeometry work = teeth[0];
        if (isOn(saw.General.VariableDepth)) {
            double depth = depths[static_cast<std::size_t>(i - 1)];
            const double minimum = LeastGulletDepth(saw, work);
            if (minimum > depth) {
                // The depth drawn is written back, so the panel and the file list it.
                depth = minimum;
                if (i - 1 < static_cast<int>(saw.General.SegmentDepth.size()))
                    saw.General.SegmentDepth[static_cast<std::size_t>(i - 1)] = RoundDecimals(depth, places);
            }
            AdjustGulletDepthTo(saw, work, depth);
            if (saw.ToothStyle == ControlStyle) {
                BackLineFromGullet(saw, work);
                CalcRoundClear(saw, work);
            }
        }
        ToothGeometry& dest = teeth[static_cast<std::size_t>(i)];
        RotateToothVariable(work, dest, reached, nominal);
        FitBackRadius(dest, saw.ToothStyle);
        // A land that falls below this tooth's back is cut into its gullet, as on an even saw.
        if (saw.ToothStyle != ControlStyle)
            CutLandIntoGullet(saw, dest, reached);
        CloseShortPieces(saw.ToothStyle, dest);
        RoundToothGeometry(dest, places);
    }
}

struct Direction {
    double x = 0, y = 0;
    bool valid = false;
};

// The unit direction of a line from its first point to its second.
Direction directionOf(const ToothLine& l) {
    const double dx = l.X2 - l.X1, dy = l.Y2 - l.Y1, d = std::hypot(dx, dy);
    if (!(d > 0.0) || !std::isfinite(d))
        return {};
    return {dx / d, dy / d, true};
}

PlanePoint p1(const ToothLine& l) {
    return PlanePoint{l.X1, l.Y1};
}
PlanePoint p2(const ToothLine& l) {
    return PlanePoint{l.X2, l.Y2};
}

} // namespace

bool CalculateVariableSaw(SawData& saw, int n, ToothArray& teeth) {
    const int k = saw.General.TeethPerSegment;
    int error = segmentError(n, k, teeth.size());
    if (error == 0 && (n % k != 0))
        error = kInvalidArgument;
    if (error == 0 && teeth.size() < static_cast<std::size_t>(n))
        error = kSubscriptOutOfRange;
    if (error != 0) {
        reportVariableSawError(error);
        return false;
    }
    buildFirstSegment(saw, n, teeth, k);

    const int segments = n / k;
    std::vector<PreparedTooth> segment;
    for (int m = 1; m <= k; ++m)
        segment.emplace_back(teeth[static_cast<std::size_t>(m)]);
    for (int j = 1; j <= segments - 1; ++j) {
        // Each segment's turn from the blade's whole turn, not a sum of rounded steps, so that
        // the last segment ends where the first begins.
        const double turned = RoundDecimals(360.0 * j / segments, DecimalPlacesSetting());
        for (int m = 1; m <= k; ++m) {
            // The last tooth of the last segment stands where tooth 0 stands and replaces it.
            const bool lastOfBlade = (j == segments - 1 && m == k);
            ToothGeometry& dest = lastOfBlade ? teeth[0] : teeth[static_cast<std::size_t>(j * k + m)];
            TurnPrepared(segment[static_cast<std::size_t>(m - 1)], dest, turned);
        }
    }
    return true;
}

void BuildVariableSegment(SawData& saw, int n, ToothArray& teeth) {
    buildFirstSegment(saw, n, teeth, saw.General.TeethPerSegment);
}

int CalculateVariableSawPartial(SawData& saw, int n, ToothArray& teeth) {
    const int k = saw.General.TeethPerSegment;
    if (const int error = segmentError(n, k, teeth.size()); error != 0) {
        reportVariableSawError(error);
        return 0;
    }
    buildFirstSegment(saw, n, teeth, k);
    // 358, not 360: the segment has always been printed two degrees clockwise of centre.
    double turn = 0;
    if (k >= 3 && k <= 5) {
        double sum = 0;
        for (int i = 0; i < k; ++i)
            sum += saw.General.SegmentAngle[static_cast<std::size_t>(i)];
        turn = 358 - sum / 2;
    }
    for (int i = 1; i <= k; ++i)
        RotateTooth(teeth[static_cast<std::size_t>(i)], teeth[static_cast<std::size_t>(i - 1)], turn);
    return k;
}

void RotateToothVariable(const ToothGeometry& source, ToothGeometry& dest, double angle, double nominal) {
    const VariableTurn variable{nominal};
    TurnPrepared(PreparedTooth(source), dest, angle, &variable);
}

void FitBackRadius(ToothGeometry& tooth, int style) {
    if (style == ControlStyle) {
        tooth.RoundClear.EndAngle =
            RoundDecimals(PointAngle(PlanePoint{0, 0}, p2(tooth.Back)), DecimalPlacesSetting());
        return;
    }
    // The back runs up from the gullet, the land on to the next tip Q; the metal lies to the right
    // of both. The arc's centre is where the two lines, moved by the radius to their right, meet.
    const PlanePoint b1 = p1(tooth.Back), q = p2(tooth.Clearance);
    const Direction ub = directionOf(tooth.Back), uc = directionOf(tooth.Clearance);
    if (!ub.valid || !uc.valid)
        return;
    // The arc runs counter-clockwise from the land's touching point to the back's.
    const double startAngle = WrapDegrees(RadiansToDegrees(std::atan2(uc.y, uc.x)) + 90);
    const double endAngle = WrapDegrees(RadiansToDegrees(std::atan2(ub.y, ub.x)) + 90);
    const double sweep = WrapDegrees(endAngle - startAngle);
    for (int pass = 0;; ++pass) {
        const double r = tooth.BackRadius.Radius;
        // Right of a direction (x, y) is (y, -x).
        const PlanePoint onBack{b1.X + r * ub.y, b1.Y - r * ub.x};
        const PlanePoint onLand{q.X + r * uc.y, q.Y - r * uc.x};
        const double den = ub.x * uc.y - ub.y * uc.x;
        if (den != 0.0) {
            const double t = ((onLand.X - onBack.X) * uc.y - (onLand.Y - onBack.Y) * uc.x) / den;
            const PlanePoint centre{onBack.X + t * ub.x, onBack.Y + t * ub.y};
            PlanePoint end{}, start{};
            PolarPoint(centre, end, r, endAngle);
            PolarPoint(centre, start, r, startAngle);
            // The land must reach its touching point before the next tip; an arc must also
            // round the corner the way the lines turn there and touch the back above its
            // start. With no radius the lines simply meet, below the back's start too (a land
            // that falls below it is then cut into the gullet).
            const bool landRuns = (q.X - start.X) * uc.x + (q.Y - start.Y) * uc.y > 0.0;
            const bool backRuns = (end.X - b1.X) * ub.x + (end.Y - b1.Y) * ub.y > 0.0;
            const bool fits = landRuns && (r == 0.0 || (backRuns && sweep > 0.0 && sweep < 180.0));
            if (fits && std::isfinite(centre.X) && std::isfinite(centre.Y)) {
                ToothArc& arc = tooth.BackRadius;
                arc.CenterX = centre.X;
                arc.CenterY = centre.Y;
                arc.StartAngle = startAngle;
                arc.EndAngle = endAngle;
                tooth.Back.X2 = end.X;
                tooth.Back.Y2 = end.Y;
                tooth.Clearance.X1 = start.X;
                tooth.Clearance.Y1 = start.Y;
                return;
            }
        }
        tooth.BackRadius.Radius = std::max(r - 0.1, 0.0);
        if (pass > 100)
            return;
    }
}

void OffsetLine(ToothLine& out, const ToothLine& line, double d) {
    const int places = DecimalPlacesSetting();
    const double ang = PointAngle(p1(line), p2(line));
    double x1 = line.X1, y1 = line.Y1, x2 = line.X2, y2 = line.Y2;
    turnPoint(x1, y1, 360 - ang, places);
    turnPoint(x2, y2, 360 - ang, places);
    y1 -= d;
    y2 -= d;
    turnPoint(x1, y1, ang, places);
    turnPoint(x2, y2, ang, places);
    out.X1 = x1;
    out.Y1 = y1;
    out.X2 = x2;
    out.Y2 = y2;
}

bool VariablePitchAllowed(int n) {
    for (int k = 3; k <= 7; ++k)
        if (n % k == 0)
            return true;
    return false;
}

} // namespace vantrel
