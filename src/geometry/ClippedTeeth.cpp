// Teeth cut open by expansion slots on an evenly pitched blade.
//
// Placeholder until the slot outlines exist: the blade is replicated unclipped and no tooth is
// named as carrying a slot.
#include "geometry/ToothReplication.h"

namespace vantrel {

void ClipTooth(SawData& /*saw*/, ToothGeometry& /*tooth*/, std::vector<std::int16_t>& slotTeeth, int /*setIndex*/) {
    slotTeeth.assign(1, 0);
}

void CalculateClippedSaw(SawData& /*saw*/, int n, ToothArray& teeth) { CalculateUnclippedSaw(n, teeth); }

} // namespace vantrel
