// Two slot sets of one saw measured against each other by their turns: every slot of a set is its
// first slot turned to its tooth, so the pairs of slots that stand as many teeth apart are one
// pair turned, but for the rounding of each slot's points.
#pragma once

#include "document/SawData.h"
#include "features/rules/HoleParts.h"

namespace vantrel {

enum class TurnedPairs { Clear, Meet, Unsure };

// Whether the slots of `set` on `saw` meet those of `other`, another set of the same saw whose
// pieces as SlotSetPieces builds them are `otherPieces`, as PartsMeet tells it of the two whole
// sets. One pair of slots of each tooth distance at which two slots can reach each other is built
// and measured: where it meets, the sets meet. Its pieces that come within the meeting reach
// widened by what rounding can move a pair against another pair as far apart (the stretches of
// the teeth the slots open are turned copies of one another without rounding, and are widened by
// nothing more) are measured in every pair as far apart, piece against piece; the rest are clear
// in every such pair. Unsure where the slots are not turned copies (a Quiet set, more slots than
// teeth, slots that open other teeth) or rounding could change which pieces the outline check
// takes and joins: the whole sets must then be measured.
TurnedPairs SlotSetsMeetByTurns(const SawData& saw, const SlotSet& set, const SlotSet& other,
                                const PartPieces& otherPieces);

// Whether a side of some slot of `set` on `saw` surely crosses a circle of one of the pinhole sets
// `parts`, so that the whole set (SlotSetGround) meets that part as FirstPartMet measures it:
// `first` is the ground of the set's first slot alone (FirstSlotGround). Every slot's sides are the
// first slot's turned to its tooth, each point rounded by no more than SlotTurnDrift of its reach
// from the centre: a side that passes into a circle by more than twice that and has an end outside
// it by as much crosses it in the set as built. False tells nothing (parts that are no pinhole
// sets, a Quiet or Inside set, more slots than teeth, or a crossing within the doubt).
bool SlotSidesSurelyCross(const SawData& saw, const SlotSet& set, const EntityList& first,
                          const std::vector<HolePart>& parts);

// How far the rounding of a slot's points can move a point of it that lies within `reach` of the
// centre from where the exact turn of its set's first slot puts it: each point rounded to the
// decimals in x and in y (a negative coordinate by up to a whole unit) and turned through an
// angle rounded to the decimals of a degree, with a quarter to spare.
double SlotTurnDrift(double reach);

} // namespace vantrel
