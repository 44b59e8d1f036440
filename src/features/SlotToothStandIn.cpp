// Temporary: a plain tooth 0 (straight face, one gullet arc, back line and clearance land)
// for the slot geometry until the tooth design is in place.
#include "features/SlotToothStandIn.h"

#include "geometry/Precision.h"
#include "geometry/Trig.h"

#include <cmath>

namespace vantrel {

void DesignSlotTooth(SawData& saw, ToothGeometry& tooth) {
    if (saw.NumTeeth < 1)
        return;
    const double rt = (saw.Diameter - saw.TipClearance) / 2;
    const double g = saw.GulletRadius;
    const double p = 360.0 / saw.NumTeeth;
    const double cy = rt - saw.GulletDepth + g;
    tooth.Style = saw.ToothStyle;
    tooth.Face = {0, rt, 0, cy};
    tooth.Gullet = {g, cy, g, 180, 360, 0};
    const PlanePoint q{RoundPlaces(SinSide(rt, p)), RoundPlaces(CosSide(rt, p))};
    const PlanePoint backTop{RoundPlaces(q.X - 0.1 * std::cos(p * kPi / 180)),
                             RoundPlaces(q.Y - 0.3)};
    tooth.Back = {2 * g, cy, backTop.X, backTop.Y};
    tooth.Clearance = {backTop.X, backTop.Y, q.X, q.Y};
    RoundToothGeometry(tooth, GeometryDecimalPlaces());
}

} // namespace vantrel
