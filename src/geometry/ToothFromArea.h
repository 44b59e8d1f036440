// A starting tooth from the area below the tip that each tooth must carry away: a Square
// Back tooth with standard angles whose gullet radius and depth give that area.
#pragma once

#include "document/SawData.h"

namespace vantrel {

// Fills the tooth fields from AreaBelowTipRequired (and, for carbide tips, the seat from the
// tip size). Leaves the saw unchanged without a usable diameter, tooth count or area.
void DesignToothFromArea(SawData& saw);

// Radius of a half circle of area A.
double GulletRadiusFromArea(double area);

// Depth to add for the part of area A beyond the half circle of radius R.
double ExtraDepthFromArea(double area, double radius);

} // namespace vantrel
