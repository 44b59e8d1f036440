// The check that an entity list can be cut: every line and arc end meets exactly one other end,
// no piece has zero length or radius, and no two pieces cross.
#pragma once

#include "document/EntityList.h"
#include "geometry/Trig.h"

#include <vector>

namespace vantrel {

// How far apart two ends may lie and still meet: ten units of the last decimal the geometry
// keeps (DecimalPlaces), so 0.0001 in at five places; never below 0.000001 in.
double OutlineTolerance(int decimalPlaces);
double OutlineTolerance(); // with the DecimalPlaces setting

// The shortest piece a designed outline keeps: two tolerances, so that the two ends of every
// piece drawn lie well apart however each copy round the blade is rounded (rounding moves an
// end by about a tenth of the tolerance). The design closes shorter pieces up, their
// neighbours meeting where the piece was.
double ShortestPiece();

enum class OutlineFaultKind {
    NotFinite,  // a coordinate, radius or angle that is no finite number
    ZeroLine,   // a line no longer than the tolerance
    ZeroArc,    // an arc or circle whose radius or length is no larger than the tolerance
    LooseEnd,   // an end that meets no other end
    SharedEnd,  // an end that meets more than one other end (a branch or a doubled piece)
    Crossing,   // two pieces that cross, overlap, or where one ends on the middle of another
    OffOutline, // the start of a cut that should lie on the outline and does not
    SplitRun,   // the teeth (with the slots that open them) fall into more than one closed run
};

struct OutlineFault {
    OutlineFaultKind Kind = OutlineFaultKind::LooseEnd;
    int Entity = -1; // index in the list
    int Other = -1;  // the second piece of a crossing, else -1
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
};

// Checks the drawn entities (LINE, ARC, CIRCLE; others are passed over) of elements
// 0 .. Count - 1. A circle, and an arc that sweeps to within 0.01 degree of a full turn (a
// pinhole), closes itself. Returns every fault found, at most `limit`, in the order of the
// entities; empty when the list can be cut. `crossings` false leaves out the crossing test.
std::vector<OutlineFault> CheckOutline(const EntityList& list, double tolerance,
                                       const OutlineCutEnds& cuts = {}, bool crossings = true,
                                       std::size_t limit = 32);

} // namespace vantrel
