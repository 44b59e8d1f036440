// Teeth opened where slots cut them, turned to their places: one tooth, and the teeth of the
// blade about one place. The slot-clipped blade (ClippedTeeth.h) and the measure of a single
// slot against the teeth round it both build their teeth so, below the rules that decide which
// slot sets are drawn.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/rules/HoleParts.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlinePieces.h"
#include "geometry/ToothGeometry.h"
#include "geometry/ToothReplication.h"

#include <vector>

namespace vantrel {

// A tooth of the blade turned `angle` from tooth 0 into `dest` (a blank record), opened by the
// cuts: only a tooth a slot opens is copied and opened; the others are tooth 0 turned.
void PlaceTooth(const ToothGeometry& tooth0, const ToothTurner& plain, const std::vector<OutlineCut>& cuts,
                double tolerance, double angle, ToothGeometry& dest);

// The least box round the pieces of `list`, an arc by the stretch it sweeps, not its whole circle
// (a tooth's tip land is an arc about the blade's centre). Its corners are not numbers where a
// piece is not, or where the list has no piece.
outline::Box PiecesBox(const EntityList& list);

// GenerateTeeth of an evenly pitched blade about one place: tooth 0 first, then, in the blade's
// order, only the teeth whose pieces can come within `reach` of `near`, each turned as the whole
// blade turns it and opened where `opened` says (TeethOpenedBy: tooth 0 as designed, with the
// tip loops the Loops setting draws, and the stretches removed tooth by tooth). The teeth a
// single slot opens, with the teeth round it, for a check of the outline there. Nothing for a
// variable pitch or a count the outline does not draw. Given `unopened`, the same teeth with none
// opened (tooth 0 as `opened` gives it, no stretch removed) are put there too, as a call with no
// stretches removed would give them: the teeth a slot leaves whole are turned once for both.
void GenerateTeethNear(const SawData& saw, const TeethOpened& opened, PlanePoint near, double reach,
                       EntityList& list, EntityList* unopened = nullptr);

} // namespace vantrel
