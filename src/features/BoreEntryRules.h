// The one rule every window enters the bore by, and the bore's side of the pair of the bore and
// the slots: a bore typed over slots the saw draws is refused as slots typed over the bore are.
#pragma once

#include "document/SawData.h"

#include <QString>

namespace vantrel {

// Why `bore`, as drawn with the saw's keyways, would meet a slot set the saw draws ("The bore
// must lie inside the slots: it must reach less than <x> across": for a round bore the widest
// bore diameter that clears them, else the slots' innermost edge), or empty. Each set is judged
// by its own rule (SlotSetFits) on the saw with the bore in place.
QString BoreSlotsFault(const SawData& saw, const BoreData& bore);

// The rule every window enters the bore of `saw` by: a bore the saw cannot draw (BoreFault), a
// round bore its keyways no longer fit round (KeyedBoreRefusal), one over the pinholes
// (BorePinholesFault) or over the slots (BoreSlotsFault) the saw draws; empty when it is taken.
QString BoreEntryFault(const SawData& saw, const BoreData& bore);

} // namespace vantrel
