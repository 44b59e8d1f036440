// The values only a saw file can hold that the windows hold or cap where they are entered: held
// the same way when the file is opened, so the saw drawn is the saw held and saved.
#pragma once

#include "document/SawData.h"

namespace vantrel {

// Holds what every window holds as it is entered: the fillet of each keyway set in use within
// half its width less the gap and within its depth (LimitKeywayFillet), each slot set in use no
// wider than its hole (CapSlotWidthToHole), and the count of slot sets at the two the windows
// enter (SlotSetsInUse). The opening names each value changed (ChangedValues), and the next Save
// writes the held values. A value the windows take is left as it is.
void HoldFileValues(SawData& saw);

} // namespace vantrel
