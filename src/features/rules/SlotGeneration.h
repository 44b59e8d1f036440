// The expansion slots a saw draws as one entity list: the single way slots reach the main
// window, the slot editor's preview, the DXF export and the tooth-shape printout. Which sets are
// drawn the rules decide here; SlotBuild.h builds the sets it is told of.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/rules/SlotBuild.h"
#include "features/rules/SlotSetsApart.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Replaces `list` by the entities of every slot set that can be built (sets 0 .. the number
// of sets in SlotSet[0].Sets - 1) and writes back into the saw what the drawing used: start
// angles of Quiet and Simple sets snapped to a tooth, the bolt circle, start angle and face
// length of Outside sets, the total length of Inside sets. A set missing a required positive
// value is skipped without a message; a saw without a count of teeth gives no slots. Calling
// it again on a saw it has corrected gives the same list and changes nothing more.
void GenerateSlots(SawData& saw, EntityList& list);
// The same, telling in `built` (replaced) which sets went into the list and where, and taking
// only the sets `which` names.
void GenerateSlots(SawData& saw, EntityList& list, std::vector<BuiltSlotSet>* built,
                   SlotSetsBuilt which = SlotSetsBuilt::All);

// The lines and arcs GenerateSlots(saw, list, nullptr, which) joins, counted without building
// a slot: the sets it builds, each its number of slots times the slot's pieces.
int SlotEntityCount(const SawData& saw, SlotSetsBuilt which = SlotSetsBuilt::All);

// Whether GenerateSlots(..., which) builds any set at all.
bool AnySlotSetBuilt(const SawData& saw, SlotSetsBuilt which);

} // namespace vantrel
