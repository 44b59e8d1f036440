// The rules a slot set is entered by: clear of the pinholes the saw draws and of the other slot
// sets it draws, each refusal naming the limit that clears them.
#pragma once

#include "document/EntryRules.h"
#include "document/SawData.h"

#include <QString>

namespace vantrel {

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
// empty when the set is taken. The parts in its way are those the saw draws without set `index`,
// whatever it held before.
QString SlotSetEntryFault(const SawData& saw, int index, const SlotSet& set);

// Whether SlotSetEntryFault takes `set` as slot set `index` of `saw`, found without naming a limit.
bool SlotSetEntryTakes(const SawData& saw, int index, const SlotSet& set);

// A value of a slot set a prompt asks, by which a refusal names its limit.
enum class SlotValue { TotalLength, HookAngle, Width, BoltCircle, StartAngle };

// SlotSetEntryFault told by the value `asked` that a prompt has in front of the user.
struct SlotValueRefusal {
    QString told;       // empty when the set is taken
    bool clears = true; // whether some value of `asked` clears the set
};

// Why slot set `index`, entered as `set` into `saw`, is refused (SlotSetEntryFault), named by the
// value `asked`: the rule's words where they name that value already (the total length of a
// Simple or Quiet slot, the bolt circle of an Outside or Inside slot), else the rule's head and
// the nearest values of `asked` either side that take the set ("Slots must not overlap the slots
// of set 1: the start angle must be less than -3.000 or more than 3.000"). Where no value of
// `asked` takes the set, `clears` is false and `told` is the rule's head and "no slots of this set
// fit there": a prompt asking that value does not judge the set by it, a later one does, and the
// last tells it.
SlotValueRefusal SlotSetValueFault(const SawData& saw, int index, const SlotSet& set, SlotValue asked);

// A count typed for slot set `index` of `saw` (as it was before the entry): TypedSlotCount (held
// to 12 with its message, also where the set holds more from a file), then refused with
// SlotSetEntryFault's words, the set keeping its count, when the count held so leaves a set that
// rule does not take (the message of the holding kept in `held`). A count of 0 (the set emptied)
// is always taken.
SetCountAnswer TypedSlotCount(double value, const SawData& saw, int index);

// Why a slot set that `saw` draws runs into pinholes that `drawnFrom` draws (SlotPinholesFault of
// the first such set, judged on `drawnFrom`), or empty. The check before a window hands over a
// saw whose slot styles or hole centring were chosen after its values were judged: `drawnFrom`
// is the saw whose pinholes must stay drawn.
QString SlotsOnPinholesFault(const SawData& drawnFrom, const SawData& saw);

// The rule a window hands over a saw by when its slot styles or hole centring were chosen after
// its values were judged: slots that run into the pinholes `drawnFrom` draws
// (SlotsOnPinholesFault), else a set that gives way to a set before it where `drawnFrom` did not
// hold the two so (SlotsOnSlotsFault); empty when neither.
QString SlotsSentFault(const SawData& drawnFrom, const SawData& saw);

} // namespace vantrel
