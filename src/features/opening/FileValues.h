// The values only a saw file can hold that the windows hold or cap where they are entered: held
// the same way when the file is opened, so the saw drawn is the saw held and saved.
#pragma once

#include "document/SawData.h"

namespace vantrel {

// Holds what every window holds as it is entered: the counts of keyway, pinhole and slot sets at
// the sets the editors show (1 to 2, 1 to 4 and 1 to 2; a count of 0, no sets, stays), the
// fillet of each keyway set in use within half its width less the gap and within its depth
// (LimitKeywayFillet), each slot set in use no wider than its hole (CapSlotWidthToHole), and the
// clearance and fillet radius of an involute spline of a standard size within the bore editor's
// limits. The opening names each value changed (ChangedValues), and the next Save writes the held
// values. A value the windows take is left as it is.
void HoldFileValues(SawData& saw);

} // namespace vantrel
