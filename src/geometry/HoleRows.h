// Rows of holes round a blade (the slots of a set, the pinholes of a set) measured against each
// other hole by hole, so that rows of thousands of holes are measured in passing.
#pragma once

#include "document/EntityList.h"

namespace vantrel {

// Whether the holes of `a` and of `b` meet, as OutlinesMeet tells it: a piece of one crosses or
// comes within `tolerance` of a piece of the other, or a hole of one lies inside a hole of the
// other. Each list holds its holes one after another, `perA` (`perB`) pieces each, every hole
// closed on its own. A hole is measured only against the holes of the other list that stand at
// the same angles about the blade's centre and whose boxes touch its own. A count of pieces that
// does not divide its list measures the two lists whole (OutlinesMeet).
bool HoleRowsMeet(const EntityList& a, int perA, const EntityList& b, int perB, double tolerance);

} // namespace vantrel
