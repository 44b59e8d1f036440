// What of a saw the drawing leaves out.
#include "features/drawing/NotDrawn.h"

#include "features/base/FeatureSets.h"
#include "features/bore/Keyways.h"
#include "features/drawing/DrawingFit.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotBuild.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/rules/SlotSetsApart.h"

#include <algorithm>

namespace vantrel {

QString KeywaysNotDrawn(const SawData& saw) {
    if (!isOn(saw.HasKeyways) || !BoreTakesKeyways(saw.Bore))
        return {};
    if (const QString bore = BoreNotDrawn(saw); !bore.isEmpty())
        return bore;
    if (QString fault = KeywayFault(saw.KeywaySet, saw.Bore.BoreDiameter); !fault.isEmpty())
        return fault;
    if (!KeywaySetsFit(saw.KeywaySet, saw.Bore.BoreDiameter))
        return QString::fromLatin1(kKeywaysDoNotFit) + QStringLiteral(" They are not drawn.");
    return PartNotDrawnForRoom(saw, SawPart::Keyways);
}

namespace {

// The slots hang from teeth that are not drawn (Inside slots excepted).
bool SlotsWithoutTeeth(const SawData& saw) {
    return isOn(saw.HasSlots) && !isOn(saw.General.VariablePitch) && !TeethDrawn(saw);
}

int CountedSlotSets(const SawData& saw) {
    return SlotSetsInUse(saw);
}

} // namespace

QString SlotsNotDrawn(const SawData& saw) {
    if (!SlotsWithoutTeeth(saw))
        return {};
    for (int i = 0; i < CountedSlotSets(saw); ++i)
        if (saw.SlotSet[static_cast<std::size_t>(i)].Style != InsideSlot)
            return QStringLiteral("Saw must have teeth to have slots!");
    return {};
}

QString SlotSetNotDrawn(const SawData& saw, int index) {
    if (!isOn(saw.HasSlots) || index < 0 || index >= CountedSlotSets(saw))
        return {};
    if (saw.SlotSet[static_cast<std::size_t>(index)].Style != InsideSlot && SlotsWithoutTeeth(saw))
        return QStringLiteral("Saw must have teeth to have slots!");
    if (QString fault = SlotSetDrawingFault(saw, index); !fault.isEmpty())
        return fault;
    return PartNotDrawnForRoom(saw, SawPart::Slots);
}

bool SlotSetDrawn(const SawData& saw, int index) {
    if (!isOn(saw.HasSlots) || index < 0 || index >= CountedSlotSets(saw))
        return true;
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    if (set.Style != InsideSlot && SlotsWithoutTeeth(saw))
        return false;
    // SlotSetDrawingFault without its words: whether the rules build the set (its own rule, then
    // whether it gives way to a set before it). A set still missing a value is not built, but
    // nor is it left out for a reason.
    if (SlotSetHasItsValues(saw, index) && !SlotSetBuilt(saw, index))
        return false;
    return PartNotDrawnForRoom(saw, SawPart::Slots).isEmpty();
}

QString PinholeSetNotDrawn(const SawData& saw, int index) {
    if (!isOn(saw.HasPinholes) || index < 0 || index >= kPinholeSetCount)
        return {};
    if (QString fault = PinholeSetDrawingFault(saw, index); !fault.isEmpty())
        return fault;
    return PartNotDrawnForRoom(saw, SawPart::Pinholes);
}

QStringList NotDrawnReasons(const SawData& saw) {
    QStringList reasons;
    auto add = [&](const QString& r) {
        if (!r.isEmpty() && !reasons.contains(r))
            reasons << r;
    };
    add(TeethNotDrawn(saw));
    add(BoreNotDrawn(saw));
    add(KeywaysNotDrawn(saw));
    add(SlotsNotDrawn(saw));
    for (int i = 0; i < kSlotSetCount; ++i)
        add(SlotSetNotDrawn(saw, i));
    for (const int i : DrawnPinholeSets(saw.PinholeSet))
        add(PinholeSetNotDrawn(saw, i));
    // The parts left out for want of room are told once, together, with the numbers.
    for (const SawPart part : {SawPart::Keyways, SawPart::Slots, SawPart::Pinholes})
        reasons.removeAll(PartNotDrawnForRoom(saw, part));
    add(PartsNotDrawnForRoom(saw));
    return reasons;
}

} // namespace vantrel
