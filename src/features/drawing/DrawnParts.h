// Which parts make up the drawn saw, and in what order: the one rule the main window's drawing,
// the DXF export and the tooth rule's measure of the bore follow.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "document/Settings.h"
#include "features/room/HoleRoom.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// Hands the drawn parts to `build`, in the order they are drawn: the teeth when they are drawn
// (TeethDrawn), the pinholes, the bore's part (BorePart) when the bore is drawn, and the slots,
// never on a variable-pitch saw: all of them with drawn teeth, else the Inside sets when one is
// built. Each part is decided on the saw as the builds before it left it (a build may store
// derived values into the saw). Parts the drawing has no room for (FitDrawing, decided before
// the first build) are passed over; when those are slots that would open the teeth, the teeth
// are built with the saw's slot flag off, and so whole. Stops and returns false as soon as
// `build` does.
bool BuildDrawnParts(SawData& saw, const std::function<bool(SawPart part)>& build);

// The drawn parts of `saw`, in order, as BuildDrawnParts hands them over when nothing is built.
std::vector<SawPart> DrawnParts(const SawData& saw);

// What the teeth and the slots are drawn from: the saw without its pinholes, bore and keyways;
// which slot sets are built (their rules reach to the bore and the holes); the parts drawn; and
// the drawing settings the outlines follow. Teeth and slots drawn from equal sources are equal,
// so a window may keep their drawings while the source stays the same.
struct TeethAndSlotsSource {
    SawData Saw;
    std::array<bool, 4> SlotSetsBuilt{};
    std::vector<SawPart> Parts;
    OutlineSettings Outline;
    std::int32_t MemorySize = 0;
    friend bool operator==(const TeethAndSlotsSource&, const TeethAndSlotsSource&) = default;
};
TeethAndSlotsSource SourceOfTeethAndSlots(const SawData& saw, std::vector<SawPart> parts);

} // namespace vantrel
