// The pieces each hole of a saw is drawn with, as the rules that keep holes apart measure them:
// a slot set as its generator draws it, with the stretches of the teeth its slots open.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/SlotToothCuts.h"
#include "geometry/ToothGeometry.h"

#include <map>
#include <vector>

namespace vantrel {

// The plate that each slot of `set` takes out of `saw`, as closed outlines, one slot after
// another with as many pieces each: the set alone, built and placed as the drawing builds it
// (start angle snapped, sides ended on the teeth), whether or not a rule leaves it out. A Simple
// or Outside slot is closed by the stretches of the teeth its mouth opens, as the clipped teeth
// are opened; an Inside slot is as drawn; a Quiet slot, a single cut, is its cut, curl, hole
// arc and tail as drawn, each there and back. Empty when the set would not be built. Two slots
// whose mouths open the same stretch of a tooth meet along it.
EntityList SlotSetGround(const SawData& saw, const SlotSet& set);

// The stretches of the blade's teeth that the slots of a Simple or Outside set open, tooth by
// tooth (counted round the blade from tooth 0, as the clipped teeth are), and tooth 0 as designed.
struct TeethOpened {
    ToothGeometry Tooth{};
    std::map<int, std::vector<OutlineCut>> Cuts;
};
// Those of `set` on `saw`, alone; none for a set of another style or one that is not built.
TeethOpened TeethOpenedBy(const SawData& saw, const SlotSet& set);

// Whether two sets' openings meet on a tooth they both open: the drawing cannot open a tooth in
// more places than its record holds, and such a tooth would be drawn whole across both mouths.
bool OpeningsMeet(const TeethOpened& a, const TeethOpened& b);

} // namespace vantrel
