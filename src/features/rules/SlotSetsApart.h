// The rules that keep the slot sets clear of each other: the sets the saw draws, which set gives
// way to which and why, and the limit that clears a set of the holes in its way. Below the
// pinhole rules, which keep the pinholes clear of the slots these draw.
#pragma once

#include "document/SawData.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotBuild.h"

#include <QString>

#include <vector>

namespace vantrel {

// Whether slot set `index` (0..3) is drawn for its values, as every part of the program asks it:
// one of the sets the saw counts, with a style and every value its slots are built from
// (SlotSetHasItsValues), no fault of its own (SlotSetFault) and not giving way to a set before it
// (SlotSetGivesWay). What leaves sets out whatever their values (no slots, a variable pitch, the
// teeth not drawn) is asked where the sets are drawn (DrawnSlotSets, the drawing's loads). The
// slot generation builds these sets and the clipped teeth open where they stand.
bool SlotSetBuilt(const SawData& saw, int index);

// SlotSetBuilt of every set, as the slot generation takes it.
SlotSetsDrawn SlotSetsToDraw(const SawData& saw);

// The slot sets the saw draws for their shape, by index: every set when the teeth are drawn, the
// Inside sets alone when not, each that SlotSetBuilt draws; none on a saw without slots or of
// variable pitch. The drawing's
// room is not asked: it is measured with the pinholes these leave, so asking it here would go
// round.
std::vector<int> DrawnSlotSets(const SawData& saw);

// Whether slot set `index` of the saw gives way to a set before it: its slots meet those of an
// earlier set that is drawn for its shape (every set when the teeth are drawn, the Inside sets
// alone when not; without a fault of its own, SlotSetFault, and not giving way itself). The
// earlier set is drawn and this one is not. False for set 0, and for a set beyond the saw's count.
bool SlotSetGivesWay(const SawData& saw, int index);

// Why slot set `index` of the saw is not drawn for its values: SlotSetFault, else it gives way to
// a set before it ("Slots must not overlap the slots of set <n>: " and a limit that clears the
// sets before it, as SlotSetEntryFault names it); empty when neither leaves it out. The teeth it
// hangs from and the drawing's room are asked by SlotSetNotDrawn.
QString SlotSetDrawingFault(const SawData& saw, int index);

// Why a slot set of `saw` gives way to a set before it (SlotSetDrawingFault of the first such
// set), unless `drawnFrom` holds the two sets and the count of sets as `saw` does; empty
// otherwise. The check of the same hand-over for the slot sets among themselves: sets that a saw
// file brought onto each other go back as they came.
QString SlotsOnSlotsFault(const SawData& drawnFrom, const SawData& saw);

// The head of a refusal for slots that meet the slots of another set: "Slots must not overlap the
// slots of set %1: ", %1 the set's number.
const QString& SlotsHead();

// Why slot set `set` on `saw` runs into one of `obstacles`: the first it meets, then a limit that
// clears every one of them and keeps the set's own rule (SlotSetFault), along the value the set is
// placed by: the total length of a Simple or Quiet slot, the bolt circle of an Outside or Inside
// slot; where none of those clears them (slots hanging from the gullets another set's slots hang
// from), along the start angle. Empty when it meets none.
QString SlotObstacleFault(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles);

// Whether slot set `set` on `saw` stands clear of every one of `obstacles` (parts of `saw`) by the
// band round the centre of its first slot alone, widened by what rounding moves a slot: where it
// does, FirstPartMet of the set built whole passes over every one of them by its band, and the set
// need not be built. False where that cannot be told so.
bool SlotSetBandClearOf(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles);

// The first of `obstacles` that slot set `set` on `saw` meets, or -1: as FirstPartMet tells it of
// the set built whole (SlotSetPieces). Another slot set in the way is measured by one pair of slots
// of each tooth distance (SlotSetsMeetByTurns), which tells what the sets built whole would; the
// set is built whole only where the pairs are unsure, or a part of another kind reaches the band
// its first slot lies in.
int FirstObstacleMet(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles);

// Whether slot set `set` on `saw` stands clear of every one of `obstacles` (parts of `saw`), as
// FirstPartMet tells it of the set built whole: the value a search tries. Another slot set is
// measured by one pair of slots of each tooth distance (SlotSetsMeetByTurns), after the set's
// first slot alone; the set is built whole only where the pairs are unsure, or a part of another
// kind reaches the band its first slot lies in.
bool SlotSetClearOf(const SawData& saw, const SlotSet& set, const std::vector<HolePart>& obstacles);

} // namespace vantrel
