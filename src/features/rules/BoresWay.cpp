// What stands in the way of a bore entered on a saw, seen once.
#include "features/rules/BoresWay.h"

#include "features/base/FeatureSets.h"
#include "features/room/HoleRoom.h"
#include "features/rules/PinholeRules.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

#include <algorithm>
#include <array>

namespace vantrel {

SawData WithBore(const SawData& saw, const BoreData& bore) {
    SawData work = saw;
    work.Bore = bore;
    // HasBore is switched on whatever the saw held, so a bore entered on a saw that had none is
    // still drawn and judged.
    work.HasBore = kOn;
    return work;
}

double FirstSlotInner(const SawData& saw, int index) {
    SlotSet first = saw.SlotSet[static_cast<std::size_t>(index)];
    // The count is capped at one slot, since the first slot comes as near the centre as any, and
    // one slot's ground is far cheaper to build.
    first.Number = std::min<std::int16_t>(first.Number, 1);
    double near = 0, far = 0;
    BandOf(SlotSetGround(saw, first), near, far);
    return near;
}

BoresWay::BoresWay(const SawData& saw, Seen seen) {
    // Each kind is gathered only when asked for and switched on; otherwise its list stays empty
    // and its edge infinite.
    if ((seen & Pinholes) && isOn(saw.HasPinholes)) {
        const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
        for (const int i : DrawnPinholeSets(drawn)) {
            const PinholeSet& set = drawn[static_cast<std::size_t>(i)];
            // A pinhole's innermost edge is the bolt-circle radius less its own radius: bolt
            // circle 4, diameter 1 gives 2 - 0.5 = 1.5.
            pinholesInner = std::min(pinholesInner, set.BoltCircle / 2 - set.Diameter / 2);
            pinholes.push_back(PinholeSetPieces(set));
        }
    }
    if ((seen & SlotSets) && isOn(saw.HasSlots)) {
        slotSets = DrawnSlotSets(saw);
        for (const int i : slotSets)
            slotsInner = std::min(slotsInner, FirstSlotInner(saw, i));
    }
}

bool BoresWay::pinholesClearOf(const SawData& work) const {
    // A bore whose reach lies apart from the pinholes' innermost edge is clear without drawing its
    // outline.
    if (pinholes.empty() || BandsApart({0, BoreReach(work)}, {pinholesInner}))
        return true;
    const PartPiecesPtr outline = PiecesOfList(DrawnBoreOutline(work));
    return std::none_of(pinholes.begin(), pinholes.end(),
                        [&](const PartPiecesPtr& p) { return PartsMeet(*outline, *p); });
}

bool BoresWay::slotsClearOf(const SawData& work) const {
    if (BandsApart({0, BoreReach(work)}, {slotsInner}))
        return true;
    // Where bands cannot decide, each drawn slot set is judged by its own rule on the saw holding
    // the bore.
    return std::all_of(slotSets.begin(), slotSets.end(),
                       [&](int i) { return SlotSetFits(work, work.SlotSet[static_cast<std::size_t>(i)]); });
}

} // namespace vantrel
