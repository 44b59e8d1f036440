// The rules a slot set is entered by: clear of the pinholes the saw draws and of the other slot
// sets it draws, each refusal naming the limit that clears them.
#include "features/SlotEntryRules.h"

#include "features/EntryLimits.h"
#include "features/FeatureSets.h"
#include "features/HoleParts.h"
#include "features/PinholeRules.h"
#include "features/SlotRules.h"
#include "features/SlotSetRules.h"

#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// The pinhole sets `saw` draws, as holes a slot set must stand clear of; none on a saw without
// pinholes or teeth to hang slots from.
std::vector<HolePart> PinholesBeforeSlots(const SawData& saw) {
    std::vector<HolePart> found;
    if (!isOn(saw.HasPinholes) || saw.NumTeeth < 1)
        return found;
    const std::array<PinholeSet, kPinholeSetCount> drawn = PinholeSetsToDraw(saw);
    for (const int j : DrawnPinholeSets(drawn)) {
        HolePart o =
            PinholeSetPart(drawn[static_cast<std::size_t>(j)],
                           QStringLiteral("Slots must not overlap the pinholes of set %1: ").arg(j + 1));
        found.push_back(std::move(o));
    }
    return found;
}

} // namespace

QString SlotPinholesFault(const SawData& saw, const SlotSet& set) {
    return SlotObstacleFault(saw, set, PinholesBeforeSlots(saw));
}

QString SlotSetEntryFault(const SawData& saw, int index, const SlotSet& set) {
    const QString own = SlotSetFault(saw, set);
    // The set is entered into a saw that will have slots: the other sets count as they are drawn.
    SawData judged = saw;
    judged.HasSlots = kOn;
    std::vector<HolePart> obstacles = PinholesBeforeSlots(judged);
    for (const int j : DrawnSlotSets(judged))
        if (j != index)
            if (std::optional<HolePart> o = SlotSetPart(judged, j, SlotsHead()))
                obstacles.push_back(std::move(*o));
    if (!own.isEmpty())
        return OwnLimitTakenByAll(own, judged, set, obstacles);
    return SlotObstacleFault(judged, set, obstacles);
}

SetCountAnswer TypedSlotCount(double value, const SawData& saw, int index) {
    // The set's own count typed again (a file may hold more than a window enters) is the set as
    // it stands, judged by the rule its other entries are judged by.
    if (index >= 0 && index < kSlotSetCount) {
        const SlotSet& own = saw.SlotSet[static_cast<std::size_t>(index)];
        if (const std::optional<std::int16_t> typed = TypedCount(value);
            typed && *typed == own.Number && own.Number > 0) {
            const QString fault = SlotSetEntryFault(saw, index, own);
            return {own.Number, fault, !fault.isEmpty()};
        }
    }
    const SetCountAnswer answer = TypedSlotCount(value, saw);
    if (index < 0 || index >= kSlotSetCount || answer.refused || answer.count == 0)
        return answer;
    const SlotSet& was = saw.SlotSet[static_cast<std::size_t>(index)];
    SlotSet entered = was;
    entered.Number = static_cast<std::int16_t>(answer.count);
    const QString fault = SlotSetEntryFault(saw, index, entered);
    if (fault.isEmpty() || fault == answer.told)
        return answer;
    return {was.Number, fault, true};
}

QString SlotsOnPinholesFault(const SawData& drawnFrom, const SawData& saw) {
    for (const int i : DrawnSlotSets(saw))
        if (QString fault = SlotPinholesFault(drawnFrom, saw.SlotSet[static_cast<std::size_t>(i)]);
            !fault.isEmpty())
            return fault;
    return {};
}

} // namespace vantrel
