// The check that an entity list can be cut: every line and arc end meets exactly one other end,
// no piece has zero length or radius, no two pieces cross, no two leave a joint the same way,
// and, when a rim is given, nothing reaches past it.
#pragma once

#include "document/EntityList.h"
#include "geometry/Trig.h"

#include <vector>

namespace vantrel {

// How far apart two ends may lie and still meet: ten units of the last decimal the geometry
// keeps (DecimalPlaces), so 0.0001 in at five places; never below 0.000001 in. Not less: an
// arc's ends follow from its centre, radius and angles, each rounded, and the copies round the
// blade are rounded again, so ends the design makes one stand up to about five units apart.
double OutlineTolerance(int decimalPlaces);
double OutlineTolerance(); // with the DecimalPlaces setting

// The shortest piece a designed outline keeps: two tolerances, so that the two ends of every
// piece drawn lie well apart however each copy round the blade is rounded (rounding moves an
// end by about a tenth of the tolerance). The design closes shorter pieces up, their
// neighbours meeting where the piece was.
double ShortestPiece();

// Two pieces that leave the end they share in directions closer than this, in degrees, fold back
// on each other: a cusp of no angle, which no cutter follows.
inline constexpr double kFoldDegrees = 0.5;

enum class OutlineFaultKind {
    NotFinite,  // a coordinate, radius or angle that is no finite number
    ZeroLine,   // a line no longer than the tolerance
    ZeroArc,    // an arc or circle whose radius or length is no larger than the tolerance
    LooseEnd,   // an end that meets no other end
    SharedEnd,  // an end that meets more than one other end (a branch or a doubled piece)
    Crossing,   // two pieces that cross, overlap, or where one ends on the middle of another
    OffOutline, // the start of a cut that should lie on the outline and does not
    Fold,       // two pieces leaving the end they share the same way: the outline turns back on itself
    PastRim,    // a piece reaching past the rim (OutlineCutEnds::rim)
    SplitRun,   // the teeth (with the slots that open them) fall into more than one closed run
    Nested,     // a closed run lying inside another closed run (Other) other than the blade's,
                // or, where the blade's run is known, outside it (Other -1): a slug in a slug
};

struct OutlineFault {
    OutlineFaultKind Kind = OutlineFaultKind::LooseEnd;
    int Entity = -1; // index in the list
    int Other = -1;  // the second piece of a crossing, the first of the run a Nested run lies in, else -1
    PlanePoint At;   // where
};

// Ends that are allowed not to meet another end: a single cut (a Quiet slot) starts on the
// outline (`ontoOutline`: the end must lie on a piece of the list, crossing it there) and stops
// in the plate (`free`). Each point excuses one end that lies within the tolerance of it.
struct OutlineCutEnds {
    std::vector<PlanePoint> ontoOutline;
    std::vector<PlanePoint> free;
    // Tip loops: the outline runs past each tip and loops back, crossing itself at the tip.
    // A crossing on the circle of this radius about the centre is such a tip; 0 for none.
    double loopTipRadius = 0;
    // The blade's rim, the circle of this radius about the centre: no piece may reach past it
    // by more than the tolerance. 0 for none.
    double rim = 0;
    // The blade's own outline (the teeth), entities bladeFirst .. bladeFirst + bladeCount - 1:
    // the runs they make are no holes, and the run of the first is the one the holes lie inside.
    // None (bladeCount 0): no closed run may lie inside another.
    int bladeFirst = 0;
    int bladeCount = 0;
};

// Checks the drawn entities (LINE, ARC, CIRCLE; others are passed over) of elements
// 0 .. Count - 1. A circle, and an arc that sweeps to within 0.01 degree of a full turn (a
// pinhole), closes itself. Pieces joined end to end into a closed run bound the plate or a
// hole; a closed run inside a hole falls out with the hole's slug (Nested). Returns every fault
// found, at most `limit`, in the order of the entities; empty when the list can be cut.
// `crossings` false leaves out the crossing and nesting tests.
std::vector<OutlineFault> CheckOutline(const EntityList& list, double tolerance,
                                       const OutlineCutEnds& cuts = {}, bool crossings = true,
                                       std::size_t limit = 32);

// How near two pieces built apart may come and still be drawn apart: the drawing rounds every
// end to the last decimal the geometry keeps (a tenth of the tolerance), which moves an end by up
// to 0.71 of that decimal, and the outline check then counts two ends within `tolerance` as one.
// Two pieces nearer than the tolerance and two such moves touch, and touching is meeting.
double MeetingReach(double tolerance);

// Whether the closed outlines of `a` and `b` (each one or more closed runs of LINE, ARC and
// CIRCLE entities, elements 0 .. Count - 1) meet: a piece of one crosses or comes within
// MeetingReach(`tolerance`) of a piece of the other, or a run of one lies inside a run of the
// other. Two holes that meet cannot both be cut as drawn.
bool OutlinesMeet(const EntityList& a, const EntityList& b, double tolerance);

// The farthest any drawn LINE, ARC or CIRCLE of the list (elements 0 .. Count - 1) reaches from
// the centre of the blade; 0 for none. Pieces that are no finite numbers are passed over.
double OutlineReach(const EntityList& list);

// The nearest any drawn LINE, ARC or CIRCLE of the list comes to the centre of the blade, each
// arc over its own sweep; infinity for none. Pieces that are no finite numbers are passed over.
double OutlineNearest(const EntityList& list);

} // namespace vantrel
