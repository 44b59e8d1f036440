// The values a saw file may hold beyond what the windows take, held as the windows hold them.
#include "features/opening/FileValues.h"

#include "features/base/FeatureSets.h"
#include "features/bore/Keyways.h"
#include "features/rules/SlotSetOwnRules.h"

#include <cstddef>

namespace vantrel {

void HoldFileValues(SawData& saw) {
    for (int i = 0; i < kKeywaySetsUsed; ++i)
        if (KeywaySet& k = saw.KeywaySet[static_cast<std::size_t>(i)]; KeywaySetComplete(k))
            LimitKeywayFillet(k);
    // A count of 3 or 4 is read as the two sets in use; a count below 0 reads as none already.
    SlotSet& first = saw.SlotSet[0];
    if (first.Sets > kMaxSlotSets)
        first.Sets = kMaxSlotSets;
    for (int i = 0; i < SlotSetsInUse(saw); ++i)
        if (SlotSet& s = saw.SlotSet[static_cast<std::size_t>(i)]; s.HoleDiameter > 0)
            CapSlotWidthToHole(s);
}

} // namespace vantrel
