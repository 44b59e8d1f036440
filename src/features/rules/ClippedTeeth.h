// The slot-clipped blade: teeth whose gullets carry a Simple or Outside expansion slot are
// opened where the slot meets them. Also the whole-blade replication and tooth outline with
// this clipping built in, which is what every drawing and export of a saw uses.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "features/rules/HoleParts.h"
#include "features/rules/SlotBuild.h"
#include "features/slots/SlotToothCuts.h"
#include "geometry/OutlinePieces.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothReplication.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Called by CalculateStandardSaw instead of CalculateUnclippedSaw when saw.HasSlots is -1.
// Leaves teeth[0 .. n-1] filled as the unclipped blade would be, except that every tooth
// whose outline the mouth of a Simple or Outside slot of slot set 0 or 1 opens is a copy of
// tooth 0 with those stretches removed (OpenToothOutline), turned to its place (tooth 0
// itself replaced unturned). A mouth may open the tooth that carries the slot and, where the
// slot leans or is wide, its neighbours; every slot of both sets is cut into the teeth.
void CalculateClippedSaw(SawData& saw, int n, ToothArray& teeth);

// What the slots' openings change in the number of lines and arcs GenerateTeeth with the slot
// clipping (tip loops as its flag) draws the teeth with: each tooth the slots open, made and
// converted as that drawing makes it, counted opened less counted as it is drawn unopened. With
// the count of the same saw's teeth drawn with no tooth opened, the count of the teeth opened; a
// few teeth made instead of a whole blade. 0 where no tooth is opened.
int OpeningsEntityChange(const SawData& saw, bool loops);

// CalculateStandardSaw and GenerateTeeth with the slot clipping above.
inline void CalculateStandardSaw(SawData& saw, int n, ToothArray& teeth) {
    CalculateStandardSaw(saw, n, teeth, &CalculateClippedSaw);
}
inline void GenerateTeeth(SawData& saw, EntityList& list, bool loops) {
    GenerateTeeth(saw, list, loops, &CalculateClippedSaw);
}

// What a close-up of the blade's top shows (drawing inches): out to `halfWidth` either side of
// the vertical through the centre and down to `lowest`; tip loops as GenerateTeeth's flag.
struct ShownView {
    double halfWidth = 0;
    double lowest = 0;
    bool loops = false;
};

// GenerateTeeth for a view of the blade's top: tooth 0 first, then, in the blade's order, only
// the teeth that can reach into the view (see ShownTeeth), each exactly as the whole blade has
// it, slot-clipped where the saw has slots. A variable-pitch blade gets the whole outline.
void GenerateShownTeeth(SawData& saw, EntityList& list, const ShownView& view);

} // namespace vantrel
