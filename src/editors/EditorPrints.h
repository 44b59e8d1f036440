// The editors' print commands: the job runs with the editor locked and the send animation
// played before and after it.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "printing/PrintCommand.h"

#include <functional>
#include <optional>
#include <span>

namespace vantrel {

class EditorFrame;

// The tooth editor's "&Print Tooth Shape", on a copy of the editor's saw: a variable-pitch saw
// prints one segment on landscape pages, any other saw the tooth-shape picture on a portrait
// page. Once a printer is chosen the send animation plays and the editor is locked; at the end
// the animation plays again, the editor is unlocked and `redraw` redraws its picture.
PrintOutcome PrintToothShapeCommand(EditorFrame& editor, const SawData& saw,
                                    const std::function<void()>& redraw);

// The bore editor's "Print Bore": the bore sheet of the editor's working bore with the pinholes
// near the hub. Refused with "Available for only Lobe Spline, / Involute Spline, and Imported
// Bore" (title "Print Bore!") for the other styles: nothing then (no dialog). Lock, animation
// and redraw as for the tooth shape.
std::optional<PrintOutcome> PrintBoreCommand(EditorFrame& editor, const BoreData& bore,
                                             std::span<const PinholeSet> pinholes,
                                             std::span<const KeywaySet> keyways,
                                             const EntityList& importBoreEntities,
                                             const std::function<void()>& redraw);

} // namespace vantrel
