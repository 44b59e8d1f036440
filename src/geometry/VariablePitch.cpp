// Variable-pitch blades: one segment of teeth at their own pitches and depths, repeated round the blade.
#include "geometry/VariablePitch.h"

#include "geometry/GulletArea.h"
#include "geometry/GulletDesign.h"
#include "geometry/Intersections.h"
#include "geometry/ReplicationDetail.h"
#include "geometry/ToothDesign.h"
#include "platform/Platform.h"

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

void reportVariableSawError(int number) {
    ShowMessage(QStringLiteral("Error in function CalculateVariableSaw  Error Number ") +
                    QString::number(number),
                QStringLiteral("Vantrel"));
}

// Checks what both segment builders need; returns 0 when fine, else the error number.
int segmentError(int n, int k, std::size_t records) {
    if (n < 1 || k == 0)
        return kDivisionByZero;
    if (k < 0)
        return kInvalidArgument;
    if (k > 6 || records < static_cast<std::size_t>(k) + 1)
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
    double reached = 0;
    for (int i = 1; i <= k; ++i) {
        const double nominal = reached + nominalPitch;
        reached += angles[static_cast<std::size_t>(i - 1)];
        ToothGeometry work = teeth[0];
        if (isOn(saw.General.VariableDepth)) {
            double depth = depths[static_cast<std::size_t>(i - 1)];
            const double minimum = MinGulletDepth(saw, work);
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
        RoundToothGeometry(dest, places);
    }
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
    const double segmentAngle = RoundDecimals(360.0 / (static_cast<double>(n) / k), DecimalPlacesSetting());
    std::vector<PreparedTooth> segment;
    for (int m = 1; m <= k; ++m)
        segment.emplace_back(teeth[static_cast<std::size_t>(m)]);
    double turned = 0;
    for (int j = 1; j <= segments - 1; ++j) {
        turned += segmentAngle;
        for (int m = 1; m <= k; ++m) {
            // The last tooth of the last segment stands where tooth 0 stands and replaces it.
            const bool lastOfBlade = (j == segments - 1 && m == k);
            ToothGeometry& dest = lastOfBlade ? teeth[0] : teeth[static_cast<std::size_t>(j * k + m)];
            TurnPrepared(segment[static_cast<std::size_t>(m - 1)], dest, turned);
        }
    }
    return true;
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
    for (int pass = 0;; ++pass) {
        const ToothGeometry work = tooth;
        const double r = work.BackRadius.Radius;
        const double backAngle = PointAngle(p1(work.Back), p2(work.Back));
        const double clearanceAngle = PointAngle(p1(work.Clearance), p2(work.Clearance));
        ToothLine clearance{};
        ToothLine back{};
        OffsetLine(clearance, work.Clearance, r);
        OffsetLine(back, work.Back, r);
        // Lengthen the offset clearance line backward and the offset back line forward, so
        // that their corner lies on both.
        const double cdx = clearance.X2 - clearance.X1, cdy = clearance.Y2 - clearance.Y1;
        clearance.X1 -= cdx;
        clearance.Y1 -= cdy;
        back.X2 += back.X2 - back.X1;
        back.Y2 += back.Y2 - back.Y1;
        if (AdjustLineEnd(clearance, clearanceAngle, back, backAngle)) {
            ToothArc& arc = tooth.BackRadius;
            arc.CenterX = clearance.X1;
            arc.CenterY = clearance.Y1;
            arc.StartAngle = clearanceAngle + 90;
            arc.EndAngle = backAngle + 90;
            PlanePoint end = p2(tooth.Back);
            PolarPoint(PlanePoint{arc.CenterX, arc.CenterY}, end, r, arc.EndAngle);
            tooth.Back.X2 = end.X;
            tooth.Back.Y2 = end.Y;
            PlanePoint start = p1(tooth.Clearance);
            PolarPoint(PlanePoint{arc.CenterX, arc.CenterY}, start, r, arc.StartAngle);
            tooth.Clearance.X1 = start.X;
            tooth.Clearance.Y1 = start.Y;
            return;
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
