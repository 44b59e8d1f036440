// Teeth cut open by expansion slots on an evenly pitched blade.
//
// Placeholder until the slot outlines exist: the blade is replicated unclipped and no tooth is
// named as carrying a slot.
#include "geometry/ToothReplication.h"

#include <algorithm>

namespace vantrel {

void ClipTooth(SawData& saw, ToothGeometry& /*tooth*/, std::vector<std::int16_t>& slotTeeth, int setIndex) {
    const int number = setIndex >= 0 && setIndex < kSlotSetCount ? saw.SlotSet[static_cast<std::size_t>(setIndex)].Number : 0;
    slotTeeth.assign(static_cast<std::size_t>(std::max(number, 0)) + 1, 0);
}

void CalculateClippedSaw(SawData& /*saw*/, int n, ToothArray& teeth) { CalculateUnclippedSaw(n, teeth); }

} // namespace vantrel
