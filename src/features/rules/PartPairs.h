// The pair rules that the rules of each part were wanting: the teeth of a variable-pitch blade
// against the pinholes, the keyways inside the teeth, the slots and the teeth they open, Outside
// slots against the bore with its keyways, and the slots of one set against each other. Each pair
// is judged from either side, by the pieces the drawing builds for both parts (HoleParts); the
// table of every pair judged is export/JudgedPairs.h.
#pragma once

#include "document/SawData.h"
#include "features/bore/Keyways.h"
#include "features/rules/HoleParts.h"

#include <QString>

#include <functional>
#include <optional>

namespace vantrel {

// The teeth of a variable-pitch blade as a part a hole stands clear of, named by `head`: their
// lines and arcs as drawn, from their deepest gullet out to the rim. Nothing for a blade of even
// pitch, whose deepest gullet is the root every hole is held inside (HoleRoom), or for teeth
// that are not drawn.
std::optional<HolePart> VariablePitchTeethPart(const SawData& saw, const QString& head);

// The words a pinhole set refused for the teeth of a variable-pitch blade is told by.
const QString& PinholesOnTeethHead();

// The limit a keyway refusal names for keyway set `held`, entered by its value `entered`, where
// `taken` judges a set: the nearest width (searched up to `boreDiameter`), depth (up to `deepest`)
// or fillet radius (up to half the width) that it takes, told "the keyway depth must be at most
// <x>"; the depth's where the value entered names none (or is another value); "no keyways of this
// set fit there" where no depth is taken either. With `toShownPlaces`, a limit is moved onto the
// last place shown that is taken (where the edge is ragged by rounding).
QString KeywayLimitNamed(const KeywaySet& held, KeywayValue entered, double boreDiameter, double deepest,
                         const std::function<bool(const KeywaySet&)>& taken, bool toShownPlaces);

// Why keyway set `index` (0..1), entered as `set` into `saw` (which holds the keyways as they were
// before the entry), would take the bore past the root of the teeth, the deepest gullet of a
// variable pitch (RoomForTheBore), so that the bore with its keyways is not drawn: "The keyways
// must lie inside the blade: " and the nearest values of the width, depth or fillet `entered` that
// the keyways' own rules take and keep inside ("the keyway depth must be at most <x>"), the
// depth's limit for another value or where none of that value is taken, "no keyways of this set
// fit there" where none is. Empty when they lie inside, or when the bore alone is not drawn.
QString KeywaysInTheBladeFault(const SawData& saw, int index, const KeywaySet& set,
                               KeywayValue entered = KeywayValue::Any);

// Why the Outside slots of `set` on `saw` meet the bore with its keyways as drawn ("Outside slots
// must lie outside the bore: the bolt circle must be more than <x>", x the nearest bolt circle
// that `fits`, the set's own rules, takes; "no slots of this set fit there" where none does), or
// empty. With `named` false, a refusal is told only as "refused" and `fits` is not asked.
QString OutsideSlotsBoreFault(const SawData& saw, const SlotSet& set, bool named,
                              const std::function<bool(const SlotSet&)>& fits);

// Whether the Outside slots of `set` on `saw` meet the bore as the set's own rule measures them
// (OutsideSlotsBoreFault) at every start angle the set could be given, found from values that do
// not hang on the start angle: the bore drawn as one circle about the centre, and the slot's hole,
// wherever the first slot stands and however long its side is built there, lying inside that
// circle by more than what the rule measures to and what rounding moves the hole by. So the set's
// own rule (SlotSetFits) refuses it at every start angle. False where that is not shown so: the
// set may still meet the bore at every start angle. (A search of the start angle need not try a
// value where this is true: none is taken.)
bool OutsideSlotsMeetBoreAtEveryStart(const SawData& saw, const SlotSet& set);

// Why the slots of `set` on `saw`, built as the drawing builds them (SlotSetGround), meet each
// other ("Slots of one set must not overlap: " and the nearest value the set is placed by that
// `fits` takes: the bolt circle of an Outside or Inside slot, the total length of a Simple or
// Quiet slot; "no slots of this set fit there" where none does), or empty. A Quiet slot, a single
// cut, meets its neighbour where its cut, curl or hole does (long cuts crossing near the centre).
// With `named` false, a refusal is told only as "refused".
QString SlotsOfOneSetFault(const SawData& saw, const SlotSet& set, bool named,
                           const std::function<bool(const SlotSet&)>& fits);

// Why the slots of `set` on `saw` and the teeth they open are no outline that can be cut, found by
// the export's own outline check of a slot and the teeth round it as the drawing draws them: a
// slot that crosses the teeth ("Slots must not cut across the teeth: " and the nearest value the
// set is placed by that `fits` takes, the bolt circle of an Outside slot, the total length of a
// Simple or Quiet slot; "no slots of this set fit there" where none does), or one whose sides
// meet no tooth, its hole out in a gullet ("Slots must run from a gullet into the plate: " and
// the same); empty when they can be cut. With `named` false, a refusal is told only as "refused".
QString SlotsAmongTheTeethFault(const SawData& saw, const SlotSet& set, bool named,
                                const std::function<bool(const SlotSet&)>& fits);

// The pair rules of slot set `set` on `saw` that its own rule (SlotSetFault) asks last:
// OutsideSlotsBoreFault, SlotsAmongTheTeethFault, then SlotsOfOneSetFault; empty for a set with a
// value that is no number.
QString SlotSetPairFault(const SawData& saw, const SlotSet& set, bool named,
                         const std::function<bool(const SlotSet&)>& fits);
// The words SlotSetPairFault's named refusal of `set` begins with, up to and including the ": "
// after the rule's name ("Outside slots must lie outside the bore: "), found without the limit it
// names searched for; empty where it takes the set.
QString SlotSetPairFaultHead(const SawData& saw, const SlotSet& set);

} // namespace vantrel
