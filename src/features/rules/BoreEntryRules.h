// The one rule every window enters the bore by, and the bore's side of the pair of the bore and
// the slots: a bore typed over slots the saw draws is refused as slots typed over the bore are.
#pragma once

#include "document/SawData.h"
#include "features/rules/BorePinholeRules.h"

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

// Why keyway set `index` (0..1), entered as `set` into `saw` (which holds the keyways as they
// were before the entry), would cut into slots the saw draws, the keyways cut into the round bore
// as drawn: "The keyways must lie clear of the slots: " and the nearest values of the width,
// depth or fillet `entered` that the keyways' own rules and the slots take ("the keyway depth
// must be at most <x> or at least <y>", either side alone where only one is taken; the depth's
// limit for another value, or where none of that value is taken); "no keyways of this set fit
// there" where none is. Empty when they stand clear.
QString KeywaySlotsFault(const SawData& saw, int index, const KeywaySet& set,
                         KeywayValue entered = KeywayValue::Any);

// The rule every window enters a keyway set by: first the keyways' own, that they fit round the
// bore (KeywayEntryRefusal over the keyways `over` names, where the value entered can decide it:
// KeywayValueDecidesFit), then inside the root of the teeth (KeywaysInTheBladeFault), clear of
// the pinholes (KeywayPinholesFault), then of the slots (KeywaySlotsFault) the saw draws.
QString KeywayEntryFault(const SawData& saw, int index, const KeywaySet& set, KeywayValue entered,
                         KeywayFitOver over);
// The same, the fit judged over every set the saw holds.
QString KeywayEntryFault(const SawData& saw, int index, const KeywaySet& set,
                         KeywayValue entered = KeywayValue::Any);

} // namespace vantrel
