// Measuring and finishing a designed tooth: the least gullet depth its gullet allows, the
// gullet areas, the fit of the back radius, and the tip loops.
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

namespace vantrel {

// The radius of the tip circle: half the diameter less the tip clearance.
inline double TipRadius(const SawData& saw) {
    return (saw.Diameter - saw.TipClearance) / 2.0;
}

// Depth of the last gullet arc's lowest point below the tip circle, less the allowance a
// seat tooth's gullet may later be lifted by. Changes nothing.
double MinGulletDepth(const SawData& saw, const ToothGeometry& tooth);

// The least depth the design draws a gullet at: MinGulletDepth, except that a seat tooth's
// arc is lifted along the seat's corner no further than puts the seat's end at its lowest
// point (the allowance of a hook between -5 and 0 would lift it clear of the seat).
double LeastGulletDepth(const SawData& saw, const ToothGeometry& tooth);

// Writes TotalGulletArea, AreaBelowTipActual and Gullet.Extra from the tooth as it stands.
void CalculateGulletArea(ToothGeometry& tooth, SawData& saw);

// Places the back-radius arc between the back line and the clearance land and trims both
// to it; false when the two lines offset by the radius cannot be joined, when the arc leaves
// too little of either line or would touch one behind its run, when the corner turns the
// other way (the arc would sweep round past both lines), when its touching points lie no
// further than ShortestPiece() from the lines' corner, or when there are no teeth.
bool BackRadiusFits(SawData& saw, ToothGeometry& tooth);

// Adds the tip loop of the LoopType setting outside the tip.
void ApplyTipLoops(SawData& saw, ToothGeometry& tooth);

} // namespace vantrel
