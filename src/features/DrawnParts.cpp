// Which parts make up the drawn saw.
#include "features/DrawnParts.h"

#include "features/FeatureSets.h"
#include "features/Keyways.h"
#include "features/NotDrawn.h"

namespace vantrel {

std::optional<SawPart> BorePart(const SawData& saw) {
    const bool round = BoreTakesKeyways(saw.Bore);
    // Keyways are chosen without asking HasBore; a round bore whose keyway set fails KeywayFault
    // falls through to the plain bore below.
    if (isOn(saw.HasKeyways) && round && KeywayFault(saw.KeywaySet, saw.Bore.BoreDiameter).isEmpty())
        return SawPart::Keyways;
    if (isOn(saw.HasBore) && (!isOn(saw.HasKeyways) || round))
        return SawPart::Bore;
    return std::nullopt;
}

bool BuildDrawnParts(SawData& saw, const std::function<bool(SawPart part)>& build) {
    if (TeethDrawn(saw) && !build(SawPart::Teeth))
        return false;
    if (isOn(saw.HasPinholes) && !build(SawPart::Pinholes))
        return false;
    // BoreNotDrawn is asked first, on the saw as the teeth and pinhole builds left it.
    if (BoreNotDrawn(saw).isEmpty())
        if (const std::optional<SawPart> bore = BorePart(saw); bore && !build(*bore))
            return false;
    // TeethDrawn is asked again here because the earlier builds may have stored values that change
    // it.
    if (!isOn(saw.General.VariablePitch) && isOn(saw.HasSlots) && TeethDrawn(saw) && !build(SawPart::Slots))
        return false;
    return true;
}

std::vector<SawPart> DrawnParts(const SawData& saw) {
    // BuildDrawnParts takes a saw it may change, so the caller's const saw is copied.
    SawData copy = saw;
    std::vector<SawPart> parts;
    BuildDrawnParts(copy, [&parts](SawPart part) {
        parts.push_back(part);
        // Returning true lets every part be listed.
        return true;
    });
    return parts;
}

} // namespace vantrel
