// Copies of the designed tooth round the blade: evenly pitched teeth and the window of teeth
// round the top of the blade.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Tooth records of one blade: element 0 holds the designed tooth 0 (tip on the positive y
// axis); tooth i of an evenly pitched blade stands i * 360/N degrees counter-clockwise of it.
// Only element 0 carries the tooth style; the copies receive lines and arcs only.
using ToothArray = std::vector<ToothGeometry>;

// Dest := Source turned about the blade centre by angle degrees, every value rounded to
// DecimalPlaces; both arc angles are then brought back into 0..360 by one step. The loop
// elements are turned only while LoopsActive is set, by the LoopType setting. Dest keeps
// its own Style and every arc's Extra.
void RotateTooth(const ToothGeometry& source, ToothGeometry& dest, double angle);

// The slot-clipped replication of a blade with expansion slots. The expansion-slot code
// supplies it (CalculateClippedSaw, features/ClippedTeeth.h), as this layer knows no slots.
using ClippedReplication = void (*)(SawData& saw, int n, ToothArray& teeth);

// Fills teeth[1] .. teeth[n - 1] with tooth 0 turned by an angle that grows by 360/n per
// tooth (added up tooth by tooth, not formed as i * 360/n). With HasSlots on (-1) the
// slot-clipped replication `clipped` takes over (a null one leaves the slots unclipped).
// Writes only records that exist.
void CalculateStandardSaw(SawData& saw, int n, ToothArray& teeth, ClippedReplication clipped);

// The evenly pitched replication without slots; the slot-clipped replication uses it too.
void CalculateUnclippedSaw(int n, ToothArray& teeth);

// Places the teeth round the top of the blade for the close-up views: about n/6 teeth
// counter-clockwise of tooth 0 in teeth[1..L] and the rest clockwise after them. Returns the
// number of teeth now in teeth[0 .. count - 1]: n/3 + 3 (halves to even), never more than n
// and 0 for a blade without teeth.
int CalculateToothWindow(int n, ToothArray& teeth);

} // namespace vantrel
