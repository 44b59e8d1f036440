// The lobe-spline bore: a minor circle with equal round lobes cut into its edge.
#pragma once

#include "document/SawData.h"
#include "features/base/FeatureMath.h"

#include <vector>

namespace vantrel {

// One lobe: the part of its circle outside the minor circle, and the minor-circle arc from the
// previous lobe to this one.
struct LobeGeometry {
    ToothArc LobeArc{};
    ToothArc RootArc{};
    std::int16_t NumLobes = 0;   // set in lobe 0 only
};

// Replaces the list by the outline (lobe arc, root arc per lobe) when the major, minor and lobe
// diameters are above 0 and there are at least 11 lobes; otherwise the list is left as it is.
// The loops flag does not change the outline.
void GenerateLobeSpline(const BoreData& bore, EntityList& list, bool loops);

// Whether the lobe spline has an outline to draw: its three diameters above 0 (finite) and
// more than 10 lobes; GenerateLobeSpline draws nothing otherwise.
bool LobeSplineDrawable(const BoreData& bore);

// Holds the minor diameter within 0.75 to 1.25 lobe diameters below the major diameter, so that
// lobes and minor circle cross (a lobe diameter not above 0 counts as 0.53). Where that range
// lies below zero the minor diameter becomes 0 (not set), never negative.
void LimitLobeMinorDiameter(BoreData& bore);

void CalculateLobe(LobeGeometry& lobe, double major, double minor, double lobeDiameter,
                   int numLobes);
void CopyLobes(std::vector<LobeGeometry>& lobes);
void LobesToEntities(const std::vector<LobeGeometry>& lobes, EntityList& list);

} // namespace vantrel
