// Whether the saw's teeth are drawn.
#include "features/teeth/TeethDrawn.h"

#include "features/room/HoleRoom.h"
#include "features/teeth/ToothCut.h"

namespace vantrel {

bool HoldsToothValues(const SawData& saw) {
    return isOn(saw.HasTooth) || saw.ToothStyle != NoToothStyle || saw.Diameter != 0 || saw.NumTeeth != 0;
}

QString TeethNotDrawn(const SawData& saw) {
    if (!HoldsToothValues(saw))
        return {};
    if (BoreDrawn(saw))
        return ToothCutFault(saw);
    // A bore that is not drawn stands in no tooth's way.
    SawData unbored = saw;
    unbored.HasBore = unbored.HasKeyways = kOff;
    return ToothCutFault(unbored);
}

QString ToothNotDrawnYet(const SawData& saw, const QString& kept) {
    const QString why = TeethNotDrawn(saw);
    if (why.isEmpty())
        return {};
    return QStringLiteral("The tooth cannot be drawn yet: ") + why + QStringLiteral(".\n\n") + kept;
}

} // namespace vantrel
