// Pinholes on bolt circles as arc entities: every set for the saw, hub sets for bore previews.
#pragma once

#include "document/SawData.h"
#include "features/base/FeatureMath.h"

#include <span>

namespace vantrel {

// One arc of 359.999 degrees per pinhole of every valid set among the first PinholeSet[0].Sets.
// The list is made anew with one element per pinhole counted (invalid sets leave blank ones).
// More pinholes than an entity list can hold are refused with "Increase dxf memory!" and leave
// the list empty.
void GeneratePinholes(std::span<const PinholeSet> sets, EntityList& list);

// The pinholes GeneratePinholes draws for these sets, counted without drawing them (and without
// the refusal of more than a list holds).
int PinholeEntityCount(std::span<const PinholeSet> sets);

// The same for the sets whose bolt circle lies near the hub (bore, spline and keyways), as arcs
// of 359.9999 degrees, so a picture fitted to the bore is not widened by far pinholes.
// keywaySets: at least the first three keyway sets are read (their depths).
void GenerateHubPinholes(std::span<const PinholeSet> sets, EntityList& list,
                         std::span<const KeywaySet> keywaySets, double boreDiameter,
                         double majorDiameter);

} // namespace vantrel
