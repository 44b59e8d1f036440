// Building the slot sets a saw is told to draw, as the drawing places them: each set's slots, the
// stretches of the teeth their mouths open, and the values the build writes back into the saw.
// Which sets are drawn is for the rules to say (SlotGeneration.h asks them).
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/slots/SlotPlacement.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/ToothGeometry.h"

#include <array>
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

// Which of the record's slot sets a build draws: set i when drawn[i].
using SlotSetsDrawn = std::array<bool, kSlotSetCount>;

// Replaces `list` by the entities of the slot sets `drawn` names that hold every value they are
// built from (sets 0 .. the number of sets in SlotSet[0].Sets - 1; SlotSetHasItsValues) and
// writes back into the saw what the drawing used: start angles of Quiet and Simple sets snapped to
// a tooth, the bolt circle, start angle and face length of Outside sets, the total length of
// Inside sets. `built` (replaced, when given) tells which sets went into the list and where;
// `which` takes the Inside sets alone. A saw without a count of teeth gives no slots.
void GenerateSlots(SawData& saw, EntityList& list, const SlotSetsDrawn& drawn,
                   std::vector<BuiltSlotSet>* built = nullptr, SlotSetsBuilt which = SlotSetsBuilt::All);

// The lines and arcs each slot of `style` is drawn with.
int SlotEntitiesPerSlot(std::int16_t style);

// The lines and arcs GenerateSlots(saw, list, drawn, nullptr, which) joins, counted without
// building a slot.
int SlotEntityCount(const SawData& saw, const SlotSetsDrawn& drawn, SlotSetsBuilt which = SlotSetsBuilt::All);

// Whether set `index` (0..3) is one of the sets the saw counts and holds a style and every value
// its slots are built from (not judged by the set rules); false on a saw without teeth.
bool SlotSetHasItsValues(const SawData& saw, int index);

// Snaps the start angle of set `index` (0..3) to the nearest tooth position, a half-way angle
// going up, when the set is a Quiet or Simple set (style 0, 1 or 2).
void SnapSlotStartAngle(SawData& saw, std::int16_t index);

// The start angle SnapSlotStartAngle leaves a set of `style` kept at `start` on `teeth` teeth.
double SnappedSlotStart(std::int16_t style, double start, int teeth);

// Builds the slots of set `index` (0..3) of `saw`, as the drawing places them, into `slots`,
// `tooth` being tooth 0 as designed; corrects the saw as GenerateSlots does. False when the set
// has not the values to be built, or builds to no finite outline. Not judged by the set rules.
// Given `only`, slots[m] is slot only[m] of the set, the others are not placed, and the face
// length of an Outside set is left as it was. Given `parts`, only those of each slot are placed
// (PlaceSetSlots) and the face length is not measured on them; the answer is the whole
// placement's.
bool BuildSlotList(SawData& saw, int index, ToothGeometry& tooth, SlotList& slots,
                   const std::vector<int>* only = nullptr, SlotParts parts = SlotParts::Whole);

// `set` alone on `saw`, as the rules build a set by itself: set 0 of one, its start angle snapped
// (SnapSlotStartAngle).
SawData SlotSetAlone(const SawData& saw, const SlotSet& set);

// The face length of Outside set `index` (0..3), as GenerateSlots measures it on the trimmed
// slot; the bolt circle and start angle are corrected on the way. A set without a positive
// bolt circle and hole diameter is left alone. The caller ensures the set is an Outside set.
void CalculateSlotFaceLength(SawData& saw, std::int16_t index);

// Where slot set setIndex (0..3) opens the blade's outline: fills slotTeeth (resized to
// Number + 1 entries) with the numbers 1..N of the teeth that carry the set's slots, N
// standing for tooth 0 and 0 naming no tooth, and `cuts` with the stretches each slot's mouth
// removes, counted from the tooth that carries it. `tooth` is tooth 0 as designed.
void ClipTooth(SawData& saw, const ToothGeometry& tooth, std::vector<std::int16_t>& slotTeeth,
               std::vector<ToothCut>& cuts, int setIndex);

} // namespace vantrel
