// Where the holes of a saw may lie and how many lobes a drawing can hold: the limits every window
// refuses a value by, naming the limit, and by which a saw file's holes are drawn or not. Each
// rule measures the parts it judges by HoleParts; the rules are kept by the parts they judge:
// PinholeRules.cpp, SlotSetRules.cpp and BoreRules.cpp.
#pragma once

#include "document/EntityList.h"
#include "document/EntryRules.h"
#include "document/SawData.h"
#include "features/HoleParts.h"
#include "features/HoleRoom.h"

#include <QString>

#include <array>
#include <vector>

namespace vantrel {

// The value of a pinhole set being entered, so that a refusal names the limit of that value.
enum class PinholeValue { Any, Number, Diameter, BoltCircle };

// Why a complete pinhole set cannot be drawn on its own, or empty when it can (or is not
// complete): it lies outside the blade ("Pinholes must lie inside the blade: the bolt circle plus
// the pinhole diameter must be less than <2 x HoleRoom>"), meets the bore or a keyway as drawn
// ("Pinholes must lie outside the bore: the bolt circle minus the pinhole diameter must be more
// than <x>", x the least that clears them along the value `entered`: the bolt circle, or for a
// diameter the widest pinholes that clear), or its pinholes overlap one another ("Pinholes of one
// set must not overlap: " and the limit of the value `entered`: the pinhole diameter, the bolt
// circle or the number of pinholes).
QString PinholeSetFault(const SawData& saw, const PinholeSet& set, PinholeValue entered = PinholeValue::Any);

// The rule every window enters pinhole set `index` (0..3) by: `set`, the set as entered, judged
// on `saw` (which holds the sets as they were before the entry). PinholeSetFault, else its
// pinholes meet the pinholes of another set the saw draws ("Pinholes must not overlap the
// pinholes of set <n>: ") or a slot set the saw draws ("Pinholes must not overlap the slots of
// set <n>: "), followed by a limit of the value `entered` that clears them: "the pinhole
// diameter must be less than <x>", or "the bolt circle must be less than <x> or more than <y>"
// (either side alone where only one clears), or, where neither value clears them, "no pinholes
// of this set fit there".
QString PinholeSetFault(const SawData& saw, int index, const PinholeSet& set,
                        PinholeValue entered = PinholeValue::Any);

// A count typed for pinhole set `set` (TypedPinholeCount), then held to the most pinholes of the
// set's diameter that fit round its bolt circle without overlapping, told with PinholeSetFault's
// words for the number.
SetCountAnswer TypedPinholeCount(double value, const PinholeSet& set);
// The same for set `index` of `saw` (as it was before the entry), then refused, the set keeping
// its count, when the count held so leaves a set the windows do not take (the rule above, for
// the number).
SetCountAnswer TypedPinholeCount(double value, const SawData& saw, int index);

// Why pinhole set `index` of the saw is not drawn: PinholeSetFault, else its pinholes meet a slot
// set the saw draws, or a pinhole set before it that is drawn (in the words of the rule above);
// empty when it is drawn or is not a set the saw draws.
QString PinholeSetDrawingFault(const SawData& saw, int index);

// The saw's pinhole sets with those not drawn (PinholeSetDrawingFault) emptied: the sets that
// are drawn.
std::array<PinholeSet, kPinholeSetCount> PinholeSetsToDraw(const SawData& saw);

// The slot sets the saw draws for their shape, by index: every set when the teeth are drawn, the
// Inside sets alone when not, each unless a rule of its own leaves it out or it gives way to a set
// before it (SlotSetGivesWay); none on a saw without slots or of variable pitch. The drawing's
// room is not asked: it is measured with the pinholes these leave, so asking it here would go
// round.
std::vector<int> DrawnSlotSets(const SawData& saw);

// Why slot set `set`, entered into `saw` (which holds the slots as they were before the entry),
// would run into pinholes the saw draws ("Slots must not overlap the pinholes of set <n>: " and
// a limit that clears them: of the total length of a Simple or Quiet slot, of the bolt circle of
// an Outside or Inside slot, or where none of those does, of the start angle), or empty: the
// slots' side of the rule that keeps pinholes clear of the slots. Each slot is measured as it is
// drawn (SlotSetGround).
QString SlotPinholesFault(const SawData& saw, const SlotSet& set);

// The rule every window enters the values of slot set `index` (0..3) by: `set`, as entered,
// judged on `saw` (which holds the slots as they were before the entry) with its slots on: a set
// the saw cannot draw (SlotSetFault), else one that runs into the pinholes it draws (in the words
// of SlotPinholesFault) or into another slot set it draws ("Slots must not overlap the slots of
// set <n>: "), followed by a limit that clears them all, named as SlotPinholesFault names it;
// empty when the set is taken.
QString SlotSetEntryFault(const SawData& saw, int index, const SlotSet& set);

// A count typed for slot set `index` of `saw` (as it was before the entry): TypedSlotCount, then
// refused with SlotSetEntryFault's words, the set keeping its count, when the count held so
// leaves a set that rule does not take. A count of 0 (the set emptied) is always taken.
SetCountAnswer TypedSlotCount(double value, const SawData& saw, int index);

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

// Why a slot set that `saw` draws runs into pinholes that `drawnFrom` draws (SlotPinholesFault of
// the first such set, judged on `drawnFrom`), or empty. The check before a window hands over a
// saw whose slot styles or hole centring were chosen after its values were judged: `drawnFrom`
// is the saw whose pinholes must stay drawn.
QString SlotsOnPinholesFault(const SawData& drawnFrom, const SawData& saw);

// Why a slot set of `saw` gives way to a set before it (SlotSetDrawingFault of the first such
// set), unless `drawnFrom` holds the two sets and the count of sets as `saw` does; empty
// otherwise. The check of the same hand-over for the slot sets among themselves: sets that a saw
// file brought onto each other go back as they came.
QString SlotsOnSlotsFault(const SawData& drawnFrom, const SawData& saw);

// Why the bore `bore`, as drawn, would meet a pinhole set the saw draws ("The bore must lie inside
// the pinholes: it must reach less than <n> across": for a round bore the widest bore diameter
// that clears them, its keyways cut as drawn; for another bore the pinholes' innermost edge), or
// empty: the bore's side of the rule that keeps pinholes outside the bore, for the windows that
// enter a bore.
QString BorePinholesFault(const SawData& saw, const BoreData& bore);

// The value of a keyway set being entered, so that a refusal names the limit of that value.
enum class KeywayValue { Any, Number, Width, Depth, FilletRadius, StartAngle };

// Why keyway set `index` (0..1), entered as `set` into `saw` (which holds the keyways as they
// were before the entry), would cut into pinholes the saw draws, the keyways cut into the round
// bore as drawn (a width, depth or fillet judged with the fillet held as the windows hold it):
// "The keyways must lie clear of the pinholes: " and the nearest values of the value `entered`
// that clear them and that the keyways' own rules take: "the keyway width must be at most <x>
// or at least <y>" (either side alone where only one clears), the same for "the keyway depth"
// and "the fillet radius"; "the start angle must be at most <a> or at least <b>", or "at least
// <a> and at most <b>" where the starts refused run round past 0 (whole degrees within the
// pitch the drawing holds a start to); or "the number of keyways must be <n>" (or "<n> or <m>",
// ...). Where no value of that kind clears them, the depth's limit; where none does, "no keyways
// of this set fit there". Empty when they stand clear: the keyways' side of the rule that keeps
// pinholes outside the bore, for the windows that enter keyways.
QString KeywayPinholesFault(const SawData& saw, int index, const KeywaySet& set,
                            KeywayValue entered = KeywayValue::Any);

} // namespace vantrel
