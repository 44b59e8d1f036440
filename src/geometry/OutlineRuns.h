// How many separate closed runs the pieces of an outline make: the teeth of a blade, with the
// slots that open them, are one run round the blade, however well each piece meets the next.
#pragma once

#include "document/EntityList.h"

#include <span>

namespace vantrel {

// An arc that sweeps this close to a full turn, in degrees, closes itself: a circle of its own
// to the run count and to the outline check (pinholes sweep 359.999 degrees).
inline constexpr double kClosedSweepDegrees = 359.99;

// A stretch of a list: entities First .. First + Count - 1.
struct EntityRange {
    int First = 0;
    int Count = 0;
};

// The number of separate runs the lines, arcs and circles of `ranges` make when ends within
// `tolerance` of each other are joined: a circle (or an arc sweeping to within 0.01 degree of a
// turn) is a run of its own; pieces with loose ends still count with the pieces they meet.
// Entities of other kinds, or not finite, are passed over.
int OutlineRunCount(const EntityList& list, std::span<const EntityRange> ranges, double tolerance);

} // namespace vantrel
