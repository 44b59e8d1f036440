// A named limit taken by every rule of its entry.
#include "features/rules/EntryLimits.h"

#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

namespace vantrel {

QString OwnLimitTakenByAll(const QString& own, const SawData& saw, const SlotSet& set,
                           const std::vector<HolePart>& obstacles) {
    if (obstacles.empty())
        return own;
    // Clear of the parts first: the first slot alone refuses most values a search tries. Each
    // refuses for a reason of its own, so that a stretch taken between the two is found.
    return PlacedLimitTakenBy(own, saw, set, [&](const SlotSet& s) {
        return !SlotSetClearOf(saw, s, obstacles) ? 1 : !SlotSetFits(saw, s) ? 2 : 0;
    });
}

} // namespace vantrel
