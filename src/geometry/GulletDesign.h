// The gullet of each tooth style, the back line that rises from it, and the round clearance
// of the Control Style. The multi-radius styles keep their radii, width and bottom angle
// within limits and write the limited values back into the saw record.
//
// Every gullet starts at the face's lower end (FaceLower.P2), tangent to the face; its first
// arc starts at 180 - h, its last ends at 360 - h - b (h hook, b gullet back angle).
#pragma once

#include "document/SawData.h"
#include "geometry/ToothGeometry.h"

namespace vantrel {

// Builds the gullet of the saw's ToothStyle (4 double, 5 triple, 6 flat bottom, any other
// value a single arc). False when the multi-radius gullet's arithmetic overflowed or divided by
// zero (lengths near the largest number there is): its design stopped there, and nothing is
// told; the rule of the teeth that can be cut says why such a tooth is not drawn.
bool CalculateGullet(SawData& saw, ToothGeometry& tooth);

void SingleRadiusGullet(SawData& saw, ToothGeometry& tooth);
bool DoubleRadiusGullet(SawData& saw, ToothGeometry& tooth);
bool TripleRadiusGullet(SawData& saw, ToothGeometry& tooth);
bool FlatBottomGullet(SawData& saw, ToothGeometry& tooth);

// Back line from the end of Gullet (styles 1-3), Gullet2 (4 and 6) or Gullet3 (5). Its upper
// end is provisional until the clearance land or the round clearance joins it.
void BackLineFromGullet(SawData& saw, ToothGeometry& tooth);
void BackLineFromGullet2(SawData& saw, ToothGeometry& tooth);
void BackLineFromGullet3(SawData& saw, ToothGeometry& tooth);

// Control Style: ends Back on the tip circle, builds RoundClear, then the gullet areas. False,
// after a message naming the fault, where the arithmetic fails.
bool CalcRoundClear(SawData& saw, ToothGeometry& tooth);

} // namespace vantrel
