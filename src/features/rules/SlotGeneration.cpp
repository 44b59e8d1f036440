// The slot sets a saw draws, as the rules decide them, built into one entity list: the single way
// slots reach the main window, the slot editor's preview, the DXF export and the tooth-shape
// printout.
#include "features/rules/SlotGeneration.h"

#include "features/base/FeatureSets.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

#include <algorithm>

namespace vantrel {

bool AnySlotSetBuilt(const SawData& saw, SlotSetsBuilt which) {
    const int sets = SlotSetsInUse(saw);
    for (int i = 0; i < sets; ++i) {
        const std::int16_t style = saw.SlotSet[static_cast<std::size_t>(i)].Style;
        if ((which == SlotSetsBuilt::All || style == InsideSlot) && SlotSetBuilt(saw, i))
            return true;
    }
    return false;
}

int SlotEntityCount(const SawData& saw, SlotSetsBuilt which) {
    return SlotEntityCount(saw, SlotSetsToDraw(saw), which);
}

void GenerateSlots(SawData& saw, EntityList& list) {
    GenerateSlots(saw, list, nullptr);
}

void GenerateSlots(SawData& saw, EntityList& list, std::vector<BuiltSlotSet>* built, SlotSetsBuilt which) {
    // The start angles are snapped as the build snaps them before the sets are judged.
    SawData snapped = saw;
    if (which == SlotSetsBuilt::All) {
        SnapSlotStartAngle(snapped, 0);
        SnapSlotStartAngle(snapped, 1);
    }
    GenerateSlots(saw, list, SlotSetsToDraw(snapped), built, which);
}

} // namespace vantrel
