// Starting tooth from the required area below the tip.
#include "geometry/ToothFromArea.h"

#include "geometry/ArithmeticFault.h"
#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <cmath>

namespace vantrel {

using detail::orKeep;

namespace {

// Seat height of a carbide tip by its size; sizes are compared exactly, others get 0.34.
double seatHeightForTip(double tipSize) {
    struct Row { double size, height; };
    static constexpr Row rows[] = {{0.25, 0.16}, {0.3125, 0.2}, {0.375, 0.24}, {0.4375, 0.28},
                                   {0.5, 0.34},  {0.625, 0.46}, {0.75, 0.59}};
    for (const Row& r : rows)
        if (tipSize == r.size) return r.height;
    return 0.34;
}

constexpr std::int16_t kCarbideTip = 1;

} // namespace

double GulletRadiusFromArea(double area) {
    const double q = RoundPlaces(orKeep(area * 2.0 / kPi, 0.0));
    if (!(q >= 0.0)) return 0.0;
    return RoundPlaces(std::sqrt(q));
}

double ExtraDepthFromArea(double area, double radius) {
    const double beyond = RoundPlaces(orKeep(area - radius * radius * kPi / 2.0, 0.0));
    const double twoR = radius + radius;
    if (twoR == 0.0) return 0.0;
    return RoundPlaces(orKeep(CosSide(1.0, 30.0) * beyond / twoR, 0.0));
}

void DesignToothFromArea(SawData& saw) {
    const double area = saw.AreaBelowTipRequired;
    if (!(saw.Diameter > 1.0) || saw.NumTeeth <= 4 || !(area > 0.0)) return;
    if (!std::isfinite(saw.Diameter) || !std::isfinite(area)) return;

    saw.HasTooth = kOn;
    saw.ToothStyle = SquareBack;
    const double quarterPitch = saw.Diameter * kPi / saw.NumTeeth / 4.0;
    double R = GulletRadiusFromArea(area);
    saw.GulletRadius = R;
    double extra = 0.0;
    if (R > quarterPitch) {
        R = quarterPitch;
        saw.GulletRadius = quarterPitch;
        extra = ExtraDepthFromArea(area, R);
    }
    saw.HookAngle = 30;
    saw.ClearanceAngle = 8;
    saw.GulletBackAngle = 5;
    saw.TipClearance = 0.0625;

    // Depth reached below the tip by a hook of 30 with the seat (or 0.24 of face) and a
    // single arc of radius R, plus the extra depth for the area beyond the half circle.
    if (saw.General.TipType == kCarbideTip) {
        saw.Seat = kOn;
        saw.SeatWidth = 0.04;
        saw.SeatHeight = seatHeightForTip(saw.General.TipSize);
        saw.GulletDepth = extra +
                          RoundPlaces(CosSide(saw.SeatHeight, 30) + SinSide(saw.SeatWidth, 30) +
                                      SinSide(R, 30)) +
                          R;
    } else {
        saw.GulletDepth = extra + RoundPlaces(CosSide(0.24, 30) + SinSide(R, 30)) + R;
    }
}

} // namespace vantrel
