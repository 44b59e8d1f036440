// Copies of the designed tooth round the blade: evenly pitched teeth and the window round the top.
#include "geometry/ToothReplication.h"

#include "geometry/ReplicationDetail.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace detail {

int DecimalPlacesSetting() { return GeometryDecimalPlaces(); }
int LoopTypeSetting() { return Settings().LoopType; }
bool LoopsSetting() { return Settings().Loops; }
bool LoopsActiveNow() { return LoopsActive; }
void SetLoopsActive(bool on) { LoopsActive = on; }

void turnPoint(double& x, double& y, double angle, int places) {
    PlanePoint p{x, y};
    PlanePoint out = p;
    RotatePoint(p, out, angle);
    x = RoundDecimals(out.X, places);
    y = RoundDecimals(out.Y, places);
}

void turnLine(const ToothLine& source, ToothLine& dest, double angle, int places) {
    double x1 = source.X1, y1 = source.Y1, x2 = source.X2, y2 = source.Y2;
    turnPoint(x1, y1, angle, places);
    turnPoint(x2, y2, angle, places);
    dest.X1 = x1;
    dest.Y1 = y1;
    dest.X2 = x2;
    dest.Y2 = y2;
}

void turnArc(const ToothArc& source, ToothArc& dest, double angle, int places) {
    double cx = source.CenterX, cy = source.CenterY;
    turnPoint(cx, cy, angle, places);
    dest.CenterX = cx;
    dest.CenterY = cy;
    dest.StartAngle = RoundDecimals(source.StartAngle + angle, places);
    dest.EndAngle = RoundDecimals(source.EndAngle + angle, places);
    dest.Radius = RoundDecimals(source.Radius, places);
}

void turnFaceAndSeat(const ToothGeometry& source, ToothGeometry& dest, double angle, int places) {
    turnLine(source.Face, dest.Face, angle, places);
    // The seat and the lower face start where the piece above them ends, so the turned
    // outline stays joined whatever the rounding of the turn does.
    double x = source.Seat.X2, y = source.Seat.Y2;
    turnPoint(x, y, angle, places);
    dest.Seat.X1 = dest.Face.X2;
    dest.Seat.Y1 = dest.Face.Y2;
    dest.Seat.X2 = x;
    dest.Seat.Y2 = y;
    x = source.FaceLower.X2;
    y = source.FaceLower.Y2;
    turnPoint(x, y, angle, places);
    dest.FaceLower.X1 = dest.Seat.X2;
    dest.FaceLower.Y1 = dest.Seat.Y2;
    dest.FaceLower.X2 = x;
    dest.FaceLower.Y2 = y;
}

void turnLoops(const ToothGeometry& source, ToothGeometry& dest, double angle, int places) {
    if (!LoopsActiveNow())
        return;
    const int loopType = LoopTypeSetting();
    if (loopType == 1) {
        turnLine(source.LoopChamfer, dest.LoopChamfer, angle, places);
        turnLine(source.TipCorner, dest.TipCorner, angle, places);
    } else if (loopType == 2) {
        turnArc(source.LoopRadius, dest.LoopRadius, angle, places);
        turnLine(source.TipCorner, dest.TipCorner, angle, places);
    }
}

void bringArcAnglesIntoRange(ToothGeometry& tooth, int places) {
    for (ToothArc* arc : {&tooth.Gullet, &tooth.Gullet1, &tooth.Gullet2, &tooth.Gullet3, &tooth.BackRadius,
                          &tooth.RoundClear, &tooth.LoopRadius, &tooth.ClipArc}) {
        for (double* a : {&arc->StartAngle, &arc->EndAngle}) {
            if (*a >= 360)
                *a -= 360;
            else if (*a < 0)
                *a += 360;
            *a = RoundDecimals(*a, places);
        }
    }
}

} // namespace detail

using namespace detail;

void RotateTooth(const ToothGeometry& source, ToothGeometry& dest, double angle) {
    if (!std::isfinite(angle))
        return;
    const int places = DecimalPlacesSetting();
    turnFaceAndSeat(source, dest, angle, places);
    turnLine(source.Back, dest.Back, angle, places);
    turnLine(source.FlatBottom, dest.FlatBottom, angle, places);
    turnLine(source.Clearance, dest.Clearance, angle, places);
    turnLine(source.ClipLine, dest.ClipLine, angle, places);
    turnArc(source.Gullet, dest.Gullet, angle, places);
    turnArc(source.Gullet1, dest.Gullet1, angle, places);
    turnArc(source.Gullet2, dest.Gullet2, angle, places);
    turnArc(source.Gullet3, dest.Gullet3, angle, places);
    turnArc(source.BackRadius, dest.BackRadius, angle, places);
    turnArc(source.RoundClear, dest.RoundClear, angle, places);
    turnArc(source.ClipArc, dest.ClipArc, angle, places);
    turnLoops(source, dest, angle, places);
    bringArcAnglesIntoRange(dest, places);
}

void CalculateUnclippedSaw(int n, ToothArray& teeth) {
    if (n < 1 || teeth.empty())
        return;
    const double pitch = 360.0 / n;
    const auto last = static_cast<int>(std::min<long long>(n - 1LL, static_cast<long long>(teeth.size()) - 1));
    // The angle is accumulated tooth by tooth; the outlines depend on this summing.
    double a = 0;
    for (int i = 1; i <= last; ++i) {
        a += pitch;
        RotateTooth(teeth[0], teeth[static_cast<std::size_t>(i)], a);
    }
}

void CalculateStandardSaw(SawData& saw, int n, ToothArray& teeth) {
    if (saw.HasSlots == kOn)
        CalculateClippedSaw(saw, n, teeth);
    else
        CalculateUnclippedSaw(n, teeth);
}

int CalculateToothWindow(int n, ToothArray& teeth) {
    if (n < 1 || teeth.empty())
        return 0;
    // Counts are rounded halves to even, as the window has always been laid out.
    const int m = static_cast<int>(std::nearbyint(n / 3.0));
    const int left = static_cast<int>(std::nearbyint(m / 2.0 + 1));
    const double pitch = 360.0 / n;
    const auto size = static_cast<long long>(teeth.size());
    double a = 0;
    for (int i = 1; i <= left; ++i) {
        a += pitch;
        if (i < size)
            RotateTooth(teeth[0], teeth[static_cast<std::size_t>(i)], a);
    }
    a = 360;
    for (int i = left + 1; i <= m + 2; ++i) {
        a -= pitch;
        if (i < size)
            RotateTooth(teeth[0], teeth[static_cast<std::size_t>(i)], a);
    }
    // Blades of fewer than four teeth would ask for more window teeth than the blade has
    // (unfilled records would show as stray lines at the centre): they show every tooth.
    return static_cast<int>(std::min<long long>({m + 3LL, n, size}));
}

} // namespace vantrel
