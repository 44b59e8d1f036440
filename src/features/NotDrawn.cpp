// What of a saw the drawing leaves out.
#include "features/NotDrawn.h"

#include "features/FeatureSets.h"
#include "features/Keyways.h"
#include "features/ToothCut.h"

namespace vantrel {

// Empty when the saw has no teeth switched on; otherwise the tooth cut's own fault, which may
// itself be empty.
QString TeethNotDrawn(const SawData& saw) {
    return isOn(saw.HasTooth) ? ToothCutFault(saw) : QString();
}

QString KeywaysNotDrawn(const SawData& saw) {
    if (!isOn(saw.HasKeyways) || !BoreTakesKeyways(saw.Bore))
        return {};
    return KeywayFault(saw.KeywaySet, saw.Bore.BoreDiameter);
}

QString SlotsNotDrawn(const SawData& saw) {
    // Variable-pitch saws and saws whose teeth are drawn give no reason here.
    if (!isOn(saw.HasSlots) || isOn(saw.General.VariablePitch) || TeethDrawn(saw))
        return {};
    return QStringLiteral("Saw must have teeth to have slots!");
}

QStringList NotDrawnReasons(const SawData& saw) {
    QStringList reasons;
    // Reasons keep the order teeth, keyways, slots, and empty ones are dropped, so an empty list
    // means nothing is left out.
    for (const QString& r : {TeethNotDrawn(saw), KeywaysNotDrawn(saw), SlotsNotDrawn(saw)})
        if (!r.isEmpty())
            reasons << r;
    return reasons;
}

} // namespace vantrel
