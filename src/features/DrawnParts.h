// Which parts make up the drawn saw, and in what order: the one rule the main window's drawing,
// the DXF export and the tooth rule's measure of the bore follow.
#pragma once

#include "document/SawData.h"

#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

enum class SawPart { Teeth, Pinholes, Keyways, Bore, Slots };

// The bore's part, before asking whether the bore itself can be drawn (BoreNotDrawn, which
// measures the bore by this part): the round bore broken by its keyways when they can be cut
// (KeywayFault), else the bore alone when the saw has one and no keyways, or keyways that cannot
// be cut into its round bore (it is then drawn whole). A keyed bore of any other style shows no
// centre hole; nothing without a bore.
std::optional<SawPart> BorePart(const SawData& saw);

// Hands the drawn parts to `build`, in the order they are drawn: the teeth when they are drawn
// (TeethDrawn), the pinholes, the bore's part (BorePart) when the bore is drawn, and the slots,
// which hang from drawn teeth and are never on a variable-pitch saw. Each part is decided on
// the saw as the builds before it left it (a build may store derived values into the saw).
// Stops and returns false as soon as `build` does.
bool BuildDrawnParts(SawData& saw, const std::function<bool(SawPart part)>& build);

// The drawn parts of `saw`, in order, as BuildDrawnParts hands them over when nothing is built.
std::vector<SawPart> DrawnParts(const SawData& saw);

} // namespace vantrel
