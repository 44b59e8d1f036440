// The rules of the pinholes: each set inside the blade, outside the bore and its keyways as
// drawn, its pinholes apart, and clear of the other sets and of the slots the saw draws.
#pragma once

#include "document/EntryRules.h"
#include "document/SawData.h"

#include <QString>

#include <array>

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

} // namespace vantrel
