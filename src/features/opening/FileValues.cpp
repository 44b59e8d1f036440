// The values a saw file may hold beyond what the windows take, held as the windows hold them.
#include "features/opening/FileValues.h"

#include "features/base/FeatureSets.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/rules/SlotSetOwnRules.h"

#include <cstddef>

namespace vantrel {

void HoldFileValues(SawData& saw) {
    // The counts of sets, as the editors show them: a count of 0 is no sets and stays.
    if (saw.KeywaySet[0].Sets != 0)
        saw.KeywaySet[0].Sets = static_cast<std::uint8_t>(ShownKeywaySets(saw.KeywaySet[0].Sets));
    if (saw.PinholeSet[0].Sets != 0)
        saw.PinholeSet[0].Sets = static_cast<std::int16_t>(ShownPinholeSets(saw.PinholeSet[0].Sets));
    if (saw.SlotSet[0].Sets != 0)
        saw.SlotSet[0].Sets = ShownSlotSetCount(saw);
    for (int i = 0; i < kKeywaySetsUsed; ++i)
        if (KeywaySet& k = saw.KeywaySet[static_cast<std::size_t>(i)]; KeywaySetComplete(k))
            LimitKeywayFillet(k);
    for (int i = 0; i < SlotSetsInUse(saw); ++i)
        if (SlotSet& s = saw.SlotSet[static_cast<std::size_t>(i)]; s.HoleDiameter > 0)
            CapSlotWidthToHole(s);
    // The clearance and fillet of an involute spline of a standard size, as the bore editor holds
    // them.
    if (BoreData& b = saw.Bore; b.BoreStyle == InvoluteSpline && InvoluteSplineOf(b.InvoluteSize)) {
        b.InvoluteClearance = LimitInvoluteClearance(b.InvoluteClearance);
        b.InvoluteFilletRadius = LimitInvoluteFilletRadius(b.InvoluteFilletRadius);
    }
}

} // namespace vantrel
