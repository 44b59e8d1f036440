// The slot-set rules of the tabbed input dialog that its OK shares with its Slots tab: removing
// a set and the face length of an Outside set. (The sets a tooth style does not allow:
// SlotSetDisallowed, shared with the slot editor.)
#pragma once

#include "document/SawData.h"

namespace vantrel::input {

// Empties slot set 0 or 1 as the Slots tab removes it: no style, no slots, not centred, every
// value 0, its mark 1 and the count (the first set's mark) 1. The other set stays where it is.
void RemoveSlotSetRecord(SawData& saw, int index);

// The face length of Outside set 0 or 1: designs the tooth into the record, holds the bolt
// circle to its range and measures the face length, once the saw is sized so that the range
// means something. Before that nothing changes and the bolt circle stays as typed. True when
// the record was settled.
bool SettleOutsideSlot(SawData& saw, int index);

// OK's part in the slot sets: removes the sets the tooth style does not allow, then, for a saw
// with a tooth, settles every Outside set (a bolt circle typed before the diameter gets its
// limits and its face length now).
void SettleSlotSets(SawData& saw);

} // namespace vantrel::input
