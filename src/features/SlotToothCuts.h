// Opening a tooth outline where an expansion slot meets it: the cut tooth elements, and the
// elements between the slot's two side lines removed.
#pragma once

#include "features/SlotGeometry.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <cstdint>

namespace vantrel {

// The side lines of an Outside slot end at c1 (Side1) and c2 (Side2) on the tooth elements
// named by codes[0] and codes[1]. One element for both: it is split, its first piece (up to
// c1) going into ClipArc or ClipLine and the element itself going on from c2. Two elements:
// each is cut back at its crossing and the elements between them along the outline are
// removed (an arc by a zero radius, the back line by collapsing it onto its upper end).
void OpenToothAtOutsideSlot(ToothGeometry& tooth, const SideCuts& codes, const PlanePoint& c1,
                            const PlanePoint& c2);

// A Simple slot opens the single gullet arc (tooth styles 1 to 3) or the second gullet arc
// (styles 4 and 5) between c1 and c2, as an Outside slot splits one arc; style 6 is left alone.
void OpenToothAtSimpleSlot(ToothGeometry& tooth, std::int16_t toothStyle, const PlanePoint& c1,
                           const PlanePoint& c2);

} // namespace vantrel
