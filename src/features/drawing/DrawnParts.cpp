// Which parts make up the drawn saw.
#include "features/drawing/DrawnParts.h"

#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/drawing/DrawingFit.h"
#include "features/rules/SlotGeneration.h"
#include "platform/Platform.h"

#include <algorithm>

namespace vantrel {

bool BuildDrawnParts(SawData& saw, const std::function<bool(SawPart part)>& build) {
    // The fit is decided once, before the first build, so derived values a build stores into the
    // saw do not change which parts are left out.
    const DrawingFit fit = FitDrawing(saw);
    return WalkPartsWithRoomForAll(saw, [&](SawPart part) {
        // A part left out is passed over with true, so the walk goes on to the parts after it.
        if (std::find(fit.LeftOut.begin(), fit.LeftOut.end(), part) != fit.LeftOut.end())
            return true;
        if (part != SawPart::Teeth || !fit.TeethWhole)
            return build(part);
        // The teeth are built whole, with the slot flag off, and the saw's flag is put back
        // whether or not the build succeeds.
        const Flag16 slotFlag = saw.HasSlots;
        saw.HasSlots = kOff;
        const bool built = build(part);
        saw.HasSlots = slotFlag;
        return built;
    });
}

std::vector<SawPart> DrawnParts(const SawData& saw) {
    return PartsWalked(saw, BuildDrawnParts);
}

TeethAndSlotsSource SourceOfTeethAndSlots(const SawData& saw, std::vector<SawPart> parts) {
    TeethAndSlotsSource source;
    source.Saw = saw;
    SawData& s = source.Saw;
    s.HasPinholes = s.HasBore = s.HasKeyways = kOff;
    s.PinholeSet = {};
    s.KeywaySet = {};
    s.Bore = {};
    s.General.OtherBoreText = "";
    // Asked of `saw` rather than the stripped copy, since a slot set's rules reach to the bore and
    // the holes.
    for (int i = 0; i < static_cast<int>(source.SlotSetsBuilt.size()); ++i)
        source.SlotSetsBuilt[static_cast<std::size_t>(i)] = SlotSetBuilt(saw, i);
    source.Parts = std::move(parts);
    source.Outline = CurrentOutlineSettings();
    source.MemorySize = Settings().MemorySize;
    return source;
}

} // namespace vantrel
