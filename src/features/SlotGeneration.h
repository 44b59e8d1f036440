// The expansion slots of a saw as one entity list: the single way slots reach the main
// window, the slot editor's preview, the DXF export and the tooth-shape printout.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/SlotPlacement.h"
#include "geometry/ToothGeometry.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// One slot set as it went into GenerateSlots' list: set `Index` (0..3) of `Style`, its
// entities at First .. First + Count - 1.
struct BuiltSlotSet {
    int Index = 0;
    std::int16_t Style = 0;
    int First = 0;
    int Count = 0;
};

// Which slot sets a build takes: every set, or the Inside sets alone (those that need no
// drawn teeth: they are closed in the plate, where the others open into a gullet).
enum class SlotSetsBuilt { All, Inside };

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

// The lines and arcs each slot of `style` is drawn with.
int SlotEntitiesPerSlot(std::int16_t style);

// The lines and arcs GenerateSlots(saw, list, nullptr, which) joins, counted without building
// a slot: the sets it builds, each its number of slots times the slot's pieces.
int SlotEntityCount(const SawData& saw, SlotSetsBuilt which = SlotSetsBuilt::All);

// Whether set `index` (0..3) is built by GenerateSlots when `which` takes its style: a style
// and values it can draw, no fault of the set's own (SlotSetFault), every value it needs.
bool SlotSetBuilt(const SawData& saw, int index);

// Whether GenerateSlots(..., which) builds any set at all.
bool AnySlotSetBuilt(const SawData& saw, SlotSetsBuilt which);

// Snaps the start angle of set `index` (0..3) to the nearest tooth position, a half-way angle
// going up, when the set is a Quiet or Simple set (style 0, 1 or 2).
void SnapSlotStartAngle(SawData& saw, std::int16_t index);

// Builds the slots of set `index` (0..3) of `saw`, as the drawing places them, into `slots`,
// `tooth` being tooth 0 as designed; corrects the saw as GenerateSlots does. False when the set
// has not the values to be built, or builds to no finite outline. Not judged by the set rules.
bool BuildSlotList(SawData& saw, int index, ToothGeometry& tooth, SlotList& slots);

// The face length of Outside set `index` (0..3), as GenerateSlots measures it on the trimmed
// slot; the bolt circle and start angle are corrected on the way. A set without a positive
// bolt circle and hole diameter is left alone. The caller ensures the set is an Outside set.
void CalculateSlotFaceLength(SawData& saw, std::int16_t index);

} // namespace vantrel
